// Reading and writing a track data file of 4999 sections and 154999 lines, the most a read accepts: the read
// operation (open dialog, structure check, section scan, name checks, every look-up of the key table, and with
// the option the exchange sort of the sections, whose names come in reverse order) and the write operation (the
// whole text, written through a temporary file that replaces the old one).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "coaster/BahnDaten.h"
#include "platform/StilleUi.h"
#include "shell/Datendatei.h"
#include "shell/Main.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDatei.h"
#include "track/SchienenDaten.h"

#include "bench_bezug.h"

namespace {

constexpr int Abschnitte = 4999;
constexpr std::size_t ZeilenPaare = 154998;  // CR LF pairs; one more ends the read

std::size_t Paare(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++n;
  return n;
}

// The file as a user types it: every key of the whole file, all nine keys of each section in its window, and
// comment lines after each section that bring the file to the most lines a read accepts.
std::string Schienendatei() {
  std::string text = shell::DatendateiVon(shell::Datendateiart::Schienen).Dateikopf;
  auto zeile = [&text](const std::string& schluessel, const std::string& wert) {
    text += schluessel;
    text.append(35 - schluessel.size(), ' ');
    text += wert + "\r\n";
  };
  text += "\r\n";
  zeile("TrackSound", "Wood");
  zeile("DefaultRecolorNr1", "3");
  zeile("DefaultRecolorNr2", "7");
  zeile("DefaultRecolorNr3", "12");
  zeile("SIDSceneryType", "18");
  constexpr std::size_t AbschnittsZeilen = 13;
  const std::size_t kopf = Paare(text);
  const std::size_t anmerkungen = (ZeilenPaare - kopf) / Abschnitte - AbschnittsZeilen;
  for (int s = Abschnitte; s >= 1; --s) {
    text += "\r\n";
    zeile("TrackSectionName", "Section" + std::to_string(s));
    for (const char* schluessel : {"IconSteigungBeginn", "IconSteigungEnde", "IconKippungBeginn", "IconKippungEnde",
                                   "IconKruemmung", "IconSpezial", "LimitierteRichtung", "Extratyp",
                                   "WaterSplineFlag"}) {
      zeile(schluessel, std::to_string(s % 7 - 3));
    }
    text += "\r\n// --------------------------------\r\n";
    for (std::size_t a = 1; a <= anmerkungen; ++a) {
      text += "// Anmerkung " + std::to_string(a) + " zu Section" + std::to_string(s) + "\r\n";
    }
  }
  for (std::size_t n = Paare(text); n < ZeilenPaare; ++n) text += "// Auffuellzeile\r\n";
  return text;
}

struct Umgebung {
  Umgebung()
      : ordner(std::filesystem::temp_directory_path() /
               ("velmontaris_bench_schienendaten_" + std::to_string(::getpid()))),
        vorher(std::filesystem::current_path()) {
    std::filesystem::create_directories(ordner);
    datei = (ordner / "QBV_SchienenDaten_Bench.txt").string();
    const std::string inhalt = Schienendatei();
    std::ofstream(datei, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    ui.datei = datei;
    ui.antwort = true;
    form = std::make_unique<shell::TForm1>(ui);
    form->Optionen().StartVerzeichnis = ordner.string();
    form->Optionen().Ueberschreiben = 1;
  }
  ~Umgebung() {
    std::filesystem::current_path(vorher);
    std::filesystem::remove_all(ordner);
  }
  std::filesystem::path ordner;
  std::filesystem::path vorher;
  std::string datei;
  plattform::StilleUi ui;
  std::unique_ptr<shell::TForm1> form;
  track::SchienenDaten schienen;
  coaster::BahnDaten bahn;
  shell::GemeinsameWerte gemeinsam;
};

void BM_SchienenDatenLesen4999Abschnitte(benchmark::State& state) {
  Umgebung u;
  u.form->Optionen().AlphanumSort = static_cast<std::int32_t>(state.range(0));
  benchhilfe::LeseVergleich vergleich(u.datei);
  if (vergleich.KaltMoeglich(state)) {
    for (auto _ : state) {
      const bool gelesen = vergleich.Runde(state, [&] {
        const bool gut = track::QBVSchienenDatenLesenAuslagerung(*u.form, u.schienen, u.bahn, u.gemeinsam) == 1;
        benchmark::DoNotOptimize(u.schienen.TrackSectionTabelle.Extratyp.data());
        return gut;
      });
      if (!gelesen) {
        state.SkipWithError("the file was not read");
        break;
      }
    }
    vergleich.Zaehler(state);
  }
  state.counters["Abschnitte"] = u.bahn.TrackSectionAnzahl;
  state.counters["Meldungen"] = u.ui.nachrichten;
}
BENCHMARK(BM_SchienenDatenLesen4999Abschnitte)->ArgName("AlphanumSort")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SchienenDatenSchreiben4999Abschnitte(benchmark::State& state) {
  Umgebung u;
  u.form->Optionen().SpracheEnglisch = static_cast<std::int32_t>(state.range(0));
  if (track::QBVSchienenDatenLesenAuslagerung(*u.form, u.schienen, u.bahn, u.gemeinsam) != 1) {
    state.SkipWithError("the file was not read");
    return;
  }
  for (auto _ : state) {
    if (track::QBVSchienenDatenSchreibenAuslagerung(*u.form, u.schienen, u.bahn, u.gemeinsam) != 1) {
      state.SkipWithError("the file was not written");
      break;
    }
  }
  state.counters["Bytes"] = static_cast<double>(std::filesystem::file_size(u.datei));
  state.counters["Meldungen"] = u.ui.nachrichten;
}
BENCHMARK(BM_SchienenDatenSchreiben4999Abschnitte)->ArgName("Englisch")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The writer's text alone, without the file system.
void BM_SchienenDatenText4999Abschnitte(benchmark::State& state) {
  Umgebung u;
  if (track::QBVSchienenDatenLesenAuslagerung(*u.form, u.schienen, u.bahn, u.gemeinsam) != 1) {
    state.SkipWithError("the file was not read");
    return;
  }
  for (auto _ : state) {
    std::string text = track::SchienenDatenText(u.schienen, u.bahn, u.gemeinsam, 0);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_SchienenDatenText4999Abschnitte)->Unit(benchmark::kMillisecond);

}  // namespace

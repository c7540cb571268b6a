// Reading a track data file of the largest size the structure check accepts: open, load, header sums, line
// table, name part, then every look-up a track reader makes (file-wide keys and nine keys in the window of
// each of 4999 sections, German first, English where the German key is missing).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "shell/Datendatei.h"
#include "shell/Hauptdaten.h"
#include "shell/Sammler.h"

#include "bench_bezug.h"

namespace {

// Answers the open dialog with one file; nothing else is expected.
class DateiUi : public plattform::Ui {
 public:
  explicit DateiUi(std::string pfad) : pfad_(std::move(pfad)) {}
  void Nachricht(const std::string&) override { ++nachrichten; }
  // Yes/no and OK/cancel questions are both answered with no.
  bool JaNein(const std::string&, const std::string&) override { return false; }
  bool OkAbbrechen(const std::string&, const std::string&) override { return false; }
  // Every open dialog gets the one stored path, whatever its title or filter.
  std::optional<std::string> OeffnenDialog(const std::string&, const std::string&) override { return pfad_; }
  std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void ZwischenablageSetzen(const std::string&) override {}
  std::string Zwischenablage() override { return {}; }
  void WebseiteOeffnen(const std::string&) override {}
  int ModalZeigen(plattform::Form&) override { return 0; }
  // Counts each message; it is read out at the end as the counter "Meldungen".
  int nachrichten = 0;

 private:
  std::string pfad_;
};

constexpr int Abschnitte = 4999;
constexpr int Zeilen = 154999;  // 154998 CR LF pairs, the last line without one

const char* const AbschnittsSchluessel[] = {"IconSteigungBeginn", "IconSteigungEnde", "IconKippungBeginn",
                                            "IconKippungEnde",    "IconKruemmung",    "IconSpezial",
                                            "LimitierteRichtung", "Extratyp",         "WaterSplineFlag"};

// Builds the file: the 6 header lines, 5 file-wide key lines, then 12 lines per section (name,
// nine keys, a separator, an empty line), 4999 times 12 being 59988, so 59999 lines before
// padding.
std::string Schienendatei() {
  std::string text = shell::DatendateiVon(shell::Datendateiart::Schienen).Dateikopf;  // 6 lines
  int zeilen = 6;
  auto zeile = [&](const std::string& inhalt) {
    text += inhalt;
    if (++zeilen < Zeilen) text += "\r\n";
  };
  zeile("TrackSound                         Holz");
  zeile("DefaultRecolorNr1                  3");
  zeile("DefaultRecolorNr2                  7");
  zeile("DefaultRecolorNr3                  12");
  zeile("SIDSceneryType                     1");
  for (int s = 1; s <= Abschnitte; ++s) {
    zeile("TrackSectionName                   Gerade" + std::to_string(s));
    for (const char* schluessel : AbschnittsSchluessel) {
      std::string z = schluessel;
      // Pads each key with spaces to 35 characters before its value; the longest key,
      // "LimitierteRichtung", has 18, so the count cannot go below zero. The value is s mod 7, 0
      // to 6.
      z.append(35 - z.size(), ' ');
      zeile(z + std::to_string(s % 7));
    }
    zeile("// ---------------------------------");
    zeile("");
  }
  while (zeilen < Zeilen) zeile("// Auffuellzeile");
  return text;
}

void BM_SchienendateiPruefenUndSammeln(benchmark::State& state) {
  const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "velmontaris_bench_datendatei";
  std::filesystem::create_directories(ordner);
  const std::filesystem::path datei = ordner / "QBV_SchienenDaten_Holzbahn.txt";
  {
    const std::string inhalt = Schienendatei();
    std::ofstream(datei, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  }
  const std::filesystem::path vorher = std::filesystem::current_path();
  DateiUi ui(datei.string());
  auto daten = std::make_unique<shell::Hauptdatensatz>();
  // Slots 1 to anzahl hold the line of each section's name; 5001 slots leave room for slot 5000,
  // the highest the scan below can fill.
  std::vector<std::int32_t> sectionZeile(Abschnitte + 2, 0);
  const shell::Sammlerart wert{shell::Datendateiart::Schienen, shell::Werttyp::Ganzzahl};
  const shell::Sammlerart texte{shell::Datendateiart::Schienen, shell::Werttyp::Texte};
  const shell::Sammlerart dezimal{shell::Datendateiart::Schienen, shell::Werttyp::Dezimalwert};
  // Adds each first collected value so the look-ups' results are used.
  std::int64_t summe = 0;

  benchhilfe::LeseVergleich vergleich(datei.string());
  // The program's read, which Runde calls twice per iteration: once from the disk (timed) and once
  // from the page cache.
  auto lesen = [&] {
    const shell::Strukturergebnis ergebnis = shell::Strukturpruefung(*daten, ui, shell::Datendateiart::Schienen);
    // A result other than 1 makes Runde return false, which stops the loop with an error.
    if (ergebnis.Ergebnis != 1) return false;
    shell::Datendateibereich& b = daten->Datendateien;
    const shell::Zeilenfenster ganz = shell::GanzeDatei(b.ZeilenAnzahl);

    // The section scan that the track reader makes before its per-section look-ups.
    std::int32_t anzahl = 0;
    const std::string_view sectionKey = "TrackSectionName";
    // Compares the first 16 bytes of each line from 1 to ZeilenAnzahl minus 1 with the section
    // key, byte by byte.
    for (std::int32_t k = 1; k < b.ZeilenAnzahl; ++k) {
      const std::size_t p = static_cast<std::size_t>(b.ZeilenAnfang[static_cast<std::size_t>(k)]);
      bool gleich = true;
      for (std::size_t i = 0; i < sectionKey.size() && gleich; ++i) {
        gleich = b.SchienenDatenZeichen[p + i] == static_cast<unsigned char>(sectionKey[i]);
      }
      // The guard stops recording once 5000 sections are found, so sectionZeile is never written
      // past its end.
      if (gleich && anzahl <= Abschnitte) sectionZeile[static_cast<std::size_t>(++anzahl)] = k;
    }
    const shell::TrackSectionZeilen abschnitte{sectionZeile, anzahl};

    // File-wide keys: one look-up each over all 154998 line starts, the missing ones also in English.
    shell::SammelnDeutschDannEnglisch(*daten, ui, texte, ganz, "TrackSound", {"TrackSound"});
    for (const char* schluessel : {"DefaultRecolorNr1", "DefaultRecolorNr2", "DefaultRecolorNr3", "SIDSceneryType"}) {
      shell::SammelnDeutschDannEnglisch(*daten, ui, wert, ganz, schluessel, {schluessel});
      summe += b.Sammel.SammelWertListe[1];
    }
    // Neither key is in the file, so both the German and the English search run over the whole
    // file.
    shell::SammelnDeutschDannEnglisch(*daten, ui, wert, ganz, "StuetzenTypGlobal", {"GlobalSupportType"});

    // Nine keys and one missing decimal key (German and English) in each section's window.
    for (std::int32_t s = 1; s <= anzahl; ++s) {
      const shell::Zeilenfenster fenster = shell::TrackSectionFenster(s, abschnitte, b.ZeilenAnzahl);
      shell::Sammeln(*daten, ui, texte, fenster, "TrackSectionName");
      for (const char* schluessel : AbschnittsSchluessel) {
        shell::SammelnDeutschDannEnglisch(*daten, ui, wert, fenster, schluessel, {schluessel});
        summe += b.Sammel.SammelWertListe[1];
      }
      // Neither "Ueberhoehung" nor "Banking" is in the file, so each section pays for both
      // look-ups in its window.
      shell::SammelnDeutschDannEnglisch(*daten, ui, dezimal, fenster, "Ueberhoehung", {"Banking"});
    }
    benchmark::DoNotOptimize(summe);
    return true;
  };
  // If the pages cannot be dropped, no iteration runs and no ratio is reported, but the cleanup
  // and counters below still run.
  if (vergleich.KaltMoeglich(state)) {
    for (auto _ : state) {
      if (!vergleich.Runde(state, lesen)) {
        state.SkipWithError("structure check refused the file");
        break;
      }
    }
    vergleich.Zaehler(state);
  }
  // The working folder is restored before the folder it may point into is removed.
  std::filesystem::current_path(vorher);
  std::filesystem::remove_all(ordner);
  // The counters are read from the data set, which stays in memory after its file is removed.
  state.counters["Zeilen"] = daten->Datendateien.ZeilenAnzahl;
  state.counters["Meldungen"] = ui.nachrichten;
}
BENCHMARK(BM_SchienendateiPruefenUndSammeln)->Unit(benchmark::kMillisecond);

}  // namespace

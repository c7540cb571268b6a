// libFuzzer target for the two recovery tools' reading of a pair address space.
//   byte 0: bit 0 runs a recovery's click handler on a pair made of the rest (bytes 1..4: the common file's
//           length, taken modulo the rest): with bit 1 the model recovery's, else the coaster-data recovery's;
//           otherwise the rest is a pair address space itself:
//   bytes 1..4: the address of the structure; the first 256 bytes of the space are its string table and its last
//           48 bytes four Symbols.
// Whatever the bytes: the handler ends with at least one message and leaves counts the record can hold; the
// structure readers keep the record's counts in range, a model text is made exactly for a shape its check takes,
// and every model text is whole. Every run is cost-checked (FuzzKosten.h): the handler's files (model texts,
// bitmaps, the help file) and the model texts the structure readers make count as written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "FuzzKosten.h"
#include "coaster/BahnDaten.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"
#include "tools/RecoverBahnDaten.h"
#include "tools/RecoverModel.h"
#include "tools/Tools.h"

namespace {

struct Arbeitsordner {
  Arbeitsordner() {
    char muster[] = "/tmp/fuzz_recover_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    pfad = muster;
  }
  ~Arbeitsordner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad, fehler);
  }
  std::string pfad;
};

const std::string& Ordner() {
  static const Arbeitsordner ordner;
  return ordner.pfad;
}

void Schreiben(const std::string& pfad, const std::uint8_t* daten, std::size_t n) {
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (n != 0 && std::fwrite(daten, 1, n, f) != n) std::abort();
  std::fclose(f);
}

std::uint32_t Wort(const std::uint8_t* d) {
  return static_cast<std::uint32_t>(d[0]) | (static_cast<std::uint32_t>(d[1]) << 8) |
         (static_cast<std::uint32_t>(d[2]) << 16) | (static_cast<std::uint32_t>(d[3]) << 24);
}

void ZaehlerPruefen(const coaster::BahnDaten& b) {
  for (std::int32_t n : {b.WagentypAnzahl, b.TrackSectionAnzahl, b.PeepPathSplineAnzahl})
    if (n < 0 || n > coaster::NamenslisteMax) std::abort();
  if (b.ZusatzTrackTypAnzahl < 0 || b.ZusatzTrackTypAnzahl > coaster::ZusatzTrackTypMax) std::abort();
}

void HandlerLaufen(const std::uint8_t* daten, std::size_t rest, std::uint32_t roh, bool modell) {
  const std::size_t commonLaenge = rest == 0 ? 0 : roh % (rest + 1);
  const std::string basis = Ordner() + "/QBV_Fuzz";
  Schreiben(basis + ".common.ovl", daten, commonLaenge);
  Schreiben(basis + ".unique.ovl", daten + commonLaenge, rest - commonLaenge);
  plattform::StilleUi ui;
  ui.datei = basis + ".common.ovl";
  ui.antwort = true;
  shell::TForm1 form1{ui};
  form1.Optionen().TempOrdner = Ordner() + "/Temp";
  form1.Optionen().StartVerzeichnis = Ordner();
  form1.Optionen().Ueberschreiben = 1;
  tools::TForm5 form5{form1};
  coaster::BahnDaten bahn;
  if (modell)
    tools::RecoverModelButtonClick(form5, form1);
  else
    tools::RecoverBahnDatenButtonClick(form5, form1, bahn);
  if (ui.nachrichten == 0) std::abort();
  ZaehlerPruefen(bahn);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  fuzzkosten::Kostenpruefung kosten("fuzz_recover", Ordner(), groesse);
  if (groesse < 5 || groesse > 4096) return 0;
  const std::uint8_t wahl = daten[0];
  const std::uint32_t wort = Wort(daten + 1);
  const std::uint8_t* raumDaten = daten + 5;
  const std::size_t rest = groesse - 5;
  if ((wahl & 1) != 0) {
    HandlerLaufen(raumDaten, rest, wort, (wahl & 2) != 0);
    return 0;
  }

  const std::string hilfsdatei = Ordner() + "/raum.bin";
  Schreiben(hilfsdatei, raumDaten, rest);
  tools::OvlStringtexte texte;
  if (!tools::OvlStringtexteLesen(hilfsdatei, 0, static_cast<std::uint32_t>(rest < 256 ? rest : 256), texte))
    std::abort();
  tools::OvlSymboltabelle symbole;
  for (std::size_t k = 0; k < 4 && rest >= 48; ++k) {
    const std::uint8_t* s = raumDaten + rest - 48 + 12 * k;
    symbole.push_back({Wort(s), texte.Text(Wort(s + 4))});
  }
  const tools::Adressraum raum(std::string(reinterpret_cast<const char*>(raumDaten), rest));
  const tools::SymbolFelder felder = tools::SymbolFelderAus(symbole);

  coaster::BahnDaten bahn;
  (void)tools::TrackedRideLesen(raum, texte, felder, wort, bahn);
  ZaehlerPruefen(bahn);

  const std::string ende = "</model>\r\n";
  for (bool boneShape : {false, true}) {
    const std::optional<std::string> text = tools::ModelltextErstellen(raum, texte, felder, wort, boneShape);
    // A shape is written exactly when its check takes it.
    if (text.has_value() != tools::ShapePruefen(raum, texte, wort, boneShape).Gelesen()) std::abort();
    if (!text) continue;
    // The handler writes this text to its file.
    kosten.Erzeugt(text->size());
    if (text->rfind("<?xml", 0) != 0 || text->size() < ende.size() ||
        text->compare(text->size() - ende.size(), ende.size(), ende) != 0)
      std::abort();
  }
  return 0;
}

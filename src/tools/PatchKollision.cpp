#include "tools/PatchKollision.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "ovl/OvlLeser.h"
#include "platform/Dateien.h"
#include "tools/PatchMeldungen.h"
#include "tools/Tools.h"
#include "tools/ToolsOvl.h"

namespace tools {

namespace {

constexpr std::uint32_t SceneryItemGroesse = 52;     // the words up to offset 48
constexpr std::uint32_t Quadratsatzgroesse = 20;

bool GrossKleinGleichesEnde(std::string_view text, std::string_view ende) {
  if (text.size() < ende.size()) return false;
  text = text.substr(text.size() - ende.size());
  for (std::size_t i = 0; i < ende.size(); ++i) {
    auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (klein(text[i]) != klein(ende[i])) return false;
  }
  return true;
}

bool EndetAuf(std::string_view text, std::string_view ende) {
  return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

std::uint32_t Wort(const std::array<unsigned char, SceneryItemGroesse>& b, std::size_t stelle) {
  return static_cast<std::uint32_t>(b[stelle]) | (static_cast<std::uint32_t>(b[stelle + 1]) << 8) |
         (static_cast<std::uint32_t>(b[stelle + 2]) << 16) | (static_cast<std::uint32_t>(b[stelle + 3]) << 24);
}

bool WortLesen(plattform::BinaerDatei& datei, std::uint64_t position, std::uint32_t& wert) {
  unsigned char b[4] = {};
  if (!datei.Setzen(position) || datei.Lesen(b, 4) != 4) return false;
  wert = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return true;
}

bool WortSchreiben(plattform::BinaerDatei& datei, std::uint64_t position, std::uint32_t wert) {
  const unsigned char b[4] = {static_cast<unsigned char>(wert & 0xFF), static_cast<unsigned char>((wert >> 8) & 0xFF),
                              static_cast<unsigned char>((wert >> 16) & 0xFF),
                              static_cast<unsigned char>((wert >> 24) & 0xFF)};
  return datei.Setzen(position) && datei.Schreiben(b, 4);
}

// One pair being patched: its files, block map and the mode.
struct Paar {
  plattform::Ui& ui;
  int modus;
  std::string pfad[2];  // common, unique
  OvlBlockMap map;
};

std::string DateinameOhneOrdner(const std::string& pfad) {
  const std::size_t stelle = pfad.find_last_of("\\/");
  return stelle == std::string::npos ? pfad : pfad.substr(stelle + 1);
}

// The square records of one structure (the count as read before any change). The area and every record lie
// inside one block, checked before anything is written; a word addressed from offset 12 is written only when it
// lies inside that same block.
std::uint64_t QuadrateBearbeiten(Paar& paar, const OvlOrt& ort, std::uint64_t anzahl) {
  std::uint64_t aenderungen = 0;
  plattform::BinaerDatei datei;
  if (!datei.Oeffnen(paar.pfad[static_cast<int>(ort.Teil)], plattform::BinaerDatei::Modus::LesenSchreiben)) return 0;
  for (std::uint64_t i = 0; i < anzahl; ++i) {
    const std::uint64_t satz = ort.Dateiposition + i * Quadratsatzgroesse;
    if (paar.modus == ModusMuelleimer) {
      std::uint32_t flags = 0;
      if (!WortLesen(datei, satz, flags)) break;
      if ((flags & 1u) == 0 && WortSchreiben(datei, satz, flags | 3u)) ++aenderungen;
      continue;
    }
    std::uint32_t w[5] = {};
    bool gelesen = true;
    for (int k = 0; k < 5 && gelesen; ++k) gelesen = WortLesen(datei, satz + 4u * k, w[k]);
    if (!gelesen) break;
    if (w[1] == 0 && w[2] == 0 && w[4] == 0) continue;
    bool ok = WortSchreiben(datei, satz + 4, 0) && WortSchreiben(datei, satz + 8, 0) &&
              WortSchreiben(datei, satz + 16, 0);
    if (w[3] != 0) {
      if (const auto ziel = OvlAdresseImBlock(paar.map, ort, w[3], 4)) ok = WortSchreiben(datei, *ziel, 0) && ok;
    }
    if (ok) ++aenderungen;
  }
  datei.Schliessen();
  return aenderungen;
}

// Patches the SceneryItem at pair address `adresse`; gives the number of changes.
std::uint64_t StrukturBearbeiten(Paar& paar, std::uint32_t adresse) {
  const std::optional<OvlOrt> ort = OvlAdresseAbbilden(paar.map, adresse);
  if (!ort) return 0;
  const std::string& pfad = paar.pfad[static_cast<int>(ort->Teil)];
  const std::string dateiname = DateinameOhneOrdner(pfad);
  const std::optional<std::uint64_t> position = OvlAdresseImBlock(paar.map, *ort, adresse, SceneryItemGroesse);
  if (!position) {
    paar.ui.Nachricht("Error: :SID-structure in file '" + dateiname + "' reaches past its block." +
                      NachsatzEinstellungen);
    return 0;
  }

  std::array<unsigned char, SceneryItemGroesse> b{};
  plattform::BinaerDatei datei;
  if (!datei.Oeffnen(pfad, plattform::BinaerDatei::Modus::LesenSchreiben)) return 0;
  if (!datei.Setzen(*position) || datei.Lesen(b.data(), b.size()) != b.size()) {
    datei.Schliessen();
    return 0;
  }
  if (Wort(b, 0) != 0) {
    datei.Schliessen();
    paar.ui.Nachricht("Error: First value in :SID-structure of file '" + dateiname + "' is not 0." +
                      NachsatzEinstellungen);
    return 0;
  }
  const std::uint32_t squaresX = Wort(b, 16), squaresY = Wort(b, 20), bereich = Wort(b, 24);
  const std::uint32_t produkt = squaresX * squaresY;  // 32-bit, as the game multiplies
  if (produkt == 0) {
    datei.Schliessen();
    paar.ui.Nachricht("Error: SquaresX or SquaresY in file '" + dateiname + "' is 0." + NachsatzEinstellungen);
    return 0;
  }

  // The square area must lie whole inside its block before any word of the structure changes.
  std::optional<OvlOrt> bereichsort;
  if (bereich != 0) {
    bereichsort = OvlAdresseAbbilden(paar.map, bereich);
    const std::uint64_t laenge = static_cast<std::uint64_t>(produkt) * Quadratsatzgroesse;
    std::optional<std::uint64_t> anfang;
    if (bereichsort && laenge <= 0xFFFFFFFFull)
      anfang = OvlAdresseImBlock(paar.map, *bereichsort, bereich, static_cast<std::uint32_t>(laenge));
    if (!anfang) {
      datei.Schliessen();
      paar.ui.Nachricht("Error: KachelblockadeBereich of :SID-structure in file '" + dateiname +
                        "' reaches past its block." + NachsatzEinstellungen);
      return 0;
    }
    bereichsort->Dateiposition = *anfang;
  }

  std::uint64_t aenderungen = 0;
  if (paar.modus == ModusKollision &&
      (produkt != 1 || Wort(b, 40) != 0 || Wort(b, 44) != 0 || Wort(b, 48) != 0)) {
    const bool ok = WortSchreiben(datei, *position + 16, 1) && WortSchreiben(datei, *position + 20, 1) &&
                    WortSchreiben(datei, *position + 40, 0) && WortSchreiben(datei, *position + 44, 0) &&
                    WortSchreiben(datei, *position + 48, 0);
    if (ok) aenderungen = 1;
  }
  if (!datei.Schliessen()) aenderungen = 0;

  if (bereichsort) aenderungen += QuadrateBearbeiten(paar, *bereichsort, produkt);
  return aenderungen;
}

// The file step: handles the pair of a common file whose name ends in "Style.common.ovl" (any case).
Dateischritt StylePaar(shell::TForm1& form1, int modus, Ordnerschritt& schritt, const std::string& name) {
  Dateischritt ergebnis;
  const std::string& ordner = schritt.Ordner;
  if (!GrossKleinGleichesEnde(name, "Style.common.ovl") || EndetAuf(ordner, "Vanilla")) return ergebnis;
  plattform::Ui& ui = form1.ui();

  Paar paar{ui, modus, {}, {}};
  const std::string basis = ordner + "\\" + name.substr(0, name.size() - 11);
  paar.pfad[0] = basis + ".common.ovl";
  paar.pfad[1] = basis + ".unique.ovl";
  const std::string bezeichnung = ordner + "\\Style";

  OvlKopf kopf[2];
  for (int t = 0; t < 2; ++t) {
    ovl::OvlLeseDatei datei;
    // A unique file that is a link out of the game folder is not patched through.
    if (!ImSpielordner(schritt, paar.pfad[t]) || !datei.Oeffnen(paar.pfad[t])) {
      ui.Nachricht("Info: Cannot open file '" + bezeichnung + "'.");
      return ergebnis;
    }
    const OvlPruefung pruefung = OvlHeaderWalk(datei, OvlPruefungen{}, kopf[t]);
    datei.Schliessen();
    if (pruefung != OvlPruefung::Keine) {
      ui.Nachricht(KopfMeldung(pruefung, kopf[t], bezeichnung, NachsatzEinstellungen));
      return ergebnis;
    }
  }
  if (!kopf[0].HatLoader("SceneryItem", "sid") && !kopf[1].HatLoader("SceneryItem", "sid")) return ergebnis;

  const std::string& tempOrdner = form1.Daten.Optionen.TempOrdner;
  schritt.Merker = true;  // a help file may exist from here on; the end of the folder deletes it
  const OvlKopieErgebnis kopie = OvlPaarKopieren(paar.pfad[0], kopf[0], paar.pfad[1], kopf[1], tempOrdner, paar.map);
  if (kopie == OvlKopieErgebnis::Dateiende) {
    ui.Nachricht("Info: Unexpected end of file '" + bezeichnung + "'." + NachsatzEinstellungen);
    return ergebnis;
  }
  // The help file could not be made: nothing to look up, and nothing is changed.
  if (kopie != OvlKopieErgebnis::Erfolg) return ergebnis;

  if (OvlStringtabelleLeer(paar.map)) {
    ui.Nachricht("Error! '" + bezeichnung + "' includes no declarations. Probably an empty file?" +
                 NachsatzEinstellungen);
    ergebnis.OrdnerBeenden = true;
    return ergebnis;
  }

  const std::string hilfsdatei = HilfsdateiPfad(tempOrdner);
  OvlStringtexte texte;
  OvlNamensliste namen;
  if (!OvlStringtabelleLesen(hilfsdatei, paar.map, texte) || !OvlNamenslisteLesen(hilfsdatei, paar.map, texte, namen))
    return ergebnis;

  std::unordered_set<std::string> alleNamen;
  for (const OvlName& n : namen) alleNamen.insert(n.Name);
  for (const OvlName& n : namen) {
    if (!OvlNameEndetAuf(n.Name, ":sid")) continue;
    // The scenery item of an animated ride keeps its settings.
    if (alleNamen.count(n.Name.substr(0, n.Name.size() - 4) + ":anr") != 0) continue;
    ergebnis.Aenderungen += StrukturBearbeiten(paar, n.Datenzeiger);
  }
  return ergebnis;
}

}  // namespace

std::uint64_t CollisionAndTrashSub(shell::TForm1& form1, const std::string& ordner, int modus) {
  return SpielordnerDurchlaufen(
      ordner,
      [&](Ordnerschritt& schritt, const std::string& name) { return StylePaar(form1, modus, schritt, name); },
      [&](Ordnerschritt& schritt) {
        const std::string& tempOrdner = form1.Daten.Optionen.TempOrdner;
        if (schritt.Merker) plattform::DateiLoeschen(HilfsdateiPfad(tempOrdner));
        if (!tempOrdner.empty()) plattform::OrdnerEntfernen(tempOrdner);
      });
}

namespace {

void Ausfuehren(shell::TForm1& form1, int modus, const char* frage, const char* summe) {
  plattform::Ui& ui = form1.ui();
  if (!WarnungBestaetigt(ui, frage)) return;
  if (!SpielordnerPruefen(form1)) return;
  const std::uint64_t n = CollisionAndTrashSub(form1, form1.Daten.Optionen.RCT3Pfad, modus);
  ui.Nachricht(summe + std::to_string(n));
}

}  // namespace

void DeactivateCollisionButtonClick(TForm5& /*form5*/, shell::TForm1& form1) {
  Ausfuehren(form1, ModusKollision,
             "Deactivation of the collision settings will modify all your RCT3 scenery files and takes several "
             "minutes. Are you sure?",
             "Total collision settings deactivated: ");
}

void ImproveTrashCanButtonClick(TForm5& /*form5*/, shell::TForm1& form1) {
  Ausfuehren(form1, ModusMuelleimer,
             "Improvement of the trash can settings will modify all your CSO files and takes several minutes. "
             "Are you sure?",
             "Total trash can settings improved: ");
}

}  // namespace tools

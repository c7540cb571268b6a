#include "tools/PatchKollision.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "ovl/OvlLeser.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "shell/DatendateiSchreiben.h"
#include "tools/Meldungsbremse.h"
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

// The largest file of a Style pair with `blockbytes` bytes in its blocks, as the file bound counts a file: besides
// its blocks, a relocation of 4 bytes per pointer inside them (at most as many bytes again), and within the rest of
// that bound its header lists, extra data and a Files-And-Lines appendix. The patch holds a file whole and writes
// back every byte it does not change, so a larger one (a hole behind its tail) is refused before it is read.
std::uint64_t StyledateiHoechstgroesse(std::uint64_t blockbytes) {
  static_assert(ovl::OvlDateiHoechstgroesse > 2 * ovl::PaaradressraumHoechstgroesse);
  constexpr std::uint64_t ausserhalbDerBloecke = ovl::OvlDateiHoechstgroesse - 2 * ovl::PaaradressraumHoechstgroesse;
  return 2 * blockbytes + ausserhalbDerBloecke;
}

// One file of the pair while it is patched: its bytes in memory, written back whole once every structure of the
// pair is done, so the file on disk changes all at once or not at all.
struct Dateiinhalt {
  std::string bytes;
  bool geaendert = false;
  std::uint64_t aenderungen = 0;  // the changes made in this file, counted once it is written

  bool WortLesen(std::uint64_t position, std::uint32_t& wert) const {
    if (position > bytes.size() || bytes.size() - position < 4) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + position);
    wert = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
  }
  bool WortSchreiben(std::uint64_t position, std::uint32_t wert) {
    std::uint32_t alt = 0;
    if (!WortLesen(position, alt)) return false;
    if (alt == wert) return true;
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(position) + static_cast<std::size_t>(i)] =
        static_cast<char>((wert >> (8 * i)) & 0xFF);
    geaendert = true;
    return true;
  }
};

// The square records of a pair that a walk has brought to what the mode makes of them. Items and names may share
// an area, or parts of it, and a record walked once stays as its walk left it: the writes that follow are zeros,
// flag bits set (trash-can mode), or 1 into an item's footprint (collision mode), and an item whose footprint
// words are words a walked record had tested reads 0 there and writes nothing. So a second walk over it would
// change nothing, and each record is walked once per pair however many items or entries name it; the bytes are
// those that walking every area in full gives. A record is known by its file and position (the blocks of a file
// do not overlap, so the position names the block as well); the records of an area stand 20 bytes apart, so they
// are kept per file and per position modulo 20, as runs of record numbers.
class BegangeneQuadrate {
 public:
  // Marks the `anzahl` records from file position `anfang` of file `teil` as walked and calls `bearbeiten(position)`
  // for those that were not, in the order of their positions, until it gives false.
  template <class Bearbeiten>
  void Begehen(int teil, std::uint64_t anfang, std::uint64_t anzahl, Bearbeiten&& bearbeiten) {
    auto& laeufe = laeufe_[teil][anfang % Quadratsatzgroesse];
    const std::uint64_t von = anfang / Quadratsatzgroesse, bis = von + anzahl;
    // The runs that overlap or touch [von, bis) are merged into one; the gaps between them are walked.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> luecken;
    std::uint64_t neuVon = von, neuBis = bis, offen = von;
    auto lauf = laeufe.upper_bound(von);
    if (lauf != laeufe.begin() && std::prev(lauf)->second >= von) --lauf;
    while (lauf != laeufe.end() && lauf->first <= bis) {
      if (lauf->first > offen) luecken.emplace_back(offen, lauf->first);
      offen = std::max(offen, lauf->second);
      neuVon = std::min(neuVon, lauf->first);
      neuBis = std::max(neuBis, lauf->second);
      lauf = laeufe.erase(lauf);
    }
    if (offen < bis) luecken.emplace_back(offen, bis);
    laeufe.emplace(neuVon, neuBis);
    for (const auto& [a, b] : luecken)
      for (std::uint64_t k = a; k < b; ++k)
        if (!bearbeiten(k * Quadratsatzgroesse + anfang % Quadratsatzgroesse)) return;
  }

 private:
  std::map<std::uint64_t, std::uint64_t> laeufe_[2][Quadratsatzgroesse];  // first record number -> end (exclusive)
};

// One pair being patched: its files, their contents, the block map and the mode.
struct Paar {
  // The run's limiter: a Style pair may hold tens of thousands of scenery items, and a game folder thousands of
  // pairs, each of which may earn the same message.
  Meldungsbremse& meldungen;
  int modus;
  std::string pfad[2];  // common, unique
  OvlBlockMap map;
  Dateiinhalt inhalt[2];
  BegangeneQuadrate quadrate;

  Dateiinhalt& Datei(OvlDateiTeil teil) { return inhalt[static_cast<int>(teil)]; }
  // Each message is shown once per pair (its text names the file, not the folder).
  void Melden(std::string_view art, const std::string& text) { meldungen.Melden(art, pfad[0] + '\n' + text, text); }
  void Melden(const BenannteMeldung& meldung) { Melden(meldung.art, meldung.text); }
  void Melden(std::string_view vor, std::string_view name, std::string_view nach) {
    Melden(BenannteMeldung(vor, name, nach));
  }
};

std::string DateinameOhneOrdner(const std::string& pfad) {
  const std::size_t stelle = pfad.find_last_of("\\/");
  return stelle == std::string::npos ? pfad : pfad.substr(stelle + 1);
}

// The square records of one structure (the count as read before any change), those the pair's walks have not
// brought to their end yet (BegangeneQuadrate). The area and every record lie inside one block, checked before
// anything is changed; a word addressed from offset 12 is changed only when it lies inside that same block.
void QuadrateBearbeiten(Paar& paar, const OvlOrt& ort, std::uint64_t anzahl) {
  Dateiinhalt& datei = paar.Datei(ort.Teil);
  const auto satzBearbeiten = [&](std::uint64_t satz) {
    if (paar.modus == ModusMuelleimer) {
      std::uint32_t flags = 0;
      if (!datei.WortLesen(satz, flags)) return false;
      if ((flags & 1u) == 0 && datei.WortSchreiben(satz, flags | 3u)) ++datei.aenderungen;
      return true;
    }
    std::uint32_t w[5] = {};
    bool gelesen = true;
    for (int k = 0; k < 5 && gelesen; ++k) gelesen = datei.WortLesen(satz + 4u * k, w[k]);
    if (!gelesen) return false;
    if (w[1] == 0 && w[2] == 0 && w[4] == 0) return true;
    datei.WortSchreiben(satz + 4, 0);
    datei.WortSchreiben(satz + 8, 0);
    datei.WortSchreiben(satz + 16, 0);
    if (w[3] != 0) {
      if (const auto ziel = OvlAdresseImBlock(paar.map, ort, w[3], 4)) datei.WortSchreiben(*ziel, 0);
    }
    ++datei.aenderungen;
    return true;
  };
  // A record that cannot be read ends the walk: so do all behind it, which stand further on in the file.
  paar.quadrate.Begehen(static_cast<int>(ort.Teil), ort.Dateiposition, anzahl, satzBearbeiten);
}

// Patches the SceneryItem at pair address `adresse` in the pair's contents.
void StrukturBearbeiten(Paar& paar, std::uint32_t adresse) {
  const std::optional<OvlOrt> ort = OvlAdresseAbbilden(paar.map, adresse);
  if (!ort) return;
  const std::string dateiname = DateinameOhneOrdner(paar.pfad[static_cast<int>(ort->Teil)]);
  const std::optional<std::uint64_t> position = OvlAdresseImBlock(paar.map, *ort, adresse, SceneryItemGroesse);
  if (!position) {
    paar.Melden("Error: :SID-structure in file '", dateiname,
                std::string("' reaches past its block.") + NachsatzEinstellungen);
    return;
  }

  Dateiinhalt& datei = paar.Datei(ort->Teil);
  if (*position > datei.bytes.size() || datei.bytes.size() - *position < SceneryItemGroesse) return;
  std::array<unsigned char, SceneryItemGroesse> b{};
  std::copy_n(datei.bytes.begin() + static_cast<std::ptrdiff_t>(*position), b.size(), b.begin());
  if (Wort(b, 0) != 0) {
    paar.Melden("Error: First value in :SID-structure of file '", dateiname,
                std::string("' is not 0.") + NachsatzEinstellungen);
    return;
  }
  const std::uint32_t squaresX = Wort(b, 16), squaresY = Wort(b, 20), bereich = Wort(b, 24);
  const std::uint32_t produkt = squaresX * squaresY;  // 32-bit, as the game multiplies
  if (produkt == 0) {
    paar.Melden("Error: SquaresX or SquaresY in file '", dateiname, std::string("' is 0.") + NachsatzEinstellungen);
    return;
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
      paar.Melden("Error: KachelblockadeBereich of :SID-structure in file '", dateiname,
                  std::string("' reaches past its block.") + NachsatzEinstellungen);
      return;
    }
    bereichsort->Dateiposition = *anfang;
  }

  if (paar.modus == ModusKollision &&
      (produkt != 1 || Wort(b, 40) != 0 || Wort(b, 44) != 0 || Wort(b, 48) != 0)) {
    datei.WortSchreiben(*position + 16, 1);
    datei.WortSchreiben(*position + 20, 1);
    datei.WortSchreiben(*position + 40, 0);
    datei.WortSchreiben(*position + 44, 0);
    datei.WortSchreiben(*position + 48, 0);
    ++datei.aenderungen;
  }
  if (bereichsort) QuadrateBearbeiten(paar, *bereichsort, produkt);
}

// Writes back the files of the pair that changed. A structure's footprint and its squares may lie in different
// files, so the pair is written all or nothing: every changed file is first written whole into a copy beside
// it (with its permissions), and only when all copies are complete are they renamed over the originals. Gives
// the changes of the files written; every file that could not be written is reported by its path, and then no
// file of the pair is changed.
std::uint64_t PaarZurueckschreiben(Paar& paar, Patchzaehler& zaehler) {
  std::vector<int> geaendert;
  for (int t = 0; t < 2; ++t)
    if (paar.inhalt[t].geaendert) geaendert.push_back(t);
  const auto kopie = [&paar](int t) { return paar.pfad[t] + ".~vpatch"; };
  const auto melden = [&paar](int t) {
    paar.Melden("Error: Cannot write file '", paar.pfad[t], std::string("'.") + NachsatzEinstellungen);
  };

  bool alleKopien = true;
  std::vector<int> geschrieben;
  for (const int t : geaendert) {
    plattform::DateiLoeschen(kopie(t));  // a copy left by an earlier run, or anything else standing at its name
    if (shell::DateiSchreibgeschuetzt(paar.pfad[t]) ||
        plattform::DateiSicherSchreiben(kopie(t), paar.inhalt[t].bytes) != plattform::ERROR_SUCCESS) {
      melden(t);
      alleKopien = false;
      continue;
    }
    geschrieben.push_back(t);
    std::error_code fehler;
    const auto rechte = std::filesystem::status(plattform::NativerPfad(paar.pfad[t]), fehler).permissions();
    if (!fehler) std::filesystem::permissions(plattform::NativerPfad(kopie(t)), rechte, fehler);
  }
  if (!alleKopien) {
    for (const int t : geschrieben) plattform::DateiLoeschen(kopie(t));
    zaehler.NichtGepatcht += geaendert.size();
    return 0;
  }

  std::uint64_t aenderungen = 0;
  for (const int t : geaendert) {
    if (plattform::DateiErsetzen(kopie(t), paar.pfad[t]) == plattform::ERROR_SUCCESS) {
      aenderungen += paar.inhalt[t].aenderungen;
      ++zaehler.Gepatcht;
    } else {
      plattform::DateiLoeschen(kopie(t));
      melden(t);
      ++zaehler.NichtGepatcht;
    }
  }
  return aenderungen;
}

// The file step: handles the pair of a common file whose name ends in "Style.common.ovl" (any case).
Dateischritt StylePaar(shell::TForm1& form1, Meldungsbremse& meldungen, int modus, Patchzaehler& zaehler,
                       Ordnerschritt& schritt, const std::string& name) {
  Dateischritt ergebnis;
  const std::string& ordner = schritt.Ordner;
  if (!GrossKleinGleichesEnde(name, "Style.common.ovl") || EndetAuf(ordner, "Vanilla")) return ergebnis;
  Paar paar{meldungen, modus, {}, {}, {}, {}};
  const std::string basis = ordner + "\\" + name.substr(0, name.size() - 11);
  paar.pfad[0] = basis + ".common.ovl";
  paar.pfad[1] = basis + ".unique.ovl";
  const std::string bezeichnung = ordner + "\\Style";
  const BenannteMeldung nichtGeoeffnet("Info: Cannot open file '", bezeichnung, "'.");

  OvlKopf kopf[2];
  for (int t = 0; t < 2; ++t) {
    ovl::OvlLeseDatei datei;
    // A unique file that is a link out of the game folder is not patched through.
    if (!ImSpielordner(schritt, paar.pfad[t]) || !datei.Oeffnen(paar.pfad[t])) {
      paar.Melden(nichtGeoeffnet);
      return ergebnis;
    }
    // A pair is patched when either file has a scenery item's loader.
    const OvlPruefungen pruefungen{.KopflisteHoechstens = ovl::SpielKopflisteHoechstens};
    const OvlPruefung pruefung =
        OvlHeaderWalk(datei, pruefungen, kopf[t], ovl::OvlGesuchterLoader{"SceneryItem", "sid"});
    datei.Schliessen();
    if (pruefung != OvlPruefung::Keine) {
      paar.Melden(KopfMeldung(pruefung, kopf[t], std::string(Meldungsbremse::Platzhalter), NachsatzEinstellungen),
                  KopfMeldung(pruefung, kopf[t], bezeichnung, NachsatzEinstellungen));
      return ergebnis;
    }
  }
  if (!kopf[0].Listen.LoaderGefunden && !kopf[1].Listen.LoaderGefunden) return ergebnis;

  const std::string& tempOrdner = form1.Daten.Optionen.TempOrdner;
  const std::string hilfsdatei = HilfsdateiPfad(tempOrdner);
  schritt.Merker = true;  // a help file may exist from here on; the end of the folder deletes it
  const OvlKopieErgebnis kopie = OvlPaarKopieren(paar.pfad[0], kopf[0], paar.pfad[1], kopf[1], tempOrdner, paar.map);
  switch (kopie) {
    case OvlKopieErgebnis::Erfolg:
      break;
    case OvlKopieErgebnis::Dateiende:
      paar.Melden("Info: Unexpected end of file '", bezeichnung, std::string("'.") + NachsatzEinstellungen);
      return ergebnis;
    case OvlKopieErgebnis::NichtGeoeffnet:
    case OvlKopieErgebnis::UeberGrenze:  // a file that claims more than any pair may hold is not read
      paar.Melden(nichtGeoeffnet);
      return ergebnis;
    case OvlKopieErgebnis::HilfsdateiFehler:
      paar.Melden("Error: Cannot write the help file '", hilfsdatei, std::string("'.") + NachsatzEinstellungen);
      return ergebnis;
  }

  // A stop leaves the rest of the folder undone: the user learns of it whatever the run has shown before.
  if (OvlStringtabelleLeer(paar.map)) {
    meldungen.Zeigen("Error! '" + bezeichnung + "' includes no declarations. Probably an empty file?" +
                     NachsatzEinstellungen);
    ergebnis.OrdnerBeenden = true;
    return ergebnis;
  }

  OvlStringtexte texte;
  OvlNamensliste namen;
  const OvlListenStatus liste = OvlStringtabelleLesen(hilfsdatei, paar.map, texte)
                                    ? OvlNamenslisteLesen(hilfsdatei, paar.map, texte, namen)
                                    : OvlListenStatus{OvlListenErgebnis::HilfsdateiFehler};
  if (liste.Ergebnis == OvlListenErgebnis::HilfsdateiFehler) {
    paar.Melden("Error: Cannot read the help file '", hilfsdatei, std::string("'.") + NachsatzEinstellungen);
    return ergebnis;
  }
  // A name longer than any structure name is no name: the pair is not read further, as one beyond the bounds.
  if (liste.Ergebnis == OvlListenErgebnis::NameZuLang) {
    paar.Melden(nichtGeoeffnet);
    return ergebnis;
  }
  // Both files are patched in memory and written back whole at the end; each is read only when its size on opening
  // is one its blocks can have (the pair copy has measured them).
  for (int t = 0; t < 2; ++t) {
    std::uint64_t blockbytes = 0;
    for (const auto& typ : paar.map.Bloecke[t])
      for (const OvlBlockMapEintrag& block : typ) blockbytes += block.Groesse;
    if (plattform::DateiGanzLesen(paar.pfad[t], StyledateiHoechstgroesse(blockbytes), paar.inhalt[t].bytes) !=
        plattform::GanzLesenErgebnis::Gelesen) {
      paar.Melden(nichtGeoeffnet);
      return ergebnis;
    }
  }

  std::unordered_set<std::string_view> alleNamen;
  for (const OvlName& n : namen) alleNamen.insert(n.Name);
  for (const OvlName& n : namen) {
    if (!OvlNameEndetAuf(n.Name, ":sid")) continue;
    // The scenery item of an animated ride keeps its settings.
    if (alleNamen.count(std::string(n.Name.substr(0, n.Name.size() - 4)) + ":anr") != 0) continue;
    StrukturBearbeiten(paar, n.Datenzeiger);
  }
  ergebnis.Aenderungen = PaarZurueckschreiben(paar, zaehler);
  return ergebnis;
}

}  // namespace

std::uint64_t CollisionAndTrashSub(shell::TForm1& form1, const std::string& ordner, int modus, Patchzaehler* zaehler) {
  Patchzaehler eigene;
  Patchzaehler& z = zaehler != nullptr ? *zaehler : eigene;
  Meldungsbremse meldungen(form1.ui());
  const std::uint64_t n = SpielordnerDurchlaufen(
      ordner,
      [&](Ordnerschritt& schritt, const std::string& name) {
        return StylePaar(form1, meldungen, modus, z, schritt, name);
      },
      [&](Ordnerschritt& schritt) {
        const std::string& tempOrdner = form1.Daten.Optionen.TempOrdner;
        if (schritt.Merker) plattform::DateiLoeschen(HilfsdateiPfad(tempOrdner));
        if (!tempOrdner.empty()) plattform::OrdnerEntfernen(tempOrdner);
      });
  meldungen.Abschliessen();
  return n;
}

std::string PatchzaehlerText(const Patchzaehler& zaehler) {
  return "\r\nFiles patched: " + std::to_string(zaehler.Gepatcht) +
         ", files that could not be patched: " + std::to_string(zaehler.NichtGepatcht) + ".";
}

namespace {

void Ausfuehren(shell::TForm1& form1, int modus, const char* frage, const char* summe) {
  plattform::Ui& ui = form1.ui();
  if (!WarnungBestaetigt(ui, frage)) return;
  if (!SpielordnerPruefen(form1)) return;
  Patchzaehler zaehler;
  const std::uint64_t n = CollisionAndTrashSub(form1, form1.Daten.Optionen.RCT3Pfad, modus, &zaehler);
  ui.Nachricht(summe + std::to_string(n) + PatchzaehlerText(zaehler));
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

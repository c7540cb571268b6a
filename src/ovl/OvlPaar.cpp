#include "ovl/OvlPaar.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "ovl/OvlLeser.h"
#include "ovl/OvlMeldungen.h"
#include "shell/DatendateiSchreiben.h"

namespace ovl {

namespace {

void SlotsSchliessen(OvlArbeitsbereich& ws) {
  for (auto& datei : ws.OvlSlotDatei) datei.Schliessen();
}

// Stops the build with message `nummer` about the file `pfad`; every slot file is closed.
bool Stopp(OvlArbeitsbereich& ws, int nummer, const std::string& pfad) {
  if (ws.ui != nullptr) OvlMeldungZeigen(*ws.ui, ws.SpracheEnglisch, nummer, {{"<Datei>", pfad}});
  ws.Abgebrochen = true;
  SlotsSchliessen(ws);
  return false;
}

std::uint32_t U32An(const std::string& bytes, std::size_t p) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[p])) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[p + 1])) << 8) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[p + 2])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[p + 3])) << 24);
}

void U32Setzen(std::string& bytes, std::size_t p, std::uint32_t wert) {
  for (int i = 0; i < 4; ++i) bytes[p + static_cast<std::size_t>(i)] = static_cast<char>(wert >> (8 * i));
}

std::string U32(std::uint32_t wert) { return LongIntToStr(static_cast<std::int32_t>(wert)); }

// Reads the first `laenge` bytes of a slot; false when it cannot be opened or is shorter.
bool SlotLesen(Slotpuffer& datei, const std::string& pfad, std::size_t laenge, std::string& bytes) {
  bytes.assign(laenge, '\0');
  const bool ok = datei.Oeffnen(pfad, plattform::BinaerDatei::Modus::Lesen) &&
                  datei.Lesen(bytes.data(), laenge) == laenge;
  const bool zu = datei.Schliessen();
  return ok && zu;
}

// Overwrites the start of an existing slot with `bytes`; the rest of it stays.
bool SlotUeberschreiben(Slotpuffer& datei, const std::string& pfad, const std::string& bytes) {
  const bool ok = datei.Oeffnen(pfad, plattform::BinaerDatei::Modus::LesenSchreiben) && datei.Setzen(0) &&
                  datei.Schreiben(bytes);
  const bool zu = datei.Schliessen();
  return ok && zu;
}

unsigned char Gefaltet(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

// Sorts one name directory and moves its structure directory's name-entry pointers along. Equal names keep
// their order, so the result is the one a bubble sort over neighbours would give; each structure directory
// entry moves by 12 for every position that the name entries with its data pointer moved in sum.
bool VerzeichnisSortieren(OvlArbeitsbereich& ws, const std::string& text, const std::vector<char>& anfang,
                          int namensSlot, const std::string& namensPfad, int verzeichnisSlot,
                          const std::string& verzeichnisPfad) {
  const auto n = static_cast<std::size_t>(SlotPosition(ws, namensSlot)) / 12;
  if (n <= 1) return true;
  const auto m = static_cast<std::size_t>(SlotPosition(ws, verzeichnisSlot)) / 20;
  std::string namen, verzeichnis;
  if (!SlotLesen(ws.OvlSlotDatei[namensSlot], namensPfad, n * 12, namen))
    return Stopp(ws, 937, namensPfad);
  if (!SlotLesen(ws.OvlSlotDatei[verzeichnisSlot], verzeichnisPfad, m * 20, verzeichnis))
    return Stopp(ws, 937, verzeichnisPfad);

  auto name = [&](std::size_t eintrag) -> std::string_view {
    const std::uint32_t o = U32An(namen, eintrag * 12);
    if (o >= anfang.size() || !anfang[o]) return {};
    const std::size_t ende = text.find('\0', o);
    return std::string_view(text).substr(o, ende == std::string::npos ? std::string::npos : ende - o);
  };
  std::vector<std::size_t> ordnung(n);
  std::iota(ordnung.begin(), ordnung.end(), 0);
  std::stable_sort(ordnung.begin(), ordnung.end(), [&](std::size_t a, std::size_t b) {
    const std::string_view x = name(a), y = name(b);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
      return Gefaltet(static_cast<unsigned char>(p)) < Gefaltet(static_cast<unsigned char>(q));
    });
  });

  std::string sortiert(n * 12, '\0');
  std::unordered_map<std::uint32_t, std::int64_t> verschiebung;  // data pointer -> positions moved in sum
  for (std::size_t neu = 0; neu < n; ++neu) {
    const std::size_t alt = ordnung[neu];
    sortiert.replace(neu * 12, 12, namen, alt * 12, 12);
    verschiebung[U32An(namen, alt * 12 + 4)] += static_cast<std::int64_t>(neu) - static_cast<std::int64_t>(alt);
  }
  for (std::size_t e = 0; e < m; ++e) {
    const auto treffer = verschiebung.find(U32An(verzeichnis, e * 20 + 4));
    if (treffer == verschiebung.end() || treffer->second == 0) continue;
    const auto zeiger = U32An(verzeichnis, e * 20 + 12) + static_cast<std::uint32_t>(treffer->second * 12);
    U32Setzen(verzeichnis, e * 20 + 12, zeiger);
  }
  if (!SlotUeberschreiben(ws.OvlSlotDatei[namensSlot], namensPfad, sortiert)) return Stopp(ws, 937, namensPfad);
  if (!SlotUeberschreiben(ws.OvlSlotDatei[verzeichnisSlot], verzeichnisPfad, verzeichnis))
    return Stopp(ws, 937, verzeichnisPfad);
  return true;
}

// The header of either file up to and including the loader table.
std::string Kopf(const std::vector<std::string>& referenzen, const std::string& loaderBytes, std::size_t loaderAnzahl) {
  std::string kopf = "FGRK" + U32(0) + U32(1) + U32(static_cast<std::uint32_t>(referenzen.size()));
  for (const std::string& referenz : referenzen)
    kopf += ShortIntToStr(static_cast<std::int32_t>(referenz.size())) + referenz;
  kopf += U32(0) + U32(static_cast<std::uint32_t>(loaderAnzahl)) + loaderBytes;
  return kopf;
}

struct Blockfolge {
  int slot;
  int von;
  int bis;
};

// Builds one file of the pair in `ausgabe`; false after the build was stopped (the message is shown).
bool DateiSchreiben(OvlArbeitsbereich& ws, std::string& ausgabe, const std::string& zielPfad,
                    const std::string& kopf, const std::array<std::uint32_t, 9>& blockanzahl,
                    const std::vector<Blockfolge>& bloecke, int ersterSlot, int letzterSlot,
                    const std::array<std::uint32_t, 10>& basis) {
  ausgabe = kopf;
  for (std::uint32_t anzahl : blockanzahl) ausgabe += U32(anzahl);
  for (const Blockfolge& folge : bloecke) {
    for (int b = folge.von; b <= folge.bis; ++b) {
      ausgabe += U32(static_cast<std::uint32_t>(ws.SlotBlockLaenge[folge.slot][b]));
      if (!Datenin1000erSchrittenkopieren(ws, folge.slot, b, ws.OvlSlotDateiName[folge.slot], ausgabe))
        return ws.Abgebrochen ? false : Stopp(ws, 938, zielPfad);
    }
  }
  std::uint32_t anzahl = 0;
  for (int k = ersterSlot; k <= letzterSlot; ++k) anzahl += static_cast<std::uint32_t>(ws.RelocationAnzahl[k]);
  ausgabe += U32(anzahl);
  ausgabe.reserve(ausgabe.size() + std::size_t{anzahl} * 4);
  for (int k = ersterSlot; k <= letzterSlot; ++k)
    for (std::int32_t r = 1; r <= ws.RelocationAnzahl[k]; ++r)
      ausgabe += U32(basis[k] + static_cast<std::uint32_t>(ws.RelocationPosition[k][r]));
  return true;
}

// Appends the icon image record of the temp folder: its length L and the L bytes that follow.
bool ExtradatenAnhaengen(OvlArbeitsbereich& ws, std::string& ausgabe, const std::string& zielPfad) {
  const std::string pfad = IconExtradatenPfad(ws.TempOrdner);
  OvlLeseDatei quelle;
  std::uint32_t laenge = 0;
  if (!quelle.Oeffnen(pfad) || !quelle.LeseU32(laenge) || laenge > quelle.Rest()) return Stopp(ws, 937, pfad);
  ausgabe += U32(laenge);
  switch (quelle.KopierenNach(ausgabe, laenge)) {
    case OvlLeseErgebnis::Erfolg:
      return true;
    case OvlLeseErgebnis::HilfsdateiFehler:
      return Stopp(ws, 938, zielPfad);
    default:
      return Stopp(ws, 937, pfad);
  }
}

std::string Trailer(const OvlArbeitsbereich& ws) {
  std::string t;
  t.push_back(static_cast<char>(ws.SpracheEnglisch));
  t.push_back(static_cast<char>(ws.AddOns));
  t += ShortIntToStr(100);
  t += U32(0);
  t.push_back('\0');
  t.push_back('\0');
  t += ShortIntToStr(0);
  t += U32(0) + U32(0);
  return t;
}

}  // namespace

std::vector<OvlLoader> BahnLoaderTabelle() {
  return {{"FGDK", "Flic", 2, "flic"},
          {"FGDK", "GUISkinItem", 1, "gsi"},
          {"FGDK", "Spline", 1, "spl"},
          {"FGDK", "Texture", 2, "tex"},
          {"FGDK", "TrackedRide", 1, "trr"}};
}

std::string IconExtradatenPfad(const std::string& tempOrdner) { return tempOrdner + "\\_IconExtradaten.ovl"; }

std::string LoaderTabelleBytes(const std::vector<OvlLoader>& loader) {
  std::string bytes;
  for (const OvlLoader& l : loader) {
    bytes += ShortIntToStr(static_cast<std::int32_t>(l.Loaderart.size())) + l.Loaderart;
    bytes += ShortIntToStr(static_cast<std::int32_t>(l.Strukturtyp.size())) + l.Strukturtyp;
    bytes += LongIntToStr(static_cast<std::int32_t>(l.Typwert));
    bytes += ShortIntToStr(static_cast<std::int32_t>(l.Tag.size())) + l.Tag;
  }
  return bytes;
}

std::array<std::uint32_t, 10> SlotBasis(const OvlArbeitsbereich& ws) {
  std::array<std::uint32_t, 10> basis{};
  for (int k = 2; k <= OvlSlotAnzahl; ++k)
    basis[k] = basis[k - 1] + static_cast<std::uint32_t>(SlotPosition(ws, k - 1));
  return basis;
}

bool SlotDateienSchliessen(OvlArbeitsbereich& ws) {
  if (ws.Abgebrochen) return false;
  int fehler = 0;
  for (int k = 1; k <= OvlSlotAnzahl; ++k)
    if (!ws.OvlSlotDatei[k].Schliessen() && fehler == 0) fehler = k;
  if (fehler != 0) return Stopp(ws, 937, ws.OvlSlotDateiName[fehler]);
  return true;
}

bool PointerAufloesung(OvlArbeitsbereich& ws) {
  if (ws.Abgebrochen) return false;
  const std::array<std::uint32_t, 10> basis = SlotBasis(ws);
  for (int k = 1; k <= OvlSlotAnzahl; ++k) {
    if (ws.RelocationAnzahl[k] == 0) continue;
    // The whole slot is patched in memory and written back once: one seek per field would make the fix-up of a
    // large pair take seconds.
    const std::string& pfad = ws.OvlSlotDateiName[k];
    std::string bytes;
    if (!SlotLesen(ws.OvlSlotDatei[k], pfad, static_cast<std::size_t>(SlotPosition(ws, k)), bytes))
      return Stopp(ws, 937, pfad);
    for (std::int32_t r = 1; r <= ws.RelocationAnzahl[k]; ++r) {
      const std::int32_t p = ws.RelocationPosition[k][r];
      if (p < 0 || static_cast<std::size_t>(p) + 4 > bytes.size()) return Stopp(ws, 937, pfad);
      const std::uint32_t n = U32An(bytes, static_cast<std::size_t>(p));
      // A placeholder that names no pointer means the slot was not written as recorded.
      if (n < 1 || n > static_cast<std::uint32_t>(ws.PointerAnzahl)) return Stopp(ws, 937, pfad);
      U32Setzen(bytes, static_cast<std::size_t>(p),
                basis[ws.PointerZielSlot[n]] + static_cast<std::uint32_t>(ws.PointerZielOffset[n]));
    }
    if (!SlotUeberschreiben(ws.OvlSlotDatei[k], pfad, bytes)) return Stopp(ws, 937, pfad);
  }
  return true;
}

bool NameGroesser(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char p, char q) {
    return Gefaltet(static_cast<unsigned char>(p)) < Gefaltet(static_cast<unsigned char>(q));
  });
}

bool BubbleSortStrukturverzeichnis(OvlArbeitsbereich& ws, const std::string& slot1, const std::string& slot3,
                                   const std::string& slot4, const std::string& slot6, const std::string& slot7) {
  if (ws.Abgebrochen) return false;
  std::string text;
  if (!SlotLesen(ws.OvlSlotDatei[Deklarationen], slot1, static_cast<std::size_t>(SlotPosition(ws, Deklarationen)),
                 text))
    return Stopp(ws, 937, slot1);
  // Where a text of the table starts: at 0 and after every 0 byte.
  std::vector<char> anfang(text.size(), 0);
  for (std::size_t o = 0; o < text.size();) {
    anfang[o] = 1;
    const std::size_t ende = text.find('\0', o);
    if (ende == std::string::npos) break;
    o = ende + 1;
  }
  return VerzeichnisSortieren(ws, text, anfang, NamensverzeichnisCommon, slot3, StructureDirectoryCommon, slot4) &&
         VerzeichnisSortieren(ws, text, anfang, NamensverzeichnisUnique, slot6, StructureDirectoryUnique, slot7);
}

bool OvlPaarSchreiben(OvlArbeitsbereich& ws, const OvlPaarBeschreibung& paar) {
  if (ws.Abgebrochen) return false;
  const std::array<std::uint32_t, 10> basis = SlotBasis(ws);
  const std::string loader = LoaderTabelleBytes(paar.Loader);
  // The string table shares the common file's file type 0 with the texture blocks, and three directory blocks
  // share the unique file's file type 2 with the structure blocks: a file type of more than 250 blocks is one no
  // reader takes (ours included), so such a pair is not written.
  if (1 + ws.SlotAktuellerBlock[Texturpixel] > MaxBloeckeProSlot) return Stopp(ws, 934, paar.CommonPfad);
  if (3 + ws.SlotAktuellerBlock[StrukturdatenUnique] > MaxBloeckeProSlot) return Stopp(ws, 934, paar.UniquePfad);

  // Both files are built in memory (the slots are there already) and written together.
  std::string common;
  {
    const std::array<std::uint32_t, 9> anzahl = {1 + static_cast<std::uint32_t>(ws.SlotAktuellerBlock[Texturpixel]),
                                                 0, 2, 0,
                                                 static_cast<std::uint32_t>(ws.SlotAktuellerBlock[StrukturdatenCommon]),
                                                 0, 0, 0, 0};
    const std::vector<Blockfolge> bloecke = {{Deklarationen, 1, 1},
                                             {Texturpixel, 1, ws.SlotAktuellerBlock[Texturpixel]},
                                             {NamensverzeichnisCommon, 1, 1},
                                             {StructureDirectoryCommon, 1, 1},
                                             {StrukturdatenCommon, 1, ws.SlotAktuellerBlock[StrukturdatenCommon]}};
    if (!DateiSchreiben(ws, common, paar.CommonPfad, Kopf({}, loader, paar.Loader.size()), anzahl, bloecke,
                        Deklarationen, StrukturdatenCommon, basis))
      return false;
    if (paar.Extradaten && !ExtradatenAnhaengen(ws, common, paar.CommonPfad)) return false;
  }
  std::string unique;
  {
    const std::array<std::uint32_t, 9> anzahl = {
        0, 0, 3 + static_cast<std::uint32_t>(ws.SlotAktuellerBlock[StrukturdatenUnique]), 0, 0, 0, 0, 0, 0};
    const std::vector<Blockfolge> bloecke = {{NamensverzeichnisUnique, 1, 1},
                                             {StructureDirectoryUnique, 1, 1},
                                             {Symbolliste, 1, 1},
                                             {StrukturdatenUnique, 1, ws.SlotAktuellerBlock[StrukturdatenUnique]}};
    if (!DateiSchreiben(ws, unique, paar.UniquePfad, Kopf(paar.Referenzen, loader, paar.Loader.size()), anzahl,
                        bloecke, NamensverzeichnisUnique, StrukturdatenUnique, basis))
      return false;
    if (paar.Trailer) unique += Trailer(ws);
  }
  // A read-only target stops the pair before anything is written, so a pair is never half replaced (the
  // data-file writers leave a read-only file alone as well). Both files are complete before either is renamed
  // into place; the unique file is renamed first and the common file last, so a new common file (the one the
  // builders, installers and readers look at first) always stands beside its own unique file. An interruption
  // between the two renames leaves the old common file beside the new unique one; building again repairs it.
  std::size_t fehler = 0;
  if (plattform::DateienGemeinsamErsetzen({{paar.UniquePfad, &unique}, {paar.CommonPfad, &common}}, fehler) !=
      plattform::ERROR_SUCCESS)
    return Stopp(ws, 938, fehler == 0 ? paar.UniquePfad : paar.CommonPfad);
  return true;
}

bool OvlPaarFertigstellen(OvlArbeitsbereich& ws, const OvlPaarBeschreibung& paar) {
  return SlotDateienSchliessen(ws) && PointerAufloesung(ws) &&
         BubbleSortStrukturverzeichnis(ws, ws.OvlSlotDateiName[Deklarationen],
                                       ws.OvlSlotDateiName[NamensverzeichnisCommon],
                                       ws.OvlSlotDateiName[StructureDirectoryCommon],
                                       ws.OvlSlotDateiName[NamensverzeichnisUnique],
                                       ws.OvlSlotDateiName[StructureDirectoryUnique]) &&
         OvlPaarSchreiben(ws, paar);
}

}  // namespace ovl

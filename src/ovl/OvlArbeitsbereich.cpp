/*
 * Keeps the build's numbered slots, each an in-memory Slotpuffer divided into contiguous blocks,
 * along with the records that become relocations, pointer targets, texts and symbols. Bytes reach
 * a slot through SlotSchreiben into its open block. A field that refers elsewhere holds a
 * placeholder, its pointer number: its own slot position is kept as a relocation and its target as
 * slot and offset. Texts go once into the Deklarationen slot and are found again by content, and
 * StrukturAnlegen writes each structure's name and directory entries. ArbeitsbereichZuruecksetzen
 * must run first. Any failure calls Stopp, after which the writing functions return false at once
 * until the next reset.
 */
#include "ovl/OvlArbeitsbereich.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "ovl/OvlMeldungen.h"

namespace ovl {

namespace {

// Slots are numbered from 1. Index 0 of the per-slot arrays is reset but never written through.
bool SlotGueltig(int k) { return k >= 1 && k <= OvlSlotAnzahl; }

// Ends the build: shows the message (when there is one), closes every slot file so that the restart can delete
// them, and leaves the workspace stopped.
void Stopp(OvlArbeitsbereich& ws, int nummer, const Meldungseinsaetze& einsaetze = {}) {
  // Number 0 stops without a message; it is used for builder faults and by KapazitaetenPruefen,
  // which has already shown its own messages.
  if (nummer != 0 && ws.ui != nullptr) OvlMeldungZeigen(*ws.ui, ws.SpracheEnglisch, nummer, einsaetze);
  ws.Abgebrochen = true;
  for (int k = 1; k <= OvlSlotAnzahl; ++k) ws.OvlSlotDatei[k].Schliessen();
}

// A failing slot write is reported as 937 with the slot's path, although the slot is held in
// memory.
void SlotdateiFehler(OvlArbeitsbereich& ws, int k) { Stopp(ws, 937, {{"<Datei>", ws.OvlSlotDateiName[k]}}); }

// The tests after a pointer was made: texts (only when one was appended), the field's slot, the pointers.
// Each capacity reached shows its message; the build stops after all of them were shown.
bool KapazitaetenPruefen(OvlArbeitsbereich& ws, bool textAngehaengt, int k) {
  bool erreicht = false;
  auto melden = [&](int nummer) {
    if (ws.ui != nullptr) OvlMeldungZeigen(*ws.ui, ws.SpracheEnglisch, nummer);
    erreicht = true;
  };
  // The tests use >=, so the record that brings a count up to its capacity is kept and stops the
  // build. The text test runs only when a text was appended, so a reused text never triggers 933.
  if (textAngehaengt && ws.DeklarationAnzahl >= MaxDeklarationen) melden(933);
  if (ws.RelocationAnzahl[k] >= MaxRelocationsProSlot) melden(931);
  if (ws.PointerAnzahl >= MaxPointer) melden(932);
  if (erreicht) Stopp(ws, 0);
  return !erreicht;
}

// The vectors hold one zero entry from the reset, so a slot's n-th relocation sits at index n, the
// same as its count.
void RelocationAufnehmen(OvlArbeitsbereich& ws, int k, std::int32_t p) {
  ++ws.RelocationAnzahl[k];
  ws.RelocationPosition[k].push_back(p);
}

// Pointer n sits at index n of both target vectors, and n is the number PlatzhalterSchreiben
// writes into the field.
void PointerAufnehmen(OvlArbeitsbereich& ws, int s, std::int32_t o) {
  ++ws.PointerAnzahl;
  ws.PointerZielSlot.push_back(s);
  ws.PointerZielOffset.push_back(o);
}

// Appends the text (with its 0 byte) to the string table and enters it as text DeklarationAnzahl + 1.
bool TextAnhaengen(OvlArbeitsbereich& ws, std::string&& t) {
  const auto laenge = static_cast<std::int32_t>(t.size());
  if (!SlotSchreiben(ws, Deklarationen, t)) return false;
  const std::int32_t i = ++ws.DeklarationAnzahl;
  // Texts lie back to back from offset 0, and entry 0 is zero, so text 1 starts at 0 and each
  // later text starts at the end of the one before. After texts of 4 and 6 bytes, text 3 starts at
  // 10.
  ws.DeklarationOffset.push_back(ws.DeklarationOffset[i - 1] + ws.DeklarationLaenge[i - 1]);
  ws.DeklarationLaenge.push_back(laenge);
  // The key is copied here before t is moved away. An equal text can reach this point again only
  // through DeklarationimmerneuAnlegen.
  ws.DeklarationIndex.insert_or_assign(t, i);  // a later equal text wins
  ws.DeklarationText.push_back(std::move(t));
  return true;
}

bool Deklaration(OvlArbeitsbereich& ws, const std::string& text, int k, std::int32_t p, bool suchen) {
  if (ws.Abgebrochen) return false;
  if (!SlotGueltig(k)) {
    Stopp(ws, 0);
    return false;
  }
  // The search key includes the 0 byte, matching the keys TextAnhaengen stores.
  std::string t = text;
  t.push_back('\0');
  std::int32_t gefunden = 0;
  if (suchen) {
    const auto treffer = ws.DeklarationIndex.find(t);
    if (treffer != ws.DeklarationIndex.end()) gefunden = treffer->second;
  }
  // The relocation is recorded at p whether the text is reused or new.
  RelocationAufnehmen(ws, k, p);
  if (gefunden != 0) {
    PointerAufnehmen(ws, Deklarationen, ws.DeklarationOffset[gefunden]);
  } else {
    // The pointer takes the slot position before the text is appended, which is the new text's
    // first byte. For example, "Loop" first seen at position 40 is written as 5 bytes there, and a
    // later search for it points at offset 40 and appends nothing.
    PointerAufnehmen(ws, Deklarationen, SlotPosition(ws, Deklarationen));
    if (!TextAnhaengen(ws, std::move(t))) return false;
  }
  return KapazitaetenPruefen(ws, gefunden == 0, k);
}

// Little-endian, byte by byte, whatever the host's order.
bool WortSchreiben(OvlArbeitsbereich& ws, int k, std::uint32_t wert, std::size_t n) {
  unsigned char bytes[4];
  // n is at most 4, and the lower bytes come first.
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(wert >> (8 * i));
  return SlotSchreiben(ws, k, bytes, n);
}

}  // namespace

// The path is ignored. Writing mode empties the buffer and marks it created, and reading or
// appending a buffer never opened for writing fails. Appending starts at the end and every other
// mode starts at 0. The content survives a reopen.
bool Slotpuffer::Oeffnen(const std::string&, plattform::BinaerDatei::Modus modus) {
  using Modus = plattform::BinaerDatei::Modus;
  if (modus == Modus::Schreiben) {
    inhalt_.clear();
    angelegt_ = true;
  }
  if (!angelegt_) return false;
  position_ = modus == Modus::Anhaengen ? inhalt_.size() : 0;
  offen_ = true;
  return true;
}

std::size_t Slotpuffer::Lesen(void* ziel, std::size_t n) {
  // A read near the end returns fewer bytes than asked for, or 0, so callers compare the count.
  if (!offen_ || position_ >= inhalt_.size()) return 0;
  const std::size_t anzahl = std::min(n, inhalt_.size() - position_);
  std::memcpy(ziel, inhalt_.data() + position_, anzahl);
  position_ += anzahl;
  return anzahl;
}

bool Slotpuffer::Schreiben(const void* quelle, std::size_t n) {
  if (!offen_) return false;
  if (n == 0) return true;
  // A write inside the content overwrites in place, and only a write past the end grows it;
  // SymbolAnzahlEintragen depends on the overwrite.
  if (inhalt_.size() < position_ + n) inhalt_.resize(position_ + n);
  std::memcpy(inhalt_.data() + position_, quelle, n);
  position_ += n;
  return true;
}

bool Slotpuffer::Setzen(std::uint64_t position) {
  // The position may be set to the end but not beyond it.
  if (!offen_ || position > inhalt_.size()) return false;
  position_ = static_cast<std::size_t>(position);
  return true;
}

// For tempOrdner "T" and k = 3 this gives "T\_TempOVLFile3.ovl". Slotpuffer::Oeffnen ignores the
// name, and SlotdateiFehler shows it.
std::string OvlSlotDateiPfad(const std::string& tempOrdner, int k) {
  return tempOrdner + "\\_TempOVLFile" + std::to_string(k) + ".ovl";
}

bool ArbeitsbereichZuruecksetzen(OvlArbeitsbereich& ws, const shell::Programmoptionen& opt, plattform::Ui& ui) {
  // Every buffer is closed before it is reopened for writing below, which also empties it.
  for (auto& datei : ws.OvlSlotDatei) datei.Schliessen();
  ws.ui = &ui;
  ws.SpracheEnglisch = opt.SpracheEnglisch;
  ws.AddOns = opt.AddOns;
  ws.TempOrdner = opt.TempOrdner;
  ws.Abgebrochen = false;

  // Every slot starts with block 0 as current, meaning no open block, and SlotSchreiben refuses
  // such a slot until BlockOeffnen has run.
  for (int k = 0; k <= OvlSlotAnzahl; ++k) {
    ws.OvlSlotDateiName[k] = k == 0 ? std::string() : OvlSlotDateiPfad(opt.TempOrdner, k);
    ws.SlotAktuellerBlock[k] = 0;
    ws.SlotBlockStart[k].fill(0);
    ws.SlotBlockLaenge[k].fill(0);
    ws.RelocationAnzahl[k] = 0;
    ws.RelocationPosition[k].assign(1, 0);
  }
  // These six slots start with block 1 open at offset 0, so they can be written at once.
  for (int k : {Deklarationen, NamensverzeichnisCommon, StructureDirectoryCommon, NamensverzeichnisUnique,
                StructureDirectoryUnique, Symbolliste})
    ws.SlotAktuellerBlock[k] = 1;

  ws.PointerAnzahl = 0;
  // Entry 0 of the pointer and text vectors fills index 0, so the counts double as indices.
  ws.PointerZielSlot.assign(1, 0);
  ws.PointerZielOffset.assign(1, 0);
  ws.SymbolPlatzhalter = 0;
  ws.SymbolAnzahl = 0;
  ws.AktuellerNamensEintrag = 0;
  ws.AktuellerVerzeichnisEintrag = 0;

  ws.DeklarationAnzahl = 0;
  ws.DeklarationText.assign(1, std::string());
  ws.DeklarationLaenge.assign(1, 0);
  ws.DeklarationOffset.assign(1, 0);
  ws.DeklarationIndex.clear();

  // The slots live in memory, but the build's other working files (the help file, the icon's data) go into the
  // temp folder: without it the build stops here, as it did when the slots were files.
  if (!plattform::OrdnerExistiert(opt.TempOrdner)) {
    // Message 937 then names slot 1's path.
    SlotdateiFehler(ws, 1);
    return false;
  }
  for (int k = 1; k <= OvlSlotAnzahl; ++k) {
    if (!ws.OvlSlotDatei[k].Oeffnen(ws.OvlSlotDateiName[k], plattform::BinaerDatei::Modus::Schreiben)) {
      SlotdateiFehler(ws, k);
      return false;
    }
  }
  return true;
}

// Tries to close every slot, index 0 included, and gives false if any close failed.
bool ArbeitsbereichSchliessen(OvlArbeitsbereich& ws) {
  bool ok = true;
  for (auto& datei : ws.OvlSlotDatei)
    if (!datei.Schliessen()) ok = false;
  return ok;
}

// Blocks are contiguous, so the end of the current block is the slot's byte count. An invalid
// slot, or one with no open block, gives 0.
std::int32_t SlotPosition(const OvlArbeitsbereich& ws, int k) {
  if (!SlotGueltig(k)) return 0;
  const std::int32_t b = ws.SlotAktuellerBlock[k];
  return ws.SlotBlockStart[k][b] + ws.SlotBlockLaenge[k][b];
}

bool BlockOeffnen(OvlArbeitsbereich& ws, int k) {
  if (ws.Abgebrochen) return false;
  if (!SlotGueltig(k)) {
    Stopp(ws, 0);
    return false;
  }
  const std::int32_t b = ws.SlotAktuellerBlock[k];
  // No block may follow block MaxBloeckeProSlot, so the build stops with 934.
  if (b >= MaxBloeckeProSlot) {
    Stopp(ws, 934);
    return false;
  }
  // The new block starts empty where the current one ends: block 2 at 100 with 40 bytes gives
  // block 3 at 140. The old block's start and length are kept for Datenin1000erSchrittenkopieren.
  ws.SlotBlockStart[k][b + 1] = ws.SlotBlockStart[k][b] + ws.SlotBlockLaenge[k][b];
  ws.SlotBlockLaenge[k][b + 1] = 0;
  ws.SlotAktuellerBlock[k] = b + 1;
  return true;
}

bool SlotSchreiben(OvlArbeitsbereich& ws, int k, const void* daten, std::size_t n) {
  if (ws.Abgebrochen) return false;
  // Writing into a slot without an open block is a fault of the builder; it stops the build like a fault of
  // the slot file rather than counting bytes nowhere.
  if (!SlotGueltig(k) || ws.SlotAktuellerBlock[k] == 0) {
    Stopp(ws, 0);
    return false;
  }
  const std::int32_t b = ws.SlotAktuellerBlock[k];
  // Slot positions are 32-bit, so a write that would carry the slot past 2147483647 bytes stops
  // the build with 937 before any byte is written.
  const std::int64_t neu = static_cast<std::int64_t>(SlotPosition(ws, k)) + static_cast<std::int64_t>(n);
  if (neu > std::numeric_limits<std::int32_t>::max() || !ws.OvlSlotDatei[k].Schreiben(daten, n)) {
    SlotdateiFehler(ws, k);
    return false;
  }
  // The current block's length grows only after the buffer has taken the bytes.
  ws.SlotBlockLaenge[k][b] += static_cast<std::int32_t>(n);
  return true;
}

bool SlotSchreiben(OvlArbeitsbereich& ws, int k, const std::string& bytes) {
  return SlotSchreiben(ws, k, bytes.data(), bytes.size());
}

bool SlotU8Schreiben(OvlArbeitsbereich& ws, int k, std::uint8_t wert) { return WortSchreiben(ws, k, wert, 1); }
bool SlotU16Schreiben(OvlArbeitsbereich& ws, int k, std::uint16_t wert) { return WortSchreiben(ws, k, wert, 2); }
bool SlotU32Schreiben(OvlArbeitsbereich& ws, int k, std::uint32_t wert) { return WortSchreiben(ws, k, wert, 4); }
bool SlotI32Schreiben(OvlArbeitsbereich& ws, int k, std::int32_t wert) {
  return WortSchreiben(ws, k, static_cast<std::uint32_t>(wert), 4);
}
bool SlotF32Schreiben(OvlArbeitsbereich& ws, int k, float wert) {
  return WortSchreiben(ws, k, std::bit_cast<std::uint32_t>(wert), 4);
}

// The placeholder is the number of the pointer just made, so the pointer must be recorded before
// this word is written.
bool PlatzhalterSchreiben(OvlArbeitsbereich& ws, int k) {
  return SlotU32Schreiben(ws, k, static_cast<std::uint32_t>(ws.PointerAnzahl));
}

// Writes whatever SymbolPlatzhalter holds; the reset sets it to 0.
bool SymbolPlatzhalterSchreiben(OvlArbeitsbereich& ws, int k) {
  return SlotU32Schreiben(ws, k, static_cast<std::uint32_t>(ws.SymbolPlatzhalter));
}

// Reuses the offset of an equal text when one was stored; DeklarationimmerneuAnlegen below always
// appends a new copy.
bool DeklarationAnlegen(OvlArbeitsbereich& ws, const std::string& text, int k, std::int32_t p) {
  return Deklaration(ws, text, k, p, true);
}

bool DeklarationimmerneuAnlegen(OvlArbeitsbereich& ws, const std::string& text, int k, std::int32_t p) {
  return Deklaration(ws, text, k, p, false);
}

bool PointerAnlegen(OvlArbeitsbereich& ws, int s, std::int32_t o, int k, std::int32_t p) {
  if (ws.Abgebrochen) return false;
  if (!SlotGueltig(s) || !SlotGueltig(k)) {
    Stopp(ws, 0);
    return false;
  }
  RelocationAufnehmen(ws, k, p);
  PointerAufnehmen(ws, s, o);
  return KapazitaetenPruefen(ws, false, k);
}

// Writes one 12-byte entry at the list's end q: at q a pointer to (s, o), at q + 4 the structure
// name's text, and at q + 8 a pointer to the current unique directory entry. Each placeholder is
// written right after its record is made. The q + 8 pointer uses AktuellerVerzeichnisEintrag, so
// this must follow StrukturAnlegen for its structure.
bool SymbolAnlegen(OvlArbeitsbereich& ws, const std::string& strukturname, int s, std::int32_t o) {
  if (ws.Abgebrochen) return false;
  const std::int32_t q = SlotPosition(ws, Symbolliste);
  if (!PointerAnlegen(ws, s, o, Symbolliste, q) || !PlatzhalterSchreiben(ws, Symbolliste)) return false;
  if (!DeklarationAnlegen(ws, strukturname, Symbolliste, q + 4) || !PlatzhalterSchreiben(ws, Symbolliste))
    return false;
  if (!PointerAnlegen(ws, StructureDirectoryUnique, ws.AktuellerVerzeichnisEintrag, Symbolliste, q + 8) ||
      !PlatzhalterSchreiben(ws, Symbolliste))
    return false;
  // The count is per structure: StrukturAnlegen resets it, and SymbolAnzahlEintragen writes it.
  ++ws.SymbolAnzahl;
  return true;
}

bool SymbolAnzahlEintragen(OvlArbeitsbereich& ws, int verzeichnisSlot) {
  if (ws.Abgebrochen) return false;
  const std::int32_t ende = SlotPosition(ws, verzeichnisSlot);
  // The slot's last word is overwritten, so the directory entry must still be the last thing
  // written there; StrukturAnlegen ends each entry with that zero word.
  if (!SlotGueltig(verzeichnisSlot) || ende < 4) {
    Stopp(ws, 0);
    return false;
  }
  Slotpuffer& datei = ws.OvlSlotDatei[verzeichnisSlot];
  const auto anzahl = static_cast<std::uint32_t>(ws.SymbolAnzahl);
  const unsigned char bytes[4] = {static_cast<unsigned char>(anzahl), static_cast<unsigned char>(anzahl >> 8),
                                  static_cast<unsigned char>(anzahl >> 16), static_cast<unsigned char>(anzahl >> 24)};
  // The bytes go straight into the buffer and the position returns to the end, so no block length
  // changes: a word is replaced, not added.
  if (!datei.Setzen(static_cast<std::uint64_t>(ende - 4)) || !datei.Schreiben(bytes, 4) ||
      !datei.Setzen(static_cast<std::uint64_t>(ende))) {
    SlotdateiFehler(ws, verzeichnisSlot);
    return false;
  }
  return true;
}

// The relocation is the field's own position, taken before its placeholder is written there; the
// same holds for the three functions below.
bool DeklarationFeldAnlegen(OvlArbeitsbereich& ws, const std::string& text, int k) {
  return DeklarationAnlegen(ws, text, k, SlotPosition(ws, k)) && PlatzhalterSchreiben(ws, k);
}

bool DeklarationimmerneuFeldAnlegen(OvlArbeitsbereich& ws, const std::string& text, int k) {
  return DeklarationimmerneuAnlegen(ws, text, k, SlotPosition(ws, k)) && PlatzhalterSchreiben(ws, k);
}

bool PointerFeldAnlegen(OvlArbeitsbereich& ws, int s, std::int32_t o, int k) {
  return PointerAnlegen(ws, s, o, k, SlotPosition(ws, k)) && PlatzhalterSchreiben(ws, k);
}

// The symbol points at this field in slot k, and the field itself then holds SymbolPlatzhalter.
bool SymbolFeldAnlegen(OvlArbeitsbereich& ws, const std::string& strukturname, int k) {
  return SymbolAnlegen(ws, strukturname, k, SlotPosition(ws, k)) && SymbolPlatzhalterSchreiben(ws, k);
}

// Registers a structure in its file's name and directory slots and returns where its data starts.
// The directory entry is five words: loader index, pointer to the data, extradatenFlag, pointer to
// the name entry (or 0 without a name), and a closing 0 that SymbolAnzahlEintragen later
// overwrites. The name entry is three words: the name's text, a pointer to the data, and 1.
bool StrukturAnlegen(OvlArbeitsbereich& ws, OvlDatei datei, std::uint32_t loaderIndex,
                     const std::optional<std::string>& name, std::uint32_t extradatenFlag, bool neuerBlock,
                     std::int32_t& datenStart) {
  const bool unique = datei == OvlDatei::Unique;
  const int datenSlot = unique ? StrukturdatenUnique : StrukturdatenCommon;
  const int namensSlot = unique ? NamensverzeichnisUnique : NamensverzeichnisCommon;
  const int verzeichnisSlot = unique ? StructureDirectoryUnique : StructureDirectoryCommon;
  // datenStart stays 0 when the build has already stopped or no block could be opened.
  datenStart = 0;
  if (ws.Abgebrochen) return false;
  if (neuerBlock && !BlockOeffnen(ws, datenSlot)) return false;
  datenStart = SlotPosition(ws, datenSlot);

  if (name) {
    // The name entry's position is kept so that the directory entry can point at it. It is left
    // unchanged when there is no name.
    ws.AktuellerNamensEintrag = SlotPosition(ws, namensSlot);
    if (!DeklarationFeldAnlegen(ws, *name, namensSlot) || !PointerFeldAnlegen(ws, datenSlot, datenStart, namensSlot) ||
        !SlotU32Schreiben(ws, namensSlot, 1))
      return false;
  }

  ws.AktuellerVerzeichnisEintrag = SlotPosition(ws, verzeichnisSlot);
  if (!SlotU32Schreiben(ws, verzeichnisSlot, loaderIndex) ||
      !PointerFeldAnlegen(ws, datenSlot, datenStart, verzeichnisSlot) ||
      !SlotU32Schreiben(ws, verzeichnisSlot, extradatenFlag))
    return false;
  const bool namensZeiger = name ? PointerFeldAnlegen(ws, namensSlot, ws.AktuellerNamensEintrag, verzeichnisSlot)
                                 : SlotU32Schreiben(ws, verzeichnisSlot, 0);
  if (!namensZeiger || !SlotU32Schreiben(ws, verzeichnisSlot, 0)) return false;
  // Symbols named from here on count for this structure.
  ws.SymbolAnzahl = 0;
  return true;
}

// Appends block b of slot k, from its recorded start for its recorded length, to `ausgabe`.
// Reopening for reading keeps the content and starts at 0, so Setzen moves to the block start. A
// 2500-byte block is copied as 1000, 1000 and 500. A short read stops the build with 937 naming
// `pfad`, and the slot is closed at the end.
bool Datenin1000erSchrittenkopieren(OvlArbeitsbereich& ws, int k, int b, const std::string& pfad,
                                    std::string& ausgabe) {
  if (ws.Abgebrochen) return false;
  if (!SlotGueltig(k) || b < 0 || b > MaxBloeckeProSlot) {
    Stopp(ws, 0);
    return false;
  }
  Slotpuffer& slot = ws.OvlSlotDatei[k];
  if (!slot.Oeffnen(pfad, plattform::BinaerDatei::Modus::Lesen) ||
      !slot.Setzen(static_cast<std::uint64_t>(ws.SlotBlockStart[k][b]))) {
    Stopp(ws, 937, {{"<Datei>", pfad}});
    return false;
  }
  unsigned char puffer[1000];
  std::int64_t rest = ws.SlotBlockLaenge[k][b];
  while (rest > 0) {
    const std::size_t schritt = static_cast<std::size_t>(std::min<std::int64_t>(rest, sizeof puffer));
    if (slot.Lesen(puffer, schritt) != schritt) {
      Stopp(ws, 937, {{"<Datei>", pfad}});
      return false;
    }
    ausgabe.append(reinterpret_cast<const char*>(puffer), schritt);
    rest -= static_cast<std::int64_t>(schritt);
  }
  slot.Schliessen();
  return true;
}

// Keeps the low 16 bits, low byte first: -1 gives two 0xFF bytes, and 65536 gives two zero bytes.
std::string ShortIntToStr(std::int32_t wert) {
  const auto w = static_cast<std::uint32_t>(wert);
  return {static_cast<char>(w & 0xFF), static_cast<char>((w >> 8) & 0xFF)};
}

// Four bytes, low byte first: 2096 (0x830) gives 0x30, 0x08, 0, 0.
std::string LongIntToStr(std::int32_t wert) {
  const auto w = static_cast<std::uint32_t>(wert);
  return {static_cast<char>(w & 0xFF), static_cast<char>((w >> 8) & 0xFF), static_cast<char>((w >> 16) & 0xFF),
          static_cast<char>((w >> 24) & 0xFF)};
}

// Each byte of the text is copied as it is and followed by a 0 byte, and one more 0 byte ends the
// result: "Ab" gives A, 0, b, 0, 0, five bytes.
std::string StringToguitxt(const std::string& text) {
  std::string ergebnis;
  ergebnis.reserve(text.size() * 2 + 1);
  for (char c : text) {
    ergebnis.push_back(c);
    ergebnis.push_back('\0');
  }
  ergebnis.push_back('\0');
  return ergebnis;
}

}  // namespace ovl

/*
 * Builds the byte image of a structure in memory and records beside it one action for each field
 * that needs a workspace primitive. StrukturbildSchreiben later replays those actions against a
 * slot in the order they were added. The writers append little-endian words, so each action's
 * offset is a byte offset into bytes_. Every field action reserves four zero bytes for a
 * placeholder that the replay writes over. An Abbruch mark reserves no bytes and ends the replay.
 */
#include "ovl/BahnStrukturbild.h"

#include "ovl/OvlArbeitsbereich.h"

#include <bit>
#include <utility>

namespace ovl {

// Lowest byte first: 0x11223344 appends 44 33 22 11.
void Strukturbild::U32(std::uint32_t wert) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

void Strukturbild::U16(std::uint16_t wert) {
  bytes_.push_back(static_cast<char>(wert & 0xFF));
  bytes_.push_back(static_cast<char>(wert >> 8));
}

// Writes the float's bit pattern, not a converted integer: 1.0f appends 00 00 80 3F.
void Strukturbild::F32(float wert) { U32(std::bit_cast<std::uint32_t>(wert)); }

// The offset is taken before the four zero bytes are appended, so it names the field's first byte.
void Strukturbild::Feld(Feldaktion aktion) {
  aktion.offset = Groesse();
  aktionen_.push_back(std::move(aktion));
  U32(0);
}

void Strukturbild::Zeiger(int zielSlot, std::int32_t zielOffset) {
  Feldaktion a;
  a.art = Feldaktion::Art::Zeiger;
  a.zielSlot = zielSlot;
  a.zielOffset = zielOffset;
  Feld(std::move(a));
}

void Strukturbild::Text(const std::string& text) {
  Feldaktion a;
  a.art = Feldaktion::Art::Text;
  a.text = text;
  Feld(std::move(a));
}

void Strukturbild::GuiText(const std::string& text) {
  Feldaktion a;
  a.art = Feldaktion::Art::GuiText;
  a.text = text;
  Feld(std::move(a));
}

void Strukturbild::Symbol(const std::string& strukturname) {
  Feldaktion a;
  a.art = Feldaktion::Art::Symbol;
  a.text = strukturname;
  Feld(std::move(a));
}

void Strukturbild::ZeigerOderNull(bool bedingung, int zielSlot, std::int32_t zielOffset) {
  if (bedingung)
    Zeiger(zielSlot, zielOffset);
  else
    U32(0);
}

void Strukturbild::TextOderNull(bool bedingung, const std::string& text) {
  if (bedingung)
    Text(text);
  else
    U32(0);
}

void Strukturbild::SymbolOderNull(bool bedingung, const std::string& strukturname) {
  if (bedingung)
    Symbol(strukturname);
  else
    U32(0);
}

// Unlike Feld, this appends no bytes. The mark therefore sits at the current size and can share
// its offset with a following field, which is why AktionAn passes over marks.
void Strukturbild::Abbruch(int meldung) {
  Feldaktion a;
  a.art = Feldaktion::Art::Abbruch;
  a.offset = Groesse();
  a.meldung = meldung;
  aktionen_.push_back(std::move(a));
}

// A word that would run past the end reads as 0 instead of failing. The bytes are gathered from
// the highest down, so the first byte ends up least significant.
std::uint32_t Strukturbild::U32An(std::uint32_t offset) const {
  if (static_cast<std::size_t>(offset) + 4 > bytes_.size()) return 0;
  std::uint32_t wert = 0;
  for (int i = 3; i >= 0; --i) wert = (wert << 8) | static_cast<unsigned char>(bytes_[offset + static_cast<std::uint32_t>(i)]);
  return wert;
}

float Strukturbild::F32An(std::uint32_t offset) const { return std::bit_cast<float>(U32An(offset)); }

const Feldaktion* Strukturbild::AktionAn(std::uint32_t offset) const {
  for (const Feldaktion& a : aktionen_)
    if (a.offset == offset && a.art != Feldaktion::Art::Abbruch) return &a;
  return nullptr;
}

// Works on a copy of the bytes. The slot position is read once beforehand, so each field's
// position is that start plus the field's offset in the picture.
int StrukturbildSchreiben(OvlArbeitsbereich& ws, int k, const Strukturbild& bild) {
  if (ws.Abgebrochen) return -1;
  const std::int32_t anfang = SlotPosition(ws, k);
  std::string bytes = bild.Daten();
  for (const Feldaktion& a : bild.Aktionen()) {
    const std::int32_t position = anfang + static_cast<std::int32_t>(a.offset);
    bool weiter = true;
    switch (a.art) {
      // Primitives already run for earlier fields stay done; the slot receives none of the
      // picture's bytes.
      case Feldaktion::Art::Abbruch:
        return a.meldung;
      case Feldaktion::Art::Zeiger:
        weiter = PointerAnlegen(ws, a.zielSlot, a.zielOffset, k, position);
        break;
      case Feldaktion::Art::Text:
        weiter = DeklarationAnlegen(ws, a.text, k, position);
        break;
      case Feldaktion::Art::GuiText:
        weiter = DeklarationimmerneuAnlegen(ws, StringToguitxt(a.text), k, position);
        break;
      case Feldaktion::Art::Symbol:
        weiter = SymbolAnlegen(ws, a.text, k, position);
        break;
    }
    if (!weiter) return -1;
    // A symbol's field keeps SymbolPlatzhalter (0); a pointer's field holds its number until the fix-up.
    const std::uint32_t platzhalter =
        a.art == Feldaktion::Art::Symbol ? static_cast<std::uint32_t>(ws.SymbolPlatzhalter)
                                         : static_cast<std::uint32_t>(ws.PointerAnzahl);
    for (int i = 0; i < 4; ++i) bytes[a.offset + static_cast<std::uint32_t>(i)] = static_cast<char>((platzhalter >> (8 * i)) & 0xFF);
  }
  // Only here is the patched copy appended to slot k. A failed append returns -1, the same as a
  // stopped workspace.
  return SlotSchreiben(ws, k, bytes) ? 0 : -1;
}

}  // namespace ovl

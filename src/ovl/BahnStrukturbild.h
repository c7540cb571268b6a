#pragma once
// The bytes of one structure (or of a run of lists) as the ride builder lays them out, together with the
// fields that need a writer primitive: pointers, texts and symbol references, in the order in which their
// fields come. The layouts are built from plain inputs and can be checked field by field without a workspace;
// writing a picture into a slot calls the primitives in field order and puts each placeholder into its field.
#include <cstdint>
#include <string>
#include <vector>

namespace ovl {

struct Feldaktion {
  enum class Art {
    Zeiger,   // PointerAnlegen(zielSlot, zielOffset)
    Text,     // DeklarationAnlegen(text)
    GuiText,  // DeklarationimmerneuAnlegen(StringToguitxt(text))
    Symbol,   // SymbolAnlegen(text) for this field; the field stays 0
    Abbruch,  // the build stops here with message `meldung`
  };
  Art art = Art::Zeiger;
  std::uint32_t offset = 0;  // of the field inside the picture
  int zielSlot = 0;
  std::int32_t zielOffset = 0;
  std::string text;
  int meldung = 0;
};

class Strukturbild {
 public:
  void U32(std::uint32_t wert);
  void I32(std::int32_t wert) { U32(static_cast<std::uint32_t>(wert)); }
  void F32(float wert);
  void U16(std::uint16_t wert);
  void Bytes(const std::string& bytes) { bytes_ += bytes; }
  void Nullbytes(std::size_t anzahl) { bytes_.append(anzahl, '\0'); }

  void Zeiger(int zielSlot, std::int32_t zielOffset);
  void Text(const std::string& text);
  void GuiText(const std::string& text);
  void Symbol(const std::string& strukturname);
  // The conditional forms write a plain 0 without a primitive when the condition fails.
  void ZeigerOderNull(bool bedingung, int zielSlot, std::int32_t zielOffset);
  void TextOderNull(bool bedingung, const std::string& text);
  void SymbolOderNull(bool bedingung, const std::string& strukturname);
  // Marks the place where the build stops; nothing after it is written.
  void Abbruch(int meldung);

  std::uint32_t Groesse() const { return static_cast<std::uint32_t>(bytes_.size()); }
  const std::string& Daten() const { return bytes_; }
  const std::vector<Feldaktion>& Aktionen() const { return aktionen_; }
  bool Abgebrochen() const { return !aktionen_.empty() && aktionen_.back().art == Feldaktion::Art::Abbruch; }

  // Reading back, for checks: the little-endian word at an offset and the action of a field (nullptr: a
  // plain field).
  std::uint32_t U32An(std::uint32_t offset) const;
  float F32An(std::uint32_t offset) const;
  const Feldaktion* AktionAn(std::uint32_t offset) const;

 private:
  void Feld(Feldaktion aktion);
  std::string bytes_;
  std::vector<Feldaktion> aktionen_;
};

struct OvlArbeitsbereich;

// Writes the picture at the current end of slot k: calls the primitive of every field in field order (texts,
// pointers and symbols at the field's slot position), puts each pointer's placeholder into its field, then
// appends the bytes and counts them in the slot's current block. Returns 0 when written, the message number of
// an Abbruch mark (nothing written then), or -1 when the workspace stopped (its message is shown).
int StrukturbildSchreiben(OvlArbeitsbereich& ws, int k, const Strukturbild& bild);

}  // namespace ovl

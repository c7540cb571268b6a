/*
 * Provides the shared setup for the takeover tests: little-endian byte strings, a help file image
 * whose string table comes before its data, descriptions of expected fields, and an environment
 * that turns the image into model tables and a reset workspace. A test fills bild and calls Name
 * and Symbol first, then Kontext, which copies the image, so later changes to bild are not seen.
 * The pass under test then writes the slot files. Slot closes the workspace on its first call and
 * caches slots 1 to 9, so all checks read that frozen state. Pruefen decodes each expected field
 * against the workspace's pointer, relocation and declaration tables and the Symbol list.
 */
#include "UebernahmeTesthilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "ovl/OvlLeser.h"
#include "support/OvlTestpaar.h"

namespace testhilfe {

std::string W(std::initializer_list<std::uint32_t> woerter) {
  std::string s;
  for (std::uint32_t w : woerter) s += Le32(w);
  return s;
}

std::string F(std::initializer_list<float> werte) {
  std::string s;
  for (float f : werte) s += LeF32(f);
  return s;
}

// Each string is stored NUL-terminated at the current end, and tabelle_ moves to the new end, so
// the table covers every string. For example, "Curve45:svd" at 0 ends at 12 and makes the table 12
// bytes. A string added after Daten would land inside the data, hence the expectation.
std::uint32_t Hilfsbild::String(const std::string& text) {
  EXPECT_FALSE(daten_) << "strings come before the data";
  const std::uint32_t adresse = Ende();
  bytes_ += text;
  bytes_ += '\0';
  tabelle_ = Ende();
  return adresse;
}

// Once data is added, daten_ makes any later String call fail its expectation. The returned offset
// is the pair address a model record uses to refer to these bytes.
std::uint32_t Hilfsbild::Daten(const std::string& bytes) {
  daten_ = true;
  const std::uint32_t adresse = Ende();
  bytes_ += bytes;
  return adresse;
}

Feld Wert(std::uint32_t wert) { return Feld{Feld::Art::Wert, wert, 0, 0, {}}; }
Feld Fl(float wert) { return Wert(std::bit_cast<std::uint32_t>(wert)); }
Feld Zeiger(int slot, std::int32_t ziel) { return Feld{Feld::Art::Zeiger, 0, slot, ziel, {}}; }
Feld Dekl(const std::string& text) { return Feld{Feld::Art::Deklaration, 0, 1, 0, text}; }
Feld Sym(const std::string& name) { return Feld{Feld::Art::Symbol, 0, 0, 0, name}; }

std::vector<Feld> Felder(std::initializer_list<std::vector<Feld>> teile) {
  std::vector<Feld> alle;
  for (const auto& teil : teile) alle.insert(alle.end(), teil.begin(), teil.end());
  return alle;
}

Uebernahmeumgebung::Uebernahmeumgebung() { opt.TempOrdner = temp_.text(); }

Uebernahmeumgebung::~Uebernahmeumgebung() { ovl::ArbeitsbereichSchliessen(ws); }

void Uebernahmeumgebung::Name(const std::string& name, std::uint32_t adresse) {
  modell.Namensliste.push_back({texte_.emplace_back(name), adresse});
}

void Uebernahmeumgebung::Symbol(std::uint32_t feld, const std::string& name) {
  modell.Symbolliste.push_back({feld, texte_.emplace_back(name)});
  // The recorded index is that of the entry just pushed, keyed by the field's pair address in the
  // model.
  modell.SymbolIndex.emplace(feld, modell.Symbolliste.size() - 1);
}

modell::ModellKontext& Uebernahmeumgebung::Kontext() {
  // The error messages that the tests compare against quote this model name.
  modell.Modellname = "Curve45";
  modell.HilfsdateiPfad = ovl::OvlHilfsdateiPfad(opt.TempOrdner);
  modell.Hilfsdaten = bild.Bytes();
  modell.Hilfsdateigroesse = bild.Ende();
  // Block 0 is given as one entry with the string table's size and 0, matching an image whose
  // strings run from address 0.
  modell.Common.Bloecke[0] = {ovl::OvlBlockEintrag{bild.Stringtabellengroesse(), 0}};
  const ovl::OvlLeseStatus status = ovl::OvlStringtabelleLesen(modell.HilfsdateiPfad, modell.Hilfsdaten, modell.Common,
                                                               modell.Deklarationen);
  EXPECT_TRUE(status.Ok());
  // A failure in reading or resetting is only recorded by the expectation; the context is still
  // built.
  EXPECT_TRUE(ovl::ArbeitsbereichZuruecksetzen(ws, opt, ui));
  bau.ModellGelesen(modell.Hilfsdateigroesse);
  // The context refers to ws, ui, grenzen, modell and bau, so it is valid only as long as this
  // environment lives. A second call rebuilds it in place.
  kontext_.emplace(modell::ModellKontext{ws, ui, opt.SpracheEnglisch, grenzen, modell, 0, bau});
  return *kontext_;
}

std::string Uebernahmeumgebung::Slot(int k) {
  // The slot files are read only after the workspace is closed. Caching them means every later
  // call, including those inside Pruefen, sees the same bytes, and writes after the first call are
  // not seen.
  if (!geschlossen_) {
    ovl::ArbeitsbereichSchliessen(ws);
    for (int s = 1; s <= 9; ++s) slots_[s] = ws.OvlSlotDatei[static_cast<std::size_t>(s)].Inhalt();
    geschlossen_ = true;
  }
  return slots_[k];
}

std::string Uebernahmeumgebung::Bytes(int k, std::int32_t anfang, std::size_t n) {
  const std::string slot = Slot(k);
  // An offset past the end, or a negative one turned huge by the cast, gives an empty string;
  // substr itself shortens n at the end.
  if (static_cast<std::size_t>(anfang) > slot.size()) return {};
  return slot.substr(static_cast<std::size_t>(anfang), n);
}

namespace {

std::uint32_t Wort(const std::string& bytes, std::size_t p) {
  // With fewer than four bytes left, a fixed marker is returned instead of reading past the end.
  if (p + 4 > bytes.size()) return 0xDEADBEEF;
  return std::uint32_t{static_cast<unsigned char>(bytes[p])} |
         std::uint32_t{static_cast<unsigned char>(bytes[p + 1])} << 8 |
         std::uint32_t{static_cast<unsigned char>(bytes[p + 2])} << 16 |
         std::uint32_t{static_cast<unsigned char>(bytes[p + 3])} << 24;
}

bool ZeigtAuf(const ovl::OvlArbeitsbereich& ws, std::uint32_t n, int slot, std::int32_t ziel) {
  // Pointer numbers are 1-based up to PointerAnzahl, so a word of 0 or one beyond the count is
  // never taken as a pointer.
  return n >= 1 && n <= static_cast<std::uint32_t>(ws.PointerAnzahl) && ws.PointerZielSlot[n] == slot &&
         ws.PointerZielOffset[n] == ziel;
}

bool HatRelocation(const ovl::OvlArbeitsbereich& ws, int k, std::int32_t p) {
  const auto& liste = ws.RelocationPosition[k];
  // Relocation positions of slot k are held from index 1 to RelocationAnzahl[k], with the end
  // clamped to the list size. With a count of 3, indices 1 to 3 are searched.
  const auto ende = liste.begin() + std::min<std::ptrdiff_t>(ws.RelocationAnzahl[k] + 1, liste.size());
  return std::find(liste.begin() + 1, ende, p) != ende;
}

// Offset of the declared text in the string table, or -1.
std::int32_t Deklarationsoffset(const ovl::OvlArbeitsbereich& ws, const std::string& text) {
  // Declaration texts are stored with their terminating NUL, so the text is compared with one
  // appended.
  std::string mitNull = text;
  mitNull += '\0';
  for (std::int32_t i = 1; i <= ws.DeklarationAnzahl; ++i)
    if (ws.DeklarationText[i] == mitNull) return ws.DeklarationOffset[i];
  return -1;
}

}  // namespace

void Uebernahmeumgebung::Pruefen(int k, std::int32_t anfang, const std::vector<Feld>& felder,
                                 std::int32_t symbolVerzeichnis) {
  const std::string slot = Slot(k);
  const std::string symbole = Slot(ovl::Symbolliste);
  // ASSERT returns from Pruefen at once, so no field is read past the slot's end.
  ASSERT_LE(static_cast<std::size_t>(anfang) + 4 * felder.size(), slot.size()) << "slot " << k << " too short";
  for (std::size_t i = 0; i < felder.size(); ++i) {
    const Feld& f = felder[i];
    const std::int32_t p = anfang + static_cast<std::int32_t>(4 * i);
    const std::uint32_t wort = Wort(slot, static_cast<std::size_t>(p));
    SCOPED_TRACE("slot " + std::to_string(k) + " offset " + std::to_string(p));
    switch (f.art) {
      case Feld::Art::Wert:
        EXPECT_EQ(wort, f.wert);
        break;
      case Feld::Art::Zeiger:
        EXPECT_TRUE(ZeigtAuf(ws, wort, f.slot, f.ziel)) << "pointer " << wort << " expected to slot " << f.slot
                                                        << " offset " << f.ziel;
        EXPECT_TRUE(HatRelocation(ws, k, p));
        break;
      case Feld::Art::Deklaration:
        EXPECT_TRUE(ZeigtAuf(ws, wort, 1, Deklarationsoffset(ws, f.text))) << "declaration " << f.text;
        EXPECT_TRUE(HatRelocation(ws, k, p));
        break;
      case Feld::Art::Symbol: {
        // A Symbol field stays 0 in the slot and is resolved through a 12-byte record of the
        // Symbol list. Word 0 points at the field itself, word 4 at the declared name, and word 8
        // at the StructureDirectory entry.
        EXPECT_EQ(wort, 0u);
        bool gefunden = false;
        for (std::size_t s = 0; s + 12 <= symbole.size(); s += 12) {
          if (!ZeigtAuf(ws, Wort(symbole, s), k, p)) continue;
          gefunden = true;
          EXPECT_TRUE(ZeigtAuf(ws, Wort(symbole, s + 4), 1, Deklarationsoffset(ws, f.text))) << "symbol " << f.text;
          // A negative symbolVerzeichnis skips the directory check.
          if (symbolVerzeichnis >= 0) {
            EXPECT_TRUE(ZeigtAuf(ws, Wort(symbole, s + 8), ovl::StructureDirectoryUnique, symbolVerzeichnis));
          }
        }
        // Several records may point at the field; each one found is checked, and at least one is
        // required.
        EXPECT_TRUE(gefunden) << "no Symbol for the field";
        break;
      }
    }
  }
}

}  // namespace testhilfe

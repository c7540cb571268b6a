#pragma once
// The working frame of one structure's takeover: the help file opened for reading with bounded reads, the
// pointer and Symbol fields with their checks, and the stops with their messages. Used only by the takeovers.
#include <cstdint>
#include <optional>
#include <string>

#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlLeser.h"
#include "modell/ModellUebernahme.h"

namespace modell {

class UebernahmeLauf {
 public:
  explicit UebernahmeLauf(ModellKontext& k) : k(k) {}
  UebernahmeLauf(const UebernahmeLauf&) = delete;
  UebernahmeLauf& operator=(const UebernahmeLauf&) = delete;

  ModellKontext& k;

  // Opens the help file (held in memory); false only when the build has already stopped. It is closed by the
  // destructor or a stop.
  bool Oeffnen();
  void Schliessen() { datei_.Schliessen(); }
  // Bounded reads of the help file; a read past its end stops with MeldungBeschaedigt. A list to be read (Gehe) or
  // copied (Kopieren) when the build's output has passed its budget or would (Baubudget) stops with Ausgabebudget.
  bool Gehe(std::uint64_t adresse);
  bool U32(std::uint32_t& wert);
  bool Woerter(std::uint32_t* woerter, std::size_t anzahl);
  bool Lesen(void* ziel, std::size_t n);
  // `anzahl` elements of `groesse` bytes lie between the current position and the end of the help file.
  bool Vorhanden(std::uint64_t anzahl, std::uint64_t groesse);
  // Copies n bytes from the current position to the end of slot `slot`.
  bool Kopieren(int slot, std::uint64_t n);
  std::uint64_t Hilfsdateigroesse() const { return datei_.Groesse(); }
  // Whether `anzahl` records of `groesse` (not 0) bytes from `adresse` lie within the help file; nothing is read.
  bool ImModell(std::uint64_t adresse, std::uint64_t anzahl, std::uint64_t groesse) const;

  // A declaration field at the end of `slot` for the name at `adresse` of the model's string table (empty where
  // no string starts), which the model's record at `eintrag` gives: a bone's or a visual entry's name. A text
  // longer than a structure name may be (ovl::OvlStrukturnameHoechstlaenge) makes the model damaged at that record,
  // as a name entry or a Symbol naming one does (939 in the help file); no more of it than that is looked at.
  bool NameFeld(int slot, std::uint32_t adresse, std::uint64_t eintrag);

  bool W32(int slot, std::uint32_t wert) const { return ovl::SlotU32Schreiben(k.ws, slot, wert); }
  // A pointer field at the end of `slot` to (zielSlot, ziel); a target beyond what a slot can hold comes only
  // from impossible counts of the model (MeldungBeschaedigt).
  bool Zeiger(int slot, int zielSlot, std::int64_t ziel);
  // A field that the game fills: its Symbol names the structure the model's Symbolliste gives for the model's
  // field at `modellAdresse` (MeldungSymbolFehlt when it gives none).
  bool SymbolFeld(int slot, std::uint32_t modellAdresse);

  // Shows message `nummer` of the builder (<N> = the model's name, further markers given), closes the help file;
  // false.
  bool Stopp(int nummer, const ModellEinsaetze& einsaetze = {});
  // MeldungBeschaedigt at `adresse` (by default where the failed read began), in the words of `befund` (`grenze`:
  // the row a count passed); false.
  bool Beschaedigt(std::optional<std::uint64_t> adresse = std::nullopt,
                   Modellbefund befund = Modellbefund::VerweisAusserhalb, std::uint64_t grenze = 0);
  // MeldungBeschaedigt for the pointer at `adresse` that names bytes the model's takeovers copy already
  // (ModellKontext::Kopiert); false.
  bool ZweimalBenannt(std::uint64_t adresse);
  // MeldungBeschaedigt for a build whose output would pass its budget (Baubudget); false.
  bool Ausgabebudget();
  // MeldungBeschaedigt for the count at `adresse` that passes its row `grenze` of ovl/OvlGrenzen.h: in the words of
  // a bound of the takeover when what it counts lies within the model (`imModell`), else as a reference that leads
  // outside the model's data; false.
  bool UeberGrenze(std::uint64_t adresse, std::uint64_t grenze, bool imModell);
  // MeldungBeschaedigt for the count at `adresse` that takes the model's keys past the build's allowance
  // (Baubudget::KeyZugabeNehmen); false.
  bool KeyZugabe(std::uint64_t adresse);

 private:
  ovl::OvlLeseDatei datei_;
};

}  // namespace modell

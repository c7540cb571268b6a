#pragma once
// Test frame of the structure takeovers: a help file image built by hand (the pair address space of a model,
// string table first), the per-model tables made from it, a reset workspace in a temp folder, and checks of the
// slot files field by field against the documented layouts (plain words, pointers with their targets and
// relocations, declarations, Symbol fields).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "ovl/OvlArbeitsbereich.h"
#include "shell/Hauptdaten.h"
#include "support/ScriptedUi.h"
#include "support/OvlTestpaar.h"
#include "support/TempVerzeichnis.h"
#include "modell/ModellUebernahme.h"

namespace testhilfe {

// Little-endian words and floats as bytes.
std::string W(std::initializer_list<std::uint32_t> woerter);
std::string F(std::initializer_list<float> werte);

// The help file's bytes: first the strings (the model's string table from address 0), then the data.
class Hilfsbild {
 public:
  std::uint32_t String(const std::string& text);  // only before the first Daten call
  std::uint32_t Daten(const std::string& bytes);  // appended; returns its pair address
  std::uint32_t Ende() const { return static_cast<std::uint32_t>(bytes_.size()); }
  std::uint32_t Stringtabellengroesse() const { return tabelle_; }
  const std::string& Bytes() const { return bytes_; }
  void Kuerzen(std::size_t laenge) { bytes_.resize(laenge); }

 private:
  std::string bytes_;
  std::uint32_t tabelle_ = 0;
  bool daten_ = false;
};

// One expected 32-bit field of a slot.
struct Feld {
  enum class Art { Wert, Zeiger, Deklaration, Symbol } art = Art::Wert;
  std::uint32_t wert = 0;
  int slot = 0;              // pointer target slot
  std::int32_t ziel = 0;     // pointer target offset
  std::string text;          // declared text, or the structure a Symbol names
};
Feld Wert(std::uint32_t wert);
Feld Fl(float wert);
Feld Zeiger(int slot, std::int32_t ziel);
Feld Dekl(const std::string& text);
Feld Sym(const std::string& name);
// n fields of one kind, for lists.
std::vector<Feld> Felder(std::initializer_list<std::vector<Feld>> teile);

class Uebernahmeumgebung {
 public:
  Uebernahmeumgebung();
  ~Uebernahmeumgebung();

  Hilfsbild bild;
  ScriptedUi ui;
  shell::Programmoptionen opt;
  ovl::OvlArbeitsbereich ws;
  modell::ModellTabellen modell;
  modell::ModellGrenzen grenzen = modell::SchienenModellGrenzen();
  modell::Baubudget bau;  // the build the model belongs to (a build of its own)

  // A name entry and a Symbol entry naming `name`, whose text the environment keeps for the model's lists.
  void Name(const std::string& name, std::uint32_t adresse);
  void Symbol(std::uint32_t feld, const std::string& name);

  // Writes the help file, builds the tables and resets the workspace; the context refers to the members.
  modell::ModellKontext& Kontext();
  // Closes the slot files (once) and gives slot k's bytes.
  std::string Slot(int k);

  // Checks the fields from offset `anfang` of slot k; `symbolVerzeichnis` is the slot 7 offset of the
  // StructureDirectory entry each Symbol must name.
  void Pruefen(int k, std::int32_t anfang, const std::vector<Feld>& felder, std::int32_t symbolVerzeichnis = -1);
  // The bytes of slot k from `anfang`, `n` of them.
  std::string Bytes(int k, std::int32_t anfang, std::size_t n);
  std::vector<std::string> Nachrichten() const { return ui.Nachrichten(); }

 private:
  TempVerzeichnis temp_;
  std::optional<modell::ModellKontext> kontext_;
  bool geschlossen_ = false;
  std::string slots_[10];
  std::deque<std::string> texte_;  // the texts of Name and Symbol, which never move once added
};

}  // namespace testhilfe

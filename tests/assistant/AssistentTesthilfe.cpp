/*
 * Sets up the test assistant: the main window takes its language and add-on options from the
 * constructor. Its coaster read, write and build operations work on this fixture's own record and
 * workspace, and an assistant window is placed over them. File helpers return the bytes below the
 * start folder or the fixtures folder.
 */
#include "AssistentTesthilfe.h"

#include <fstream>
#include <iterator>

#include "coaster/BahnDatei.h"
#include "ovl/BahnOVLsErstellen.h"

namespace assistenttest {

Assistent::Assistent(std::int32_t sprache, std::int32_t addOns) {
  form1 = std::make_unique<shell::TForm1>(ui, [sprache, addOns](shell::TForm1& f) {
    f.Daten.Optionen.SpracheEnglisch = sprache;
    f.Daten.Optionen.AddOns = addOns;
    f.Daten.Optionen.RCT3Pfad = shell::StandardSpielordner;
  });
  shell::TForm1& f = *form1;
  // Each operation holds this and the window, so the fixture must stay at its address while the
  // window runs.
  f.Bahn.Lesen = [&f, this] { return coaster::QBVBahnDatenLesenAuslagerung(f, bahn); };
  f.Bahn.Schreiben = [&f, this] { return coaster::QBVBahnDatenSchreibenAuslagerung(f, bahn); };
  f.Bahn.Erstellen = [&f, this] { return ovl::BahnOVLsErstellenAuslagerung(f, bahn, arbeitsbereich); };
  form4 = std::make_unique<assistant::TForm4>(f, bahn, zahlen);
}

void Assistent::Oeffnen(const std::string& name, const std::string& inhalt) {
  ui.ErwarteDatei(start.Datei(name, inhalt).string());
  form4->ToolButton2.Click();
}

std::string Assistent::Inhalt(const std::string& relativ) const {
  std::ifstream ein(start.pfad() / relativ, std::ios::binary);
  // A missing file leaves the stream failed, so the range is empty and the result is "".
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::string Fixture(const std::string& relativ) {
  std::ifstream ein(std::string(VELMONTARIS_FIXTURES) + "/" + relativ, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

}  // namespace assistenttest

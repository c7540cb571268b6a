/*
 * Helpers shared by the car tests. Fixture, Kopf and Datei build file contents: Datei puts CR LF
 * after every line it appends to the header fixture. Umgebung points a main window with a scripted
 * Ui at a temp folder and calls the car reader and writer on its own record. Lesen must queue the
 * file for the open dialog before the reader runs. Gelesen, Standardwerte and Sitze build the
 * values the tests expect, and Zeilen splits written files back into lines.
 */
#include "WagenTesthilfe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cars/WagenDatei.h"

namespace wagentest {

std::string Fixture(const std::string& name) {
  // A missing fixture leaves the stream unopened, so the iterator range is empty and the result is
  // "".
  std::ifstream ein(std::string(VELMONTARIS_FIXTURES) + "/cars/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::string Kopf() { return Fixture("QBV_WagenDaten_NurKopf.txt"); }

std::string Datei(const std::vector<std::string>& zeilen) {
  std::string text = Kopf();
  // Every line gets its CR LF, the last one too. For {"A"} the text is the header followed by
  // "A\r\n".
  for (const std::string& zeile : zeilen) text += zeile + "\r\n";
  return text;
}

// A normal start: the options were read, so the read buttons are on.
Umgebung::Umgebung()
    : form(std::make_unique<shell::TForm1>(ui, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; })) {
  // The reader starts from this folder, so every file the tests place stays inside the temp
  // folder.
  form->Daten.Optionen.StartVerzeichnis = temp.text();
  gemeinsam.ReferenzPfadAnzahl = 7;
}

std::string Umgebung::Ablegen(const std::string& name, const std::string& inhalt) const {
  return temp.Datei(name, inhalt).string();
}

std::int32_t Umgebung::Lesen(const std::string& name) {
  // The scripted open dialog returns this path. Without the call the reader would get no file. The
  // reader's return code is passed back unchanged.
  ui.ErwarteDatei((temp.pfad() / name).string());
  return cars::QBVWagenDatenLesenAuslagerung(*form, wagen, gemeinsam);
}

std::int32_t Umgebung::Schreiben() { return cars::QBVWagenDatenSchreibenAuslagerung(*form, wagen); }

std::string Umgebung::Inhalt(const std::string& name) const {
  std::ifstream ein(temp.pfad() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The sign is read first, then the integer digits, then at most three decimals. For "-0.035": the
// sign is negative, the integer part is 0, then 0 + 0×0.1 + 3×0.01 + 5×0.001 is summed one step at
// a time. The result is -0.035 as those steps round.
double Gelesen(std::string_view text) {
  std::size_t p = 0;
  const bool negativ = p < text.size() && text[p] == '-';
  if (negativ) ++p;
  double wert = 0.0;
  while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
    // Each step is computed in long double and rounded back to double before the next digit. That
    // is why the result can differ from std::stod.
    wert = static_cast<double>(static_cast<long double>(wert) * 10.0L + (text[p] - '0'));
    ++p;
  }
  if (p < text.size() && text[p] == '.') {
    ++p;
    const double stellen[3] = {0.1, 0.01, 0.001};
    // Any fourth or later decimal is not read, so "1.23456" gives the same value as "1.234". The
    // first non-digit also ends the number.
    for (int i = 0; i < 3 && p < text.size() && text[p] >= '0' && text[p] <= '9'; ++i, ++p) {
      wert = static_cast<double>(static_cast<long double>(wert) +
                                 static_cast<long double>(text[p] - '0') * static_cast<long double>(stellen[i]));
    }
  }
  // The sign is applied only at the end, so "-0" gives -0.0.
  return negativ ? -wert : wert;
}

cars::WagenDaten Standardwerte(const std::string& wagenName) {
  cars::WagenDaten w;
  w.WagenName = wagenName;
  w.ZugName = "RollercoasterTrain";
  w.PrioritaetStationstyp = "";
  w.WagenanzahlproZugMin = 1;
  w.WagenanzahlproZugMax = 15;
  w.WagenanzahlproZugPreset = 3;
  w.UeberholenFlag = 0;
  w.ZugReibung = 0.04;
  w.KameraLookahead = 8.0;
  w.KameraLATiltfactor = 0.5;
  w.JetSkiUnknown = 10.0;
  w.WaterUnknownA = 2.0;
  w.WaterUnknownB = 2.0;
  w.WaterUnknownC = 0.5;
  w.WaterUnknownD = 0.5;
  w.WaterUnknownE = 0.0;
  w.WaterUnknownF = 0.0;
  // Slots 1 to 6 are filled and slot 0 is left at its default-constructed value.
  for (int p = 1; p <= 6; ++p) {
    // Only slot 1 gets a model name; the other slots stay empty.
    w.ModellnameTeilA[p] = p == 1 ? "BeispielWagenModell" : "";
    w.ModellnameTeilB[p] = "";
    w.TraegheitTeilA[p] = 500.0;
    w.TraegheitTeilB[p] = -1.0;
    w.BewegungsachsenTyp[p] = 0;
    w.BewegungsachsenStabilitaet[p] = 4.0;
    w.BewegungsachsenSchwung[p] = 0.1;
    w.BewegungsachsenAnschlag[p] = -1.0;
    w.BewegungsachsenUnknown[p] = 0.0;
    Sitze(w, p, {11});
    w.BogieTypF[p] = 4;
    w.BogieTypR[p] = 4;
    w.Seitenschwankung[p] = 0.0;
    w.Hoehenschwankung[p] = 0.0;
    // The twelve animation-number arrays are set through member pointers, each to -1 for this
    // slot.
    for (auto anim : {&cars::WagenDaten::AnimNrRestraintOpening, &cars::WagenDaten::AnimNrRestraintOpenedIdle,
                       &cars::WagenDaten::AnimNrRestraintClosing, &cars::WagenDaten::AnimNrRestraintClosedIdle,
                       &cars::WagenDaten::AnimNrDoorOpening, &cars::WagenDaten::AnimNrDoorOpenedIdle,
                       &cars::WagenDaten::AnimNrDoorClosing, &cars::WagenDaten::AnimNrDoorClosedIdle,
                       &cars::WagenDaten::AnimNrFeatureStart, &cars::WagenDaten::AnimNrFeatureLoop,
                       &cars::WagenDaten::AnimNrFeatureStop, &cars::WagenDaten::AnimNrFeatureIdle}) {
      (w.*anim)[p] = -1;
    }
  }
  return w;
}

// Seats are numbered from 1. fill(0) first clears the seats of an earlier call. For {11}: seat [1]
// = 11 and the count is 1. An empty list gives count 0.
void Sitze(cars::WagenDaten& w, int slot, std::initializer_list<std::int32_t> werte) {
  w.PeepSitzposition[slot].fill(0);
  std::size_t i = 0;
  for (std::int32_t wert : werte) w.PeepSitzposition[slot][++i] = wert;
  w.PeepSitzpositionAnzahl[slot] = static_cast<std::int32_t>(i);
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  // Each line ends at the next CR LF, and the search goes on two bytes past it. Empty text gives
  // no lines.
  for (std::size_t p; (p = text.find("\r\n", anfang)) != std::string::npos; anfang = p + 2) {
    zeilen.push_back(text.substr(anfang, p - anfang));
  }
  // Text after the last CR LF is not returned; it only fails the test through this check.
  EXPECT_EQ(anfang, text.size()) << "text after the last CR LF";
  return zeilen;
}

}  // namespace wagentest

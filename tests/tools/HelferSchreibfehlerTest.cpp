// The helper tools' output files: a file that cannot be written is named in a message, no success text follows
// and the old file stays as it was; names with a backslash from the folder listing are skipped with a note.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HelferTesthilfe.h"
#include "PatchTesthilfe.h"
#include "support/AlsBenutzer.h"
#include "support/ScriptedUi.h"
#include "tools/HelferBlender.h"
#include "tools/HelferOvlmake.h"
#include "tools/HelferScenery.h"
#include "tools/Vorschlag.h"

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<std::string>;

std::string NichtSchreibbar(const std::string& name) {
  return "Error! File 'C:\\Temp\\" + name + "' cannot be written. Stopped.";
}

const std::string Vorlage =
    "<ovl name=\"YYYY\">\r\n  <sid name=\"YYYY\" ovlpath=\"YYYY_Track\">\r\n  <splines>\r\n  </splines>\r\n"
    "  <model file=\"YYYY.modxml\"/>\r\n</ovl>\r\n";
const std::string Modell =
    "<spline name=\"A\">\r\n<position x=\"1\" y=\"2\" z=\"3\"/><controlPrev x=\"1\" y=\"2\" z=\"3\"/>"
    "<controlNext x=\"1\" y=\"2\" z=\"3\"/>\r\n</spline>\r\n<spline name=\"B\">\r\n</spline>\r\n";

// One output of a helper tool: how its inputs are laid out, the tool, the output file, and the messages shown
// before the failing write.
struct Ausgabe {
  const char* name;
  std::function<void(const helfertest::Arbeitsordner&)> vorbereiten;
  std::function<void(plattform::Ui&)> werkzeug;
  std::string datei;
  Namen vorher;
};

const std::vector<Ausgabe>& Ausgaben() {
  static const std::vector<Ausgabe> ausgaben = {
      {"Blender", [](const auto& o) { o.Datei("XX01_A.Hi.blend", "b"); }, tools::BlenderBatchErstellen,
       "_Automatic_Blender.bat", {}},
      {"ovlmake", [](const auto& o) { o.Datei("_Scenery_A.xml", "x"); }, tools::OvlmakeBatchErstellen,
       "_Automatic_ovlmake.bat", {}},
      {"Szenerie",
       [](const auto& o) {
         o.Datei("_Scenery_YYYY.xml", Vorlage);
         o.Datei("XX01_Curve.Hi.modxml", Modell);
       },
       [](plattform::Ui& ui) { tools::SzenerieDuplizieren(ui, '.'); }, "_Scenery_Curve.xml", {}},
      {"Praefix", [](const auto&) {}, [](plattform::Ui& ui) { tools::SzeneriePraefixUmbenennen(ui, "KV01"); },
       "_Scenery_A.xml", {}},
      {"Bahnvorschlag", [](const auto& o) { o.Datei("ZZ99-Straight.S0.T0.D0.common.ovl", ""); },
       tools::VorschlaegeErstellen, "QBV_BahnDaten_Suggestion.txt", {}},
      {"Schienenvorschlag", [](const auto& o) { o.Datei("ZZ99-Straight.S0.T0.D0.common.ovl", ""); },
       tools::VorschlaegeErstellen, "QBV_SchienenDaten_Suggestion.txt",
       {"Created 1 standard suggestions in 'QBV_BahnDaten.txt' successfully."}},
  };
  return ausgaben;
}

// An old output file without write permission, tried as an ordinary user: refused and named, nothing after it.
TEST(HelferSchreibfehler, SchreibgeschuetzteAusgabeWirdGemeldetUndBleibt) {
  for (const Ausgabe& a : Ausgaben()) {
    helfertest::Arbeitsordner ordner;
    a.vorbereiten(ordner);
    const std::string alt = "old XX01 contents";
    ordner.Datei(a.datei, alt);
    ordner.FuerAlleOeffnen();
    for (const auto& e : fs::directory_iterator(ordner.pfad())) fs::permissions(e.path(), fs::perms::all);
    fs::permissions(ordner.pfad() / a.datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Namen erwartet = a.vorher;
    erwartet.push_back(NichtSchreibbar(a.datei));
    const bool wieErwartet = testhilfe::AlsGewoehnlicherBenutzer([&] {
      testhilfe::ScriptedUi ui;
      a.werkzeug(ui);
      const bool gut = ui.Nachrichten() == erwartet && ordner.Inhalt(a.datei) == alt;
      if (!gut)
        for (const std::string& m : ui.Nachrichten()) std::fprintf(stderr, "%s: %s\n", a.name, m.c_str());
      return gut;
    });
    EXPECT_TRUE(wieErwartet) << a.name;
    EXPECT_EQ(ordner.Inhalt(a.datei), alt) << a.name;
  }
}

// A write cut short by the file-size limit: the old file stays whole and no success text is shown.
TEST(HelferSchreibfehler, AbgebrochenesSchreibenLaesstDieAlteDatei) {
  for (const Ausgabe& a : Ausgaben()) {
    if (std::string(a.name) == "Schienenvorschlag") continue;  // the coaster suggestion before it fails first
    helfertest::Arbeitsordner ordner;
    a.vorbereiten(ordner);
    const std::string alt = "old XX01 contents";
    ordner.Datei(a.datei, alt);
    testhilfe::ScriptedUi ui;
    {
      patchtest::Dateigroessengrenze grenze(8);
      a.werkzeug(ui);
    }
    Namen erwartet = a.vorher;
    erwartet.push_back(NichtSchreibbar(a.datei));
    EXPECT_EQ(ui.Nachrichten(), erwartet) << a.name;
    EXPECT_EQ(ordner.Inhalt(a.datei), alt) << a.name;
  }
}

// "..\evil.Hi.blend" in the working folder would be copied one level above it: skipped with a note, while the
// ordinary name next to it is handled.
TEST(HelferSchreibfehler, NamenMitBackslashWerdenUebersprungen) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("..\\evil.Hi.blend", "evil");
  ordner.Datei("XX01_A.Hi.blend", "good");
  testhilfe::ScriptedUi ui;
  tools::HiBlendDuplizieren(ui);
  EXPECT_EQ(ui.Nachrichten(),
            (Namen{"Info: Skipped file '..\\evil.Hi.blend'. Its name holds a backslash, which would name another "
                   "folder.",
                   "Duplicated 1 filenames in 'C:\\Temp\\' successfully."}));
  EXPECT_EQ(ordner.Inhalt("XX01_A.Low.blend"), "good");
  EXPECT_FALSE(fs::exists(ordner.prefix() / "drive_c" / "evil.Low.blend"));
  EXPECT_FALSE(ordner.Existiert("..\\evil.Low.blend"));
  // Names that no tool wants are passed over without a note.
  testhilfe::ScriptedUi ruhig;
  tools::OvlmakeBatchErstellen(ruhig);
  EXPECT_EQ(ruhig.Nachrichten(), Namen{"No suitable files found in 'C:\\Temp\\'. Done nothing."});
}

// A template whose first "</splines>" stands before its first "<splines>" has no spline block: refused with the
// template message before any scenery file is written.
TEST(HelferSchreibfehler, VorlageMitVertauschtenSplinesWirdAbgelehnt) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("_Scenery_YYYY.xml", "<ovl name=\"YYYY\" a=\"YYYY\">\r\n  </splines>\r\n  <sid name=\"YYYY\"/>\r\n"
                                    "  <splines>\r\n<x name=\"YYYY\"/>\r\n</ovl>\r\n");
  ordner.Datei("XX01_Curve.Hi.modxml", Modell);
  testhilfe::ScriptedUi ui;
  tools::SzenerieDuplizieren(ui, '.');
  EXPECT_EQ(ui.Nachrichten(), Namen{"Error! The file '_Scenery_YYYY.xml' contains no <splines> data. Stopped."});
  EXPECT_FALSE(ordner.Existiert("_Scenery_Curve.xml"));
  EXPECT_FALSE(tools::VorlageZerlegen("a </splines> b <splines> c").Gueltig);
  EXPECT_TRUE(tools::VorlageZerlegen("a <splines> b </splines> c").Gueltig);
}

}  // namespace

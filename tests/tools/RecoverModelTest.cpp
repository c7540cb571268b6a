// Model recovery: the number text, model texts of static and boned shapes written from hand-composed pairs and
// compared with texts typed from the format, the stops and their messages, and damaged pointers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "platform/Dateien.h"
#include "support/RecoverRekorde.h"
#include "support/RecoverTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/RecoverModel.h"
#include "tools/Tools.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::RecoverTestpaar;

TEST(FloatToStringSechs, SixDecimalsCutNeverRounded) {
  struct Fall {
    double x;
    const char* text;
  };
  const std::vector<Fall> faelle = {
      {1.5, "1.500000"},
      {-0.25, "-0.250000"},
      {1.0 / 3.0, "0.333333"},
      {2.0 / 3.0, "0.666666"},
      {static_cast<double>(0.1f), "0.100000"},
      {static_cast<double>(123.456f), "123.456001"},
      {static_cast<double>(-0.0000001f), "-0.000000"},
      {0.0, "0.000000"},
      {-0.0, "0.000000"},
      {-7.0, "-7.000000"},
      {2147483647.0, "2147483647.000000"},
      {3000000000.25, "3000000000.250000"},
      {-4294967296.0, "-4294967296.000000"},
      {static_cast<double>(1e20f), "100000002004087734272.000000"},
      {std::numeric_limits<double>::quiet_NaN(), "0.000000"},
      {-std::numeric_limits<double>::infinity(), "-0.000000"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(tools::FloatToString(f.x), f.text) << f.x;
}

const std::string Kopf =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<model xmlns=\"http://rct3.sourceforge.net/rct3xml/model\">\r\n"
    "\t<system handedness=\"right\" up=\"z\"/>\r\n";

std::string Zeilen(const std::vector<std::string>& zeilen) {
  std::string t;
  for (const std::string& z : zeilen) t += z + "\r\n";
  return t;
}

void Floats(RecoverTestpaar& paar, std::uint32_t adresse, const std::vector<float>& werte) {
  for (std::size_t i = 0; i < werte.size(); ++i) paar.F32(adresse + 4 * static_cast<std::uint32_t>(i), werte[i]);
}

// A StaticShape "Box:shs": two effect points, one mesh with two vertices and seven indices, its texture named
// by a Symbol "Wood:ftx".
std::uint32_t StaticShape(RecoverTestpaar& paar, const std::string& name = "Box:shs") {
  const std::uint32_t s = paar.Platz(56);
  const std::uint32_t meshliste = paar.Platz(4), matrizen = paar.Platz(128), namen = paar.Platz(8);
  const std::uint32_t hook = paar.Platz(8), top = paar.Platz(4);
  paar.Bytes(hook, std::string("Hook\0", 5));
  paar.Bytes(top, std::string("Top\0", 4));
  paar.U32(s + 32, 1);
  paar.U32(s + 40, meshliste);
  paar.U32(s + 44, 2);
  paar.U32(s + 48, matrizen);
  paar.U32(s + 52, namen);
  paar.U32(namen, hook);
  paar.U32(namen + 4, top);
  std::vector<float> m1;
  for (int i = 1; i <= 16; ++i) m1.push_back(static_cast<float>(i));
  Floats(paar, matrizen, m1);
  Floats(paar, matrizen + 64, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});

  const std::uint32_t p = paar.Platz(40), vertices = paar.Platz(72), indizes = paar.Platz(28);
  paar.U32(meshliste, p);
  paar.U32(p + 24, 2);
  paar.U32(p + 28, 7);
  paar.U32(p + 32, vertices);
  paar.U32(p + 36, indizes);
  Floats(paar, vertices, {1, 2, 3, 0, 0, 1});
  paar.U32(vertices + 24, 0xDEADBEEF);
  Floats(paar, vertices + 28, {0.5f, 0.25f, -1.5f, 0, 0, 0, 1, 0});
  paar.U32(vertices + 60, 0xDEADBEEF);
  Floats(paar, vertices + 64, {1, 0.1f});
  // The high 16 bits of a StaticShape index are not part of it.
  for (std::uint32_t i = 0; i < 7; ++i) paar.U32(indizes + 4 * i, std::vector<std::uint32_t>{0, 1, 0x10002, 1, 0, 1, 5}[i]);
  paar.Symbol(p + 4, "Wood:ftx");
  paar.Name(name, s);
  return s;
}

const std::string StaticText =
    Kopf + Zeilen({"\t<bone name=\"Hook\" role=\"bone\">",
                   "\t\t<matrix>",
                   "\t\t\t<row>11.000000 -9.000000 -10.000000 4.000000</row>",
                   "\t\t\t<row>-3.000000 1.000000 2.000000 8.000000</row>",
                   "\t\t\t<row>-7.000000 5.000000 6.000000 12.000000</row>",
                   "\t\t\t<row>-15.000000 13.000000 14.000000 16.000000</row>",
                   "\t\t</matrix>",
                   "\t</bone>",
                   "\t<bone name=\"Top\" role=\"bone\">",
                   "\t\t<matrix>",
                   "\t\t\t<row>1.000000 0.000000 0.000000 0.000000</row>",
                   "\t\t\t<row>0.000000 1.000000 0.000000 0.000000</row>",
                   "\t\t\t<row>0.000000 0.000000 1.000000 0.000000</row>",
                   "\t\t\t<row>0.000000 0.000000 0.000000 1.000000</row>",
                   "\t\t</matrix>",
                   "\t</bone>",
                   "\t<mesh name=\"Wood\">",
                   "\t\t<vertex>",
                   "\t\t\t<position x=\"-3.000000\" y=\"1.000000\" z=\"2.000000\"/>",
                   "\t\t\t<normal x=\"-1.000000\" y=\"0.000000\" z=\"0.000000\"/>",
                   "\t\t\t<uv u=\"0.500000\" v=\"0.250000\"/>",
                   "\t\t</vertex>",
                   "\t\t<vertex>",
                   "\t\t\t<position x=\"0.000000\" y=\"-1.500000\" z=\"0.000000\"/>",
                   "\t\t\t<normal x=\"0.000000\" y=\"0.000000\" z=\"1.000000\"/>",
                   "\t\t\t<uv u=\"1.000000\" v=\"0.100000\"/>",
                   "\t\t</vertex>",
                   "\t\t<triangle a=\"1\" b=\"0\" c=\"2\"/>",
                   "\t\t<triangle a=\"0\" b=\"1\" c=\"1\"/>",
                   "\t</mesh>",
                   "</model>"});

// A BoneShape "Figure:bsh": "Scene Root", "Arm" (parent 0) and "Hand" (parent 1, given before its parent's
// name would be known from an element); one mesh without a Symbol, one vertex, three 16-bit indices.
std::uint32_t BoneShape(RecoverTestpaar& paar, const std::string& name = "Figure:bsh", bool imCommon = false) {
  const std::uint32_t s = paar.Platz(60);
  const std::uint32_t meshliste = paar.Platz(4), bones = paar.Platz(24), matrizen = paar.Platz(192);
  paar.U32(s + 32, 1);
  paar.U32(s + 40, meshliste);
  paar.U32(s + 44, 3);
  paar.U32(s + 48, bones);
  paar.U32(s + 52, matrizen);
  paar.U32(bones, paar.Text("Scene Root"));
  paar.U32(bones + 4, 0xFFFFFFFF);
  paar.U32(bones + 8, paar.Text("Arm"));
  paar.U32(bones + 12, 0);
  paar.U32(bones + 16, paar.Text("Hand"));
  paar.U32(bones + 20, 1);
  for (std::uint32_t k = 0; k < 3; ++k)
    Floats(paar, matrizen + 64 * k, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, static_cast<float>(3 + k), 1});

  const std::uint32_t p = paar.Platz(40), vertex = paar.Platz(44), indizes = paar.Platz(8);
  paar.U32(meshliste, p);
  paar.U32(p + 24, 1);
  paar.U32(p + 28, 3);
  paar.U32(p + 32, vertex);
  paar.U32(p + 36, indizes);
  Floats(paar, vertex, {1, 2, 3, 0, 0, -1});
  paar.U32(vertex + 24, 0x11111111);
  paar.U32(vertex + 28, 0x22222222);
  paar.U32(vertex + 32, 0x33333333);
  Floats(paar, vertex + 36, {0.75f, 0.5f});
  paar.U16(indizes, 7);
  paar.U16(indizes + 2, 8);
  paar.U16(indizes + 4, 65535);
  paar.Name(name, s, imCommon);
  return s;
}

std::string BoneMatrix(int z) {
  return Zeilen({"\t\t<matrix>",
                 "\t\t\t<row>1.000000 0.000000 0.000000 0.000000</row>",
                 "\t\t\t<row>0.000000 1.000000 0.000000 0.000000</row>",
                 "\t\t\t<row>0.000000 0.000000 1.000000 0.000000</row>",
                 "\t\t\t<row>-" + std::to_string(z) + ".000000 1.000000 2.000000 1.000000</row>",
                 "\t\t</matrix>"});
}

const std::string BoneText =
    Kopf + Zeilen({"\t<bone name=\"Arm\" role=\"bone\" parent=\"Scene Root\">"}) + BoneMatrix(4) + Zeilen({"\t</bone>"}) +
    Zeilen({"\t<bone name=\"Hand\" role=\"bone\" parent=\"Arm\">"}) + BoneMatrix(5) + Zeilen({"\t</bone>"}) +
    Zeilen({"\t<mesh name=\"\">",
            "\t\t<vertex>",
            "\t\t\t<position x=\"-3.000000\" y=\"1.000000\" z=\"2.000000\"/>",
            "\t\t\t<normal x=\"1.000000\" y=\"0.000000\" z=\"0.000000\"/>",
            "\t\t\t<uv u=\"0.750000\" v=\"0.500000\"/>",
            "\t\t</vertex>",
            "\t\t<triangle a=\"8\" b=\"7\" c=\"65535\"/>",
            "\t</mesh>",
            "</model>"});

const std::string Fertig = "Recovery of MODXML data and/or textures finished.";

class RecoverModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form1.Optionen().StartVerzeichnis = dir.text();
    form1.Optionen().TempOrdner = dir.text() + "/Temp";
  }

  std::vector<std::string> Wiederherstellen(const std::string& common) {
    ui.ErwarteDatei(common);
    tools::RecoverModelButtonClick(form5, form1);
    return ui.Nachrichten();
  }

  std::string Lesen(const fs::path& pfad) { return testhilfe::DateiLesenBinaer(pfad); }

  testhilfe::TempVerzeichnis dir;
  testhilfe::OrdnerWechsel wechsel{dir.pfad()};
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1{ui};
  tools::TForm5 form5{form1};
};

TEST_F(RecoverModelTest, ShapesGiveTheirModelTextsInTheOutputFolder) {
  RecoverTestpaar paar;
  StaticShape(paar);
  BoneShape(paar);
  paar.Schreiben(dir.text() + "/Models/Pack");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Models/Pack.common.ovl"), std::vector<std::string>{Fertig});
  EXPECT_EQ(Lesen(dir.pfad() / "Models" / "Pack" / "Box.modxml"), StaticText);
  EXPECT_EQ(Lesen(dir.pfad() / "Models" / "Pack" / "Figure.modxml"), BoneText);
  EXPECT_FALSE(fs::exists(dir.pfad() / "Temp"));
  ASSERT_FALSE(ui.Protokoll().empty());
  EXPECT_EQ(ui.Protokoll().front().text, "*.common.ovl");
  EXPECT_EQ(ui.Protokoll().front().titel, dir.text());
}

TEST_F(RecoverModelTest, ShapesOfTheUniqueFileComeAfterThoseOfTheCommonFile) {
  // Both shapes give "Same.modxml": the later one, from the unique file, remains.
  RecoverTestpaar paar;
  StaticShape(paar, "Same:shs");
  BoneShape(paar, "Same:bsh", true);
  paar.Schreiben(dir.text() + "/Pack");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Pack.common.ovl"), std::vector<std::string>{Fertig});
  EXPECT_EQ(Lesen(dir.pfad() / "Pack" / "Same.modxml"), StaticText);
}

TEST_F(RecoverModelTest, StringTableOfTheUniqueFileWhenTheCommonOneIsEmpty) {
  RecoverTestpaar paar(16384, true);
  BoneShape(paar);
  paar.Schreiben(dir.text() + "/Pack");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Pack.common.ovl"), std::vector<std::string>{Fertig});
  EXPECT_EQ(Lesen(dir.pfad() / "Pack" / "Figure.modxml"), BoneText);
}

TEST_F(RecoverModelTest, ShapeWithoutMeshesAndPairWithoutShapes) {
  RecoverTestpaar paar;
  const std::uint32_t s = StaticShape(paar, "Bare:shs");
  paar.U32(s + 32, 0);
  paar.U32(s + 44, 0);
  paar.Name("Other:sid", s);
  paar.Name("Lower:SHS", s);  // tags are compared case-sensitively
  paar.Schreiben(dir.text() + "/Pack");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Pack.common.ovl"), std::vector<std::string>{Fertig});
  EXPECT_EQ(Lesen(dir.pfad() / "Pack" / "Bare.modxml"), Kopf + "</model>\r\n");
  std::vector<std::string> dateien;
  for (const auto& e : fs::directory_iterator(dir.pfad() / "Pack")) dateien.push_back(e.path().filename().string());
  EXPECT_EQ(dateien, std::vector<std::string>{"Bare.modxml"});
}

TEST_F(RecoverModelTest, CancelledDialogCreatesNothing) {
  ui.ErwarteDatei(std::nullopt);
  tools::RecoverModelButtonClick(form5, form1);
  EXPECT_TRUE(ui.Nachrichten().empty());
  EXPECT_TRUE(fs::is_empty(dir.pfad()));
}

struct Stopfall {
  const char* name;
  std::function<void(testhilfe::OvlTestdatei&, testhilfe::OvlTestdatei&)> aendern;
  const char* meldung;
};

TEST_F(RecoverModelTest, StopsWithTheirMessagesBeforeAnyModelText) {
  const std::vector<Stopfall> faelle = {
      {"common version 5", [](auto& c, auto&) { c.HeaderOVLVersion = 5; }, "Error! Pack.common.ovl is no OVL-Version-1 file."},
      {"common 251 blocks", [](auto& c, auto&) { c.Bloecke[6] = std::vector<std::string>(251); },
       "Error! A block count in Pack.common.ovl is greater than 251."},
      {"unique version 2", [](auto&, auto& u) { u.HeaderOVLVersion = 2; }, "Error! Pack.unique.ovl is no OVL-Version-1 file."},
      {"unique 251 blocks", [](auto&, auto& u) { u.Bloecke[6] = std::vector<std::string>(251); },
       "Error! A block count in the Unique.ovl is greater than 251."},
      {"no string table", [](auto& c, auto&) { c.Bloecke[0].clear(); }, "Error! Pack includes no declarations. Probably an empty file?"},
      {"directory kind 3",
       [](auto& c, auto&) { c.Bloecke[2][1].replace(20 + 8, 4, testhilfe::Le16(3) + testhilfe::Le16(0)); },
       "Error! Found unknown entry in StructureDirectory. Stopped."},
      {"directory second short",
       [](auto&, auto& u) { u.Bloecke[2][1].replace(8, 4, testhilfe::Le16(1) + testhilfe::Le16(1)); },
       "Error! Found unknown entry in StructureDirectory. Stopped."},
      {"10001 extra-data entries",
       [](auto& c, auto&) {
         std::string dir;
         for (int i = 0; i < 10001; ++i) dir += testhilfe::Verzeichniseintrag(0, 0, 1, 0, 0);
         c.Bloecke[2][1] = dir;
       },
       "Error! StructureExtraDataCount is greater than 10001. Stopped."},
  };
  for (const Stopfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    RecoverTestpaar paar;
    StaticShape(paar);
    auto [common, unique] = paar.Dateien();
    fall.aendern(common, unique);
    const fs::path ordner = dir.pfad() / fall.name;
    testhilfe::DateiSchreibenBinaer(ordner / "Pack.common.ovl", common.Bytes());
    testhilfe::DateiSchreibenBinaer(ordner / "Pack.unique.ovl", unique.Bytes());
    const std::size_t vorher = ui.Nachrichten().size();
    ui.ErwarteDatei((ordner / "Pack.common.ovl").string());
    tools::RecoverModelButtonClick(form5, form1);
    const std::vector<std::string> alle = ui.Nachrichten();
    EXPECT_EQ(std::vector<std::string>(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()),
              std::vector<std::string>{fall.meldung});
    EXPECT_TRUE(fs::is_directory(ordner / "Pack"));
    EXPECT_TRUE(fs::is_empty(ordner / "Pack"));
  }
}

TEST_F(RecoverModelTest, TenThousandExtraDataEntriesAreAccepted) {
  RecoverTestpaar paar;
  StaticShape(paar);
  auto [common, unique] = paar.Dateien();
  std::string verzeichnis;
  for (int i = 0; i < 10000; ++i) verzeichnis += testhilfe::Verzeichniseintrag(0, 0, 1, 0, 0);
  unique.Bloecke[2][1] = verzeichnis;
  testhilfe::DateiSchreibenBinaer(dir.pfad() / "Pack.common.ovl", common.Bytes());
  testhilfe::DateiSchreibenBinaer(dir.pfad() / "Pack.unique.ovl", unique.Bytes());
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Pack.common.ovl"), std::vector<std::string>{Fertig});
  EXPECT_EQ(Lesen(dir.pfad() / "Pack" / "Box.modxml"), StaticText);
}

// Two sparse files of 2 GiB - 1 (a hole behind each header) claim a pair address space of almost 4 GiB: the pair is
// refused with the open message before any block is copied, so no help file of that size is made.
TEST_F(RecoverModelTest, APairClaimingMoreThanAPairMayIsRefusedBeforeItsBlocksAreCopied) {
  RecoverTestpaar paar;
  StaticShape(paar);
  const auto [common, unique] = paar.Dateien();
  const std::uint64_t dateiMax = (std::uint64_t{1} << 31) - 1;
  testhilfe::DateiMitLochblockSchreiben(dir.pfad() / "Pack.common.ovl", common,
                                        static_cast<std::uint32_t>(dateiMax - common.Bytes().size() - 4));
  testhilfe::DateiMitLochblockSchreiben(dir.pfad() / "Pack.unique.ovl", unique,
                                        static_cast<std::uint32_t>(dateiMax - unique.Bytes().size() - 4));
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Pack.common.ovl"),
            std::vector<std::string>{"Error! Pack.common.ovl cannot be opened."});
  EXPECT_FALSE(fs::exists(dir.pfad() / "Temp" / "_TempOVLHelp.ovl"));
  EXPECT_TRUE(fs::is_empty(dir.pfad() / "Pack"));
}

// A link (to a folder, or dangling) or a file standing at the output folder's name: nothing is made or written,
// neither through the link nor in the temp folder. A link on the way to the pair's folder is the user's choice.
TEST_F(RecoverModelTest, OutputFolderThatIsALinkOrNoFolderStopsBeforeAnythingIsWritten) {
  RecoverTestpaar paar;
  StaticShape(paar);
  BoneShape(paar);
  paar.Schreiben(dir.text() + "/Models/Pack");
  testhilfe::TempVerzeichnis woanders;
  const fs::path ordner = dir.pfad() / "Models" / "Pack";
  const std::vector<std::function<void()>> faelle = {
      [&] { fs::create_directory_symlink(woanders.pfad(), ordner); },
      [&] { fs::create_directory_symlink(woanders.pfad() / "neu", ordner); },
      [&] { testhilfe::DateiSchreibenBinaer(ordner, "a file"); },
  };
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    SCOPED_TRACE(i);
    faelle[i]();
    const std::size_t vorher = ui.Nachrichten().size();
    ui.ErwarteDatei(dir.text() + "/Models/Pack.common.ovl");
    tools::RecoverModelButtonClick(form5, form1);
    const std::vector<std::string> alle = ui.Nachrichten();
    EXPECT_EQ(std::vector<std::string>(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()),
              std::vector<std::string>{"Error! The output folder '" + dir.text() + "/Models/Pack' is a link or no "
                                       "folder. Stopped."});
    EXPECT_TRUE(fs::is_empty(woanders.pfad()));
    EXPECT_FALSE(fs::exists(dir.pfad() / "Temp"));
    fs::remove(ordner);
  }
  testhilfe::TempVerzeichnis verweis;
  fs::create_directory_symlink(dir.pfad() / "Models", verweis.pfad() / "Models");
  const std::size_t vorher = ui.Nachrichten().size();
  ui.ErwarteDatei(verweis.text() + "/Models/Pack.common.ovl");
  tools::RecoverModelButtonClick(form5, form1);
  EXPECT_EQ(ui.Nachrichten().size(), vorher + 1);
  EXPECT_EQ(ui.Nachrichten().back(), Fertig);
  EXPECT_EQ(Lesen(ordner / "Box.modxml"), StaticText);
  EXPECT_EQ(Lesen(ordner / "Figure.modxml"), BoneText);
}

// The base name is the chosen name less its last 11 characters: "...common.ovl" gives "..", "..common.ovl" gives
// "." and ".common.ovl" none at all. Their output folder would be the folder above the pair's or the pair's folder
// itself, where the model texts and bitmaps would replace the user's files of the same names; none of them is a
// folder below, so the run stops with the output-folder message before anything is made or written.
TEST_F(RecoverModelTest, BaseNamesOfDotsOrNoneNameNoOutputFolder) {
  const fs::path ordner = dir.pfad() / "Models" / "Pack";
  for (const std::string basis : {"..", ".", ""}) {
    SCOPED_TRACE(basis);
    RecoverTestpaar paar;
    StaticShape(paar);
    paar.Schreiben(ordner.string() + "/" + basis);
    const std::size_t vorher = ui.Nachrichten().size();
    const std::vector<std::string> alle = Wiederherstellen(ordner.string() + "/" + basis + ".common.ovl");
    EXPECT_EQ(std::vector<std::string>(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()),
              std::vector<std::string>{"Error! The output folder '" + ordner.string() + "/" + basis +
                                       "' is a link or no folder. Stopped."});
    EXPECT_FALSE(fs::exists(dir.pfad() / "Temp"));
    for (const auto& eintrag : fs::recursive_directory_iterator(dir.pfad()))
      EXPECT_NE(eintrag.path().extension(), ".modxml") << eintrag.path();
  }
}

TEST_F(RecoverModelTest, MissingCommonFileStillGetsItsOutputFolder) {
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Lost.common.ovl"),
            std::vector<std::string>{"Error! Lost.common.ovl cannot be opened."});
  EXPECT_TRUE(fs::is_directory(dir.pfad() / "Lost"));
  EXPECT_TRUE(fs::is_directory(dir.pfad() / "Temp"));
}

TEST_F(RecoverModelTest, NamesThatWouldLeaveTheOutputFolderAreSkipped) {
  RecoverTestpaar paar;
  StaticShape(paar, "..\\..\\Escape:shs");
  StaticShape(paar, "../Up:shs");
  StaticShape(paar, "Fine:shs");
  paar.Schreiben(dir.text() + "/sub/Pack");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/sub/Pack.common.ovl"),
            (std::vector<std::string>{
                "Info: Skipped shape '..\\..\\Escape:shs'. Its name cannot name a file in the output folder.",
                "Info: Skipped shape '../Up:shs'. Its name cannot name a file in the output folder.", Fertig}));
  EXPECT_EQ(Lesen(dir.pfad() / "sub" / "Pack" / "Fine.modxml"), StaticText);
  EXPECT_FALSE(fs::exists(dir.pfad() / "Escape.modxml"));
  EXPECT_FALSE(fs::exists(dir.pfad() / "sub" / "Up.modxml"));
}

TEST_F(RecoverModelTest, ListsOutsideThePairAreCutToWhatLiesInside) {
  RecoverTestpaar paar;
  const std::uint32_t s = StaticShape(paar);
  // Every count far too large. The effect points' lists and the vertex and index lists lie outside the pair; the
  // mesh list names the shape's capacity of meshes, all but the first outside the pair (each a mesh of its own:
  // two pointers naming one mesh would make the pair damaged).
  paar.U32(s + 32, 0xFFFFFFFF);
  paar.U32(s + 44, 0x7FFFFFFF);
  paar.U32(s + 48, 0xFFFFFF00);
  paar.U32(s + 52, 0xFFFFFF00);
  const std::uint32_t meshliste = paar.Platz(4 * ovl::OvlShapeMeshesHoechstens);
  paar.U32(s + 40, meshliste);
  const std::uint32_t p = paar.Platz(40);
  paar.U32(meshliste, p);
  for (std::uint32_t k = 1; k < ovl::OvlShapeMeshesHoechstens; ++k) paar.U32(meshliste + 4 * k, 0xFFFFFFF0 - 64 * k);
  paar.U32(p + 24, 0xFFFFFFFF);
  paar.U32(p + 28, 0xFFFFFFFF);
  paar.U32(p + 32, 0xFFFFFFF0);
  paar.U32(p + 36, 0xFFFFFFF0);
  paar.Schreiben(dir.text() + "/Pack");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Pack.common.ovl"), std::vector<std::string>{Fertig});
  const std::string text = Lesen(dir.pfad() / "Pack" / "Box.modxml");
  EXPECT_EQ(text.rfind(Kopf + "\t<mesh name=\"\">\r\n\t</mesh>\r\n", 0), 0u);
  EXPECT_EQ(text.find("<bone"), std::string::npos);
  std::size_t meshes = 0;
  for (std::size_t q = text.find("\t<mesh "); q != std::string::npos; q = text.find("\t<mesh ", q + 1)) ++meshes;
  EXPECT_EQ(meshes, ovl::OvlShapeMeshesHoechstens);
  EXPECT_EQ(text.substr(text.size() - 10), "</model>\r\n");
}

}  // namespace

namespace {

// Runs python3's XML parser on `datei` and gives, one line each, "bone|name|parent" and "mesh|name" in document
// order (UTF-8), or "ERROR ..." when the file is not well-formed XML; nullopt when python3 cannot be started.
std::optional<std::string> MitXmlParserLesen(const fs::path& datei) {
  const std::string befehl =
      "python3 -c \"import sys, xml.etree.ElementTree as ET\n"
      "try:\n"
      "  r = ET.parse(sys.argv[1]).getroot()\n"
      "except ET.ParseError as e:\n"
      "  print('ERROR', e); sys.exit(0)\n"
      "for e in r:\n"
      "  t = e.tag.split('}')[-1]\n"
      "  if t == 'bone': sys.stdout.buffer.write(('bone|%s|%s\\n' % (e.get('name'), e.get('parent'))).encode('utf-8'))\n"
      "  if t == 'mesh': sys.stdout.buffer.write(('mesh|%s\\n' % e.get('name')).encode('utf-8'))\n"
      "\" '" + datei.string() + "' 2>&1";
  FILE* rohr = ::popen(befehl.c_str(), "r");
  if (rohr == nullptr) return std::nullopt;
  std::string ausgabe;
  char puffer[512];
  while (const std::size_t n = std::fread(puffer, 1, sizeof puffer, rohr)) ausgabe.append(puffer, n);
  const int status = ::pclose(rohr);
  if (status != 0) return std::nullopt;
  return ausgabe;
}

// Names with the characters XML reserves and with Windows-1252 letters beyond ASCII: the model text is UTF-8 as
// it declares, and a real XML parser reads every name back.
TEST_F(RecoverModelTest, NamesAreEscapedAndWrittenAsUtf8) {
  RecoverTestpaar paar;
  const std::uint32_t s = BoneShape(paar, "Figur\xE4:bsh");
  const std::uint32_t bones = paar.Platz(24);
  paar.U32(s + 48, bones);
  paar.U32(bones, paar.Text("A&B\"<x>"));
  paar.U32(bones + 4, 0xFFFFFFFF);
  paar.U32(bones + 8, paar.Text("\xDC" "ber's \x80 Tab\there"));
  paar.U32(bones + 12, 0);
  paar.U32(bones + 16, paar.Text("Hand"));
  paar.U32(bones + 20, 1);
  const std::uint32_t meshliste = paar.U32Lesen(s + 40);
  paar.Symbol(paar.U32Lesen(meshliste) + 4, "Holz<&>\xDF:ftx");
  paar.Schreiben(dir.text() + "/Pack");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Pack.common.ovl"), std::vector<std::string>{Fertig});
  const fs::path datei = dir.pfad() / "Pack" / "Figur\xC3\xA4.modxml";
  ASSERT_TRUE(fs::exists(datei));
  const std::string text = Lesen(datei);
  EXPECT_NE(text.find("\t<bone name=\"A&amp;B&quot;&lt;x&gt;\" role=\"bone\">"), std::string::npos);
  EXPECT_NE(text.find("name=\"\xC3\x9C" "ber&apos;s \xE2\x82\xAC Tab&#9;here\" role=\"bone\" parent=\"A&amp;B&quot;&lt;x&gt;\""),
            std::string::npos);
  EXPECT_NE(text.find("\t<mesh name=\"Holz&lt;&amp;&gt;\xC3\x9F\">"), std::string::npos);

  const std::optional<std::string> gelesen = MitXmlParserLesen(datei);
  if (!gelesen) GTEST_SKIP() << "python3 is not available";
  EXPECT_EQ(*gelesen,
            "bone|A&B\"<x>|None\n"
            "bone|\xC3\x9C" "ber's \xE2\x82\xAC Tab\there|A&B\"<x>\n"
            "bone|Hand|\xC3\x9C" "ber's \xE2\x82\xAC Tab\there\n"
            "mesh|Holz<&>\xC3\x9F\n");
}

// A name too long for a file name once ".modxml" is added (more than 255 bytes) is skipped with a note like the
// names that would leave the folder; one that just fits is written.
TEST_F(RecoverModelTest, NamesTooLongForAFileAreSkippedWithANote) {
  RecoverTestpaar paar;
  const std::string lang(249, 'L'), passend(248, 'P');
  StaticShape(paar, lang + ":shs");
  StaticShape(paar, passend + ":shs");
  paar.Schreiben(dir.text() + "/Pack");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Pack.common.ovl"),
            (std::vector<std::string>{"Info: Skipped shape '" + lang + ":shs'. Its name is too long for a file name.",
                                      Fertig}));
  std::vector<std::string> dateien;
  for (const auto& e : fs::directory_iterator(dir.pfad() / "Pack")) dateien.push_back(e.path().filename().string());
  EXPECT_EQ(dateien, std::vector<std::string>{passend + ".modxml"});
}

}  // namespace

namespace {

// A model text that cannot be written (an old read-only file of that name) is reported and left as it was; the
// run goes on with the next shape.
TEST_F(RecoverModelTest, AModelTextThatCannotBeWrittenIsReported) {
  RecoverTestpaar paar;
  StaticShape(paar);
  BoneShape(paar);
  paar.Schreiben(dir.text() + "/Pack");
  testhilfe::DateiSchreibenBinaer(dir.pfad() / "Pack" / "Box.modxml", "old");
  fs::permissions(dir.pfad() / "Pack" / "Box.modxml", fs::perms::owner_read);
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Pack.common.ovl"),
            (std::vector<std::string>{"Info: Cannot write file '" + dir.text() + "/Pack\\Box.modxml'.", Fertig}));
  EXPECT_EQ(Lesen(dir.pfad() / "Pack" / "Box.modxml"), "old");
  EXPECT_EQ(Lesen(dir.pfad() / "Pack" / "Figure.modxml"), BoneText);
}

// A mesh record becomes output once. A mesh that two pointers name, in one shape's mesh list or in two shapes', makes
// the pair damaged (its data named twice) before anything is written, also where no vertex or index list would show
// it twice: the lists empty, or lying outside the pair. A shape of its own beside it is not written either.
TEST_F(RecoverModelTest, AMeshNamedTwiceMakesThePairDamaged) {
  struct Fall {
    const char* name;
    std::uint32_t vertices, vertexliste;
    bool zweiFormen;
  };
  const Fall faelle[] = {
      {"OneListTwice", 0, 0, false},
      {"TwoShapes", 0, 0, true},
      {"ListsOutsideThePair", 0xFFFFFFFF, 0xFFFFFFF0, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    RecoverTestpaar paar;
    StaticShape(paar, "Fine:shs");
    const std::uint32_t mesh = testhilfe::RecoverMesh(paar, fall.vertices, fall.vertexliste);
    paar.Symbol(mesh + 4, "Tile:ftx");
    if (fall.zweiFormen) {
      paar.Name("A:shs", testhilfe::RecoverMeshform(paar, {mesh}));
      paar.Name("B:shs", testhilfe::RecoverMeshform(paar, {mesh}));
    } else {
      paar.Name("A:shs", testhilfe::RecoverMeshform(paar, {mesh, mesh}));
    }
    const fs::path ordner = dir.pfad() / fall.name;
    paar.Schreiben((ordner / "Pack").string());
    const std::size_t vorher = ui.Nachrichten().size();
    ui.ErwarteDatei((ordner / "Pack.common.ovl").string());
    tools::RecoverModelButtonClick(form5, form1);
    const std::vector<std::string> alle = ui.Nachrichten();
    EXPECT_EQ(std::vector<std::string>(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()),
              std::vector<std::string>{
                  "Error! Pack.common.ovl names some data twice. Probably a damaged file? Stopped."});
    EXPECT_TRUE(fs::is_directory(ordner / "Pack"));
    EXPECT_TRUE(fs::is_empty(ordner / "Pack"));
  }
}

}  // namespace

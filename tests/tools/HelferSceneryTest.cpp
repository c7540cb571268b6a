// The scenery-XML helpers: scenery files from the template with the splines of the model files, their checks
// and stops, and the prefix rename in every "_Scenery_" file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HelferTesthilfe.h"
#include "support/ScriptedUi.h"
#include "tools/HelferKlicks.h"
#include "tools/HelferScenery.h"
#include "tools/Tools.h"

namespace {

using Namen = std::vector<std::string>;
// No-files message, expected when a valid template has no model file beside it or no "_Scenery_"
// file is present.
const std::string Nichts = "No suitable files found in 'C:\\Temp\\'. Done nothing.";
// Stop message for a model file with fewer than two <spline> blocks, including one cut off before
// a whole tag.
const std::string ZweiSplines = "Error! A .modxml file contains less than two <spline> data blocks. Stopped.";

// Five "YYYY", one of them inside the spline block, which is dropped.
const std::string Vorlage =
    "<?xml version=\"1.0\"?>\r\n"
    "<ovl name=\"YYYY\">\r\n"
    "  <sid name=\"YYYY\" ovlpath=\"YYYY_Track\">\r\n"
    "  <splines>\r\n"
    "    <spline name=\"YYYY_old\"/>\r\n"
    "  </splines>\r\n"
    "  <model file=\"YYYY.modxml\"/>\r\n"
    "</ovl>\r\n";

// Builds one <node> element as a model file holds it: position, controlPrev and controlNext, each
// with x, y and z, on CRLF lines.
std::string Knoten(const char* px, const char* py, const char* pz, const char* vx, const char* vy, const char* vz,
                   const char* nx, const char* ny, const char* nz) {
  return std::string("  <node>\r\n   <position x=\"") + px + "\" y=\"" + py + "\" z=\"" + pz +
         "\"/>\r\n   <controlPrev x=\"" + vx + "\" y=\"" + vy + "\" z=\"" + vz + "\"/>\r\n   <controlNext x=\"" +
         nx + "\" y=\"" + ny + "\" z=\"" + nz + "\"/>\r\n  </node>\r\n";
}

// Two splines: the node of the documented example, then one with the values 0.7, 1.1, -0.25.
const std::string Modell =
    "<model name=\"XX01_Curve\">\r\n <mesh name=\"m\"/>\r\n <spline name=\"SplineA\" cyclic=\"0\">\r\n" +
    Knoten("1", "2", "0.5", "0.5", "2", "0.5", "1.5", "2", "0.5") + " </spline>\r\n <spline name=\"SplineB\">\r\n" +
    Knoten("0.7", "1.1", "-0.25", "0.7", "1.1", "-0.25", "0.7", "1.1", "-0.25") + " </spline>\r\n</model>\r\n";

// Each control point becomes its offset from the position, cp1 from controlPrev and cp2 from
// controlNext: for SplineA, 0.5 - 1 gives cp1x -0.5 and 1.5 - 1 gives cp2x 0.5; in SplineB all
// three points coincide, so every offset is 0.
const std::string ErwarteteSplines =
    "  <splines>\r\n"
    "    <spline name=\"SplineA\" orientation=\"3\">\r\n"
    "      <node x=\"1.\" y=\"2.\" z=\"0.5\" cp1x=\"-0.5\" cp1y=\"0.\" cp1z=\"0.\" cp2x=\"0.5\" cp2y=\"0.\" "
    "cp2z=\"0.\"/>\r\n"
    "    </spline>\r\n"
    "    <spline name=\"SplineB\" orientation=\"3\">\r\n"
    "      <node x=\"0.699999\" y=\"1.100000\" z=\"-0.25\" cp1x=\"0.\" cp1y=\"0.\" cp1z=\"0.\" cp2x=\"0.\" cp2y=\"0.\" "
    "cp2z=\"0.\"/>\r\n"
    "    </spline>\r\n"
    "  </splines>\r\n";

// The head ends two bytes before "<splines>"; the byte after "</splines>" (the CR) is dropped, its LF stays.
std::string Erwartet(const std::string& name) {
  // Every YYYY outside the spline block becomes the model name, and the old spline block is
  // replaced by the converted one.
  return "<?xml version=\"1.0\"?>\r\n<ovl name=\"" + name + "\">\r\n  <sid name=\"" + name + "\" ovlpath=\"" + name +
         "_Track\">\r\n" + ErwarteteSplines + "\n  <model file=\"" + name + ".modxml\"/>\r\n</ovl>\r\n";
}

// Only the .Hi model is used: the Low file's content is no model, yet the run succeeds. The
// scenery name drops the first five characters and ".Hi.modxml", so XX01_Curve.Hi.modxml gives
// _Scenery_Curve.xml.
TEST(HelferScenery, SzeneriedateiAusVorlageUndModell) {
  for (const char trenner : {'.', ','}) {
    helfertest::Arbeitsordner ordner;
    ordner.Datei("_Scenery_YYYY.xml", Vorlage);
    ordner.Datei("XX01_Curve.Hi.modxml", Modell);
    ordner.Datei("XX01_Curve.Low.modxml", "nicht gelesen");
    testhilfe::ScriptedUi ui;
    // With ',' the model's dotted values are still read, and the output uses '.' either way.
    tools::SzenerieDuplizieren(ui, trenner);
    EXPECT_EQ(ui.Nachrichten(),
              Namen{"Duplicated the _Scenery_YYYY.xml file 1-times in 'C:\\Temp\\' successfully."});
    // Byte for byte the same in German and in English.
    EXPECT_EQ(ordner.Inhalt("_Scenery_Curve.xml"), Erwartet("XX01_Curve")) << trenner;
  }
}

TEST(HelferScenery, KnopfMitTrennerDesProgramms) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("_Scenery_YYYY.xml", Vorlage);
  ordner.Datei("Ab.Hi.modxml", Modell);  // a model name of five characters or fewer gives "_Scenery_.xml"
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1(ui);
  tools::TForm5 form5(form1);
  // The click handler hands its separator argument on to the tool.
  tools::DuplicateSceneryButtonClick(form5, form1, ',');
  EXPECT_EQ(ordner.Inhalt("_Scenery_.xml"), Erwartet("Ab"));
}

// Position and controlPrev carry over across nodes, splines and model files: BB01's controlNext
// elements are measured against AA01's last node (0.7, 1.1, -0.25), and each controlNext gives one
// node line.
TEST(HelferScenery, WerteBleibenUeberKnotenSplinesUndModelleStehen) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("_Scenery_YYYY.xml", Vorlage);
  ordner.Datei("AA01_One.Hi.modxml", Modell);
  // Only controlNext elements: position and controlPrev are the last ones read, in the model file before. The
  // differences are taken in 32 bits and cut: 2.1f - 1.1f is 0.99999988.
  ordner.Datei("BB01_Two.Hi.modxml",
               "<spline name=\"P\"><controlNext x=\"1.7\" y=\"1.1\" z=\"0.75\"/></spline>"
               "<spline name=\"Q\"><controlNext x=\"0.7\" y=\"2.1\" z=\"-0.25\"/><controlNext x=\"0.7\" y=\"1.1\" "
               "z=\"1.75\"/></spline>");
  testhilfe::ScriptedUi ui;
  tools::SzenerieDuplizieren(ui, '.');
  EXPECT_EQ(ui.Nachrichten(),
            Namen{"Duplicated the _Scenery_YYYY.xml file 2-times in 'C:\\Temp\\' successfully."});
  const std::string text = ordner.Inhalt("_Scenery_Two.xml");
  const auto knoten = [](const char* cp2) {
    return std::string("      <node x=\"0.699999\" y=\"1.100000\" z=\"-0.25\" cp1x=\"0.\" cp1y=\"0.\" cp1z=\"0.\" ") + cp2 +
           "/>\r\n";
  };
  // Spline P: 1.7 - 0.7 gives cp2x 1 and 0.75 + 0.25 gives cp2z 1; Q's second node: 1.75 + 0.25
  // gives cp2z 2.
  EXPECT_NE(text.find("    <spline name=\"P\" orientation=\"3\">\r\n" + knoten("cp2x=\"1.\" cp2y=\"0.\" cp2z=\"1.\"") +
                      "    </spline>\r\n    <spline name=\"Q\" orientation=\"3\">\r\n" +
                      knoten("cp2x=\"0.\" cp2y=\"0.999999\" cp2z=\"0.\"") + knoten("cp2x=\"0.\" cp2y=\"0.\" cp2z=\"2.\"") +
                      "    </spline>\r\n  </splines>\r\n"),
            std::string::npos)
      << text;
}

// Template checks run before the model scan: a bad template stops even without a model file, while
// a good one without a model gives the no-files message. YYYY is counted with overlaps, so seven Y
// count as four; at least four are needed, and both <splines> and </splines> must be present.
TEST(HelferScenery, VorlagenpruefungenVorJedemModell) {
  struct Fall {
    const char* name;
    std::string vorlage;
    bool modell;
    std::string meldung;
  };
  const std::string yyyy = "Error! In '_Scenery_YYYY.xml' all names that need to be changed must start with YYYY. "
                           "Minimum count of YYYY must be 4. Stopped.";
  const std::string ohne = "Error! The file '_Scenery_YYYY.xml' contains no <splines> data. Stopped.";
  const Fall faelle[] = {
      {"drei YYYY", "YYYY YYYY YYYY <splines></splines>", false, yyyy},
      {"drei YYYY mit Modell", "YYYY YYYY YYYY <splines></splines>", true, yyyy},
      {"kurz", "YYY", true, yyyy},
      {"YYYYYYY zaehlt vierfach", "YYYYYYY <splines></splines>", true, "Duplicated the _Scenery_YYYY.xml file 1-times "
                                                                         "in 'C:\\Temp\\' successfully."},
      {"ohne Ende", "YYYYYYYY <splines>", true, ohne},
      {"ohne Anfang", "YYYYYYYY </splines>", true, ohne},
      {"ohne Modell", Vorlage, false, Nichts},
  };
  for (const Fall& fall : faelle) {
    helfertest::Arbeitsordner ordner;
    ordner.Datei("_Scenery_YYYY.xml", fall.vorlage);
    if (fall.modell) ordner.Datei("XX01_Curve.Hi.modxml", Modell);
    testhilfe::ScriptedUi ui;
    tools::SzenerieDuplizieren(ui, '.');
    EXPECT_EQ(ui.Nachrichten(), Namen{fall.meldung}) << fall.name;
    // The scenery file exists only with the success message, which alone starts with 'D'.
    EXPECT_EQ(ordner.Existiert("_Scenery_Curve.xml"), fall.meldung[0] == 'D') << fall.name;
  }
}

TEST(HelferScenery, VorlageFehltOderIstKeineDatei) {
  {
    helfertest::Arbeitsordner ordner;
    ordner.Datei("_scenery_YYYY.xml", Vorlage);  // another case is another name for the test
    ordner.Datei("XX01_Curve.Hi.modxml", Modell);
    testhilfe::ScriptedUi ui;
    tools::SzenerieDuplizieren(ui, '.');
    EXPECT_EQ(ui.Nachrichten(), Namen{"Error! File '_Scenery_YYYY.xml' not found. Stopped."});
  }
  {
    helfertest::Arbeitsordner ordner;
    // A folder of the template's name is found but cannot be opened, which gives the opening stop
    // rather than the not-found stop.
    ordner.Ordner("_Scenery_YYYY.xml");
    testhilfe::ScriptedUi ui;
    tools::SzenerieDuplizieren(ui, '.');
    EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Opening '_Scenery_YYYY.xml' file failed. Stopped."});
  }
  {
    helfertest::Arbeitsordner ordner(false);
    testhilfe::ScriptedUi ui;
    tools::SzenerieDuplizieren(ui, '.');
    EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Directory 'C:\\Temp\\' not found. Stopped."});
  }
}

// The model files are listed A, B, C; B fails, A's scenery file stays and C is never looked at.
TEST(HelferScenery, ModellfehlerStoppenNachFrueherenDateien) {
  struct Fall {
    const char* name;
    std::string modellB;
    bool ordnerB;
    char trenner;
    std::string meldung;
  };
  const std::string eineSpline = "<spline name=\"S\">" + Knoten("1", "2", "3", "1", "2", "3", "1", "2", "3") + "</spline>";
  // Number errors come as the bare value message without "Error!": with '.' a comma is refused,
  // and with ',' an empty value is refused.
  const Fall faelle[] = {
      {"eine Spline", eineSpline, false, '.', ZweiSplines},
      {"keine Spline", "<model/>", false, '.', ZweiSplines},
      {"zu kurz", "<spl", false, '.', ZweiSplines},
      {"kein Lesen", "", true, '.', "Error! Opening a .modxml file failed. Stopped."},
      {"zwei Punkte", eineSpline + "<spline name=\"T\"><position x=\"1.2.3\" y=\"0\" z=\"0\"/></spline>", false, '.',
       "'1.2.3' is not a valid floating point value"},
      {"Komma im Englischen", eineSpline + "<spline name=\"T\"><position x=\"0\" y=\"1,5\" z=\"0\"/></spline>", false,
       '.', "'1,5' is not a valid floating point value"},
      {"leerer Wert deutsch", eineSpline + "<spline name=\"T\"><position x=\"0\" y=\"1\" z=\"\"/></spline>", false,
       ',', "'' is not a valid floating point value"},
  };
  for (const Fall& fall : faelle) {
    helfertest::Arbeitsordner ordner;
    ordner.Datei("_Scenery_YYYY.xml", Vorlage);
    ordner.Datei("AA01_One.Hi.modxml", Modell);
    if (fall.ordnerB) ordner.Ordner("BB01_Two.Hi.modxml");
    else ordner.Datei("BB01_Two.Hi.modxml", fall.modellB);
    ordner.Datei("CC01_Six.Hi.modxml", Modell);
    testhilfe::ScriptedUi ui;
    tools::SzenerieDuplizieren(ui, fall.trenner);
    EXPECT_EQ(ui.Nachrichten(), Namen{fall.meldung}) << fall.name;
    // A's scenery file stays complete, unchanged by the later failure.
    EXPECT_EQ(ordner.Inhalt("_Scenery_One.xml"), Erwartet("AA01_One")) << fall.name;
    EXPECT_FALSE(ordner.Existiert("_Scenery_Two.xml")) << fall.name;
    EXPECT_FALSE(ordner.Existiert("_Scenery_Six.xml")) << fall.name;
  }
}

TEST(HelferScenery, KommaImDeutschenIstEinDezimaltrenner) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("_Scenery_YYYY.xml", Vorlage);
  std::string modell = Modell;
  // The first "0.7" is SplineB's position x; as "0,7" under ',' it reads the same, so the output
  // matches byte for byte.
  modell.replace(modell.find("\"0.7\""), 5, "\"0,7\"");
  ordner.Datei("XX01_Curve.Hi.modxml", modell);
  testhilfe::ScriptedUi ui;
  tools::SzenerieDuplizieren(ui, ',');
  EXPECT_EQ(ordner.Inhalt("_Scenery_Curve.xml"), Erwartet("XX01_Curve"));
}

// Text cut off at the end of the input inside a spline's name or inside a number drops that spline
// entirely: no head line, no count and no number error.
TEST(HelferScenery, OffeneTexteAmDateiendeSchreibenKeineHalbeSpline) {
  tools::Knotenstand stand;
  const std::string zwei = "<spline name=\"A\"></spline><spline name=\"B\"></spline>";
  const std::string kopf = "    <spline name=\"A\" orientation=\"3\">\r\n    </spline>\r\n"
                           "    <spline name=\"B\" orientation=\"3\">\r\n    </spline>\r\n";
  for (const std::string& rest : {std::string("<spline name=\"C"),
                                  std::string("<spline name=\"C\"><position x=\"1\" y=\"2\" z=\"3"),
                                  std::string("<spline name=\"C\"><controlNext x=\"1\" y=\"2")}) {
    const tools::Splineumwandlung u = tools::SplinesUmwandeln(zwei + rest, '.', stand);
    EXPECT_EQ(u.Splines, 2u) << rest;
    // Block holds only the spline lines, without <splines> and </splines> around them.
    EXPECT_EQ(u.Block, kopf) << rest;
    EXPECT_FALSE(u.Zahlfehler);
  }
  // A spline that runs to the end of the file without "</spline>" ends there and counts.
  const tools::Splineumwandlung offen = tools::SplinesUmwandeln(zwei + "<spline name=\"C\"> text", '.', stand);
  EXPECT_EQ(offen.Splines, 3u);
}

TEST(HelferScenery, VorlagenteileUndErsetzungen) {
  const tools::Vorlagenteile teile = tools::VorlageZerlegen("ab  <splines>x</splines>\r\nYYYY");
  EXPECT_TRUE(teile.Gueltig);
  EXPECT_EQ(teile.Kopf, "ab");
  EXPECT_EQ(teile.Ende, "\nYYYY");
  // With "<splines>" at offset 0 there are no two bytes before it, and nothing follows
  // "</splines>"; both parts come out empty.
  EXPECT_EQ(tools::VorlageZerlegen("<splines></splines>").Kopf, "");
  EXPECT_EQ(tools::VorlageZerlegen("<splines></splines>").Ende, "");
  // Overlapping matches count: "YYYYY" holds YYYY at offsets 0 and 1, so 2.
  EXPECT_EQ(tools::YYYYAnzahl("YYYYY"), 2u);
  EXPECT_EQ(tools::YYYYAnzahl("YYY"), 0u);
  // Replacement runs left to right without overlap: offset 0 becomes N, the fifth Y stays, and the
  // YYYY after '-' becomes N.
  EXPECT_EQ(tools::YYYYErsetzen("YYYYY-YYYY", "N"), "NY-N");
  std::string text = "XX01XX01 XX011 endXX01";
  tools::XX01Ersetzen(text, "KV01");
  EXPECT_EQ(text, "KV01KV01 KV011 endKV01");
  // The scan goes on over the bytes as they now are.
  std::string weiter = "XX011";
  // "XX011" becomes "AXX01", whose "XX01" at offset 1 is then replaced too, giving "AAXX0".
  tools::XX01Ersetzen(weiter, "AXX0");
  EXPECT_EQ(weiter, "AAXX0");
}

// Every file whose name starts with "_Scenery_" is rewritten and counted, whatever its ending or
// content: the .png with NUL and 0xff bytes, the file without XX01 and the short one with "XX0"
// make four with Curve; Other.xml is not touched.
TEST(HelferScenery, PraefixInAllenSzeneriedateien) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("_Scenery_Curve.xml", "<sid name=\"XX01_Curve\"/> XX01XX01 endXX01");
  ordner.Datei("_Scenery_Textures.png", std::string("\0XX01\xff", 6));
  ordner.Datei("_Scenery_none.xml", "nothing");
  ordner.Datei("_Scenery_ab", "XX0");
  ordner.Datei("Other.xml", "XX01");
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1(ui);
  tools::TForm5 form5(form1);
  // The prefix is cut to "KV03".
  form5.Edit35RenameXX01Scenery.Text = "KV03x";  // only its first four characters count
  tools::RenameXX01SceneryButtonClick(form5, form1);
  EXPECT_EQ(ui.Nachrichten(), Namen{"Renamed the data in 4 files in 'C:\\Temp\\' successfully."});
  EXPECT_EQ(ordner.Inhalt("_Scenery_Curve.xml"), "<sid name=\"KV03_Curve\"/> KV03KV03 endKV03");
  EXPECT_EQ(ordner.Inhalt("_Scenery_Textures.png"), std::string("\0KV03\xff", 6));
  EXPECT_EQ(ordner.Inhalt("_Scenery_none.xml"), "nothing");
  EXPECT_EQ(ordner.Inhalt("_Scenery_ab"), "XX0");
  EXPECT_EQ(ordner.Inhalt("Other.xml"), "XX01");
}

TEST(HelferScenery, PraefixStopps) {
  {
    helfertest::Arbeitsordner ordner;
    // A is rewritten, the folder B cannot be opened and stops the run, so C keeps XX01 and no
    // count is given.
    ordner.Datei("_Scenery_A.xml", "XX01");
    ordner.Ordner("_Scenery_B");
    ordner.Datei("_Scenery_C.xml", "XX01");
    testhilfe::ScriptedUi ui;
    tools::SzeneriePraefixUmbenennen(ui, "KV01");
    EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Opening a file failed. Stopped."});
    EXPECT_EQ(ordner.Inhalt("_Scenery_A.xml"), "KV01");
    EXPECT_EQ(ordner.Inhalt("_Scenery_C.xml"), "XX01");
  }
  {
    // Fewer than four characters cannot replace "XX01"; nothing is touched.
    helfertest::Arbeitsordner ordner;
    ordner.Datei("_Scenery_A.xml", "XX01");
    testhilfe::ScriptedUi ui;
    tools::SzeneriePraefixUmbenennen(ui, "KV0");
    EXPECT_EQ(ui.Nachrichten(), Namen{"Error! The new prefix must have 4 characters. Stopped."});
    EXPECT_EQ(ordner.Inhalt("_Scenery_A.xml"), "XX01");
  }
  {
    helfertest::Arbeitsordner ordner;
    // Without the leading underscore the name does not match, so nothing is found.
    ordner.Datei("Scenery_A.xml", "XX01");
    testhilfe::ScriptedUi ui;
    tools::SzeneriePraefixUmbenennen(ui, "KV01");
    EXPECT_EQ(ui.Nachrichten(), Namen{Nichts});
  }
}

// Files larger than the game holds (a hole of 3 GiB behind their text) are refused as files that cannot be
// opened, before they are read.
TEST(HelferScenery, GrosseDateienWerdenNichtGelesen) {
  {
    helfertest::Arbeitsordner ordner;
    ordner.Datei("_Scenery_YYYY.xml", Vorlage);
    ordner.Datei("XX01_Curve.Hi.modxml", Modell);
    // std::uintmax_t{3} << 30 is 3221225472 bytes.
    std::filesystem::resize_file(ordner.pfad() / "_Scenery_YYYY.xml", std::uintmax_t{3} << 30);
    testhilfe::ScriptedUi ui;
    tools::SzenerieDuplizieren(ui, '.');
    // An oversized template gives the same stop as a template that cannot be opened.
    EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Opening '_Scenery_YYYY.xml' file failed. Stopped."});
  }
  {
    helfertest::Arbeitsordner ordner;
    ordner.Datei("_Scenery_YYYY.xml", Vorlage);
    ordner.Datei("XX01_Curve.Hi.modxml", Modell);
    std::filesystem::resize_file(ordner.pfad() / "XX01_Curve.Hi.modxml", std::uintmax_t{3} << 30);
    testhilfe::ScriptedUi ui;
    tools::SzenerieDuplizieren(ui, '.');
    EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Opening a .modxml file failed. Stopped."});
    // An oversized model stops the run before its scenery file is written.
    EXPECT_FALSE(ordner.Existiert("_Scenery_Curve.xml"));
  }
  {
    helfertest::Arbeitsordner ordner;
    ordner.Datei("_Scenery_Gross.xml", "XX01");
    std::filesystem::resize_file(ordner.pfad() / "_Scenery_Gross.xml", std::uintmax_t{3} << 30);
    testhilfe::ScriptedUi ui;
    tools::SzeneriePraefixUmbenennen(ui, "KV01");
    EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Opening a file failed. Stopped."});
    // The size is unchanged, so the oversized file was not rewritten.
    EXPECT_EQ(std::filesystem::file_size(ordner.pfad() / "_Scenery_Gross.xml"), std::uintmax_t{3} << 30);
  }
}

}  // namespace

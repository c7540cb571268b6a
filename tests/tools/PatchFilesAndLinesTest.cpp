// Files-And-Lines removal: which files are cut and exactly where, which are skipped, every refusal with its
// message, the folder stop, and the button's question, folder check and total.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PatchTestdateien.h"
#include "PatchTesthilfe.h"
#include "support/AlsBenutzer.h"
#include "support/PatchOvlTestdatei.h"
#include "tools/PatchFilesAndLines.h"

namespace {

using patchtest::Eintrag;
using patchtest::Version1;
using patchtest::Version4;
using patchtest::Version5;
using testhilfe::PatchOvlDatei;
using Namen = std::vector<std::string>;

// Second line of every refusal message in this file; the messages that stop a folder add "
// Stopped." after it.
const std::string Nachsatz = "\r\nFiles-And-Lines cannot be removed.";

// One header version to run through a shared test body, with the label printed when a check fails.
struct Fall {
  const char* name;
  PatchOvlDatei datei;
};

// For versions 1, 4 and 5, the tail from FilesAndLinesAnhang is appended to the regular bytes. One
// call must count one file and leave exactly the regular bytes, so the cut falls on the end of the
// regular content, neither before it nor after it.
TEST(FilesAndLines, SchneidetJedeVersionGenauAmEndeDesRegulaerenInhalts) {
  for (const Fall& f : {Fall{"v1", Version1()}, Fall{"v4", Version4()}, Fall{"v5", Version5()}}) {
    patchtest::Spielordner s;
    // Bytes() serialises the layout; the file must equal this after the cut.
    const std::string regulaer = f.datei.Bytes();
    s.Schreiben("Rides/Ride.common.ovl", regulaer + testhilfe::FilesAndLinesAnhang());
    // The second argument is the folder that is walked; the return value is the number of files
    // cut, here the one file in "Rides".
    EXPECT_EQ(tools::FilesAndLinesSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad), 1u) << f.name;
    EXPECT_EQ(s.Lesen("Rides/Ride.common.ovl"), regulaer) << f.name;
    // A second run finds nothing more to cut.
    EXPECT_EQ(tools::FilesAndLinesSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad), 0u) << f.name;
    EXPECT_EQ(s.Lesen("Rides/Ride.common.ovl"), regulaer) << f.name;
    // A successful cut shows no message.
    EXPECT_TRUE(s.ui.Nachrichten().empty()) << f.name;
  }
}

TEST(FilesAndLines, OhneErkanntenAnhangBleibtDieDateiUnveraendert) {
  const std::string regulaer = Version1().Bytes();
  // Each case places different bytes after the regular content: one extra byte before a real tail,
  // a tail built from an empty argument, 20 bytes of 0x01, and text one letter off. None of them
  // may be cut, and none may give a message, so an unrecognised tail is not treated as a refusal.
  const std::vector<std::pair<const char*, std::string>> faelle = {
      {"text one byte later", regulaer + "\x11" + testhilfe::FilesAndLinesAnhang()},
      {"only 26 bytes after E", regulaer + testhilfe::FilesAndLinesAnhang("")},
      {"builder trailer of 20 bytes", regulaer + std::string(20, '\x01')},
      {"other text", regulaer + std::string(14, '\0') + "FilesAndLina" + "s"},
  };
  for (const auto& [name, bytes] : faelle) {
    patchtest::Spielordner s;
    s.Schreiben("Ride.unique.ovl", bytes);
    EXPECT_EQ(tools::FilesAndLinesSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad), 0u) << name;
    EXPECT_EQ(s.Lesen("Ride.unique.ovl"), bytes) << name;
    EXPECT_TRUE(s.ui.Nachrichten().empty()) << name;
  }
}

// Names are matched exactly, case included. Only lower-case ".common.ovl" and ".unique.ovl"
// endings are cut. The exempt base names compare case-sensitively, so "main.common.ovl" is cut but
// "Main.common.ovl" is not. An exempt name stays whole in any folder ("A/elephant_anims").
// "XVanilla" exempts only its direct "Style" files, so "Xvanilla", "XVanilla/Other" and
// "XVanilla/Sub/Style" are cut.
TEST(FilesAndLines, NamenslisteVanillaUndEndungenWerdenGenauGeprueft) {
  patchtest::Spielordner s;
  const std::string regulaer = Version1().Bytes();
  const std::string mitAnhang = regulaer + testhilfe::FilesAndLinesAnhang();
  const Namen bleiben = {"Main.common.ovl", "Style/Main.unique.ovl", "Water.unique.ovl",
                         "A/elephant_anims.common.ovl", "XVanilla/Style.common.ovl", "XVanilla/Style.unique.ovl",
                         "Ride.Common.ovl", "Ride.common.OVL", "Ride.ovl", "Dot.ted/Ride.common.ovl"};
  const Namen geschnitten = {"main.common.ovl", "Xvanilla/Style.common.ovl", "XVanilla/Other.common.ovl",
                             "Deep/Er/Ride.unique.ovl", "XVanilla/Sub/Style.unique.ovl"};
  for (const std::string& n : bleiben) s.Schreiben(n, mitAnhang);
  for (const std::string& n : geschnitten) s.Schreiben(n, mitAnhang);
  // The count equals the five cut names, so the ten others are neither cut nor counted.
  EXPECT_EQ(tools::FilesAndLinesSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad), geschnitten.size());
  for (const std::string& n : bleiben) EXPECT_EQ(s.Lesen(n), mitAnhang) << n;
  for (const std::string& n : geschnitten) EXPECT_EQ(s.Lesen(n), regulaer) << n;
  EXPECT_TRUE(s.ui.Nachrichten().empty());
}

// Twelve base names with both endings make the 24 exempt names. A change of case in the base or
// ending, or a leading letter, ends the exemption.
TEST(FilesAndLines, AusgenommeneNamenSindDieVierundzwanzigDesSpiels) {
  int anzahl = 0;
  for (const char* basis : {"Main", "Lights", "Sounds", "Elephant", "elephant_anims", "DummyTexture", "Scenery",
                            "KillerWhaleShow", "LionShow", "TigerShow", "NocternalHouse_data", "Water"}) {
    for (const char* ende : {".common.ovl", ".unique.ovl"}) {
      EXPECT_TRUE(tools::FilesAndLinesAusgenommen(std::string(basis) + ende)) << basis << ende;
      ++anzahl;
    }
  }
  EXPECT_EQ(anzahl, 24);
  for (const char* n : {"Sounds.Common.ovl", "Elephant_anims.common.ovl", "Style.common.ovl", "XMain.common.ovl"})
    EXPECT_FALSE(tools::FilesAndLinesAusgenommen(n)) << n;
}

// Each case breaks one check in an otherwise valid file. The bad file must keep every byte, while
// the good file next to it is still cut and counted, so a refusal skips only its own file.
TEST(FilesAndLines, AbgelehnteDateienMeldenIhrePruefungUndBleibenUnveraendert) {
  struct Ablehnung {
    const char* name;
    PatchOvlDatei datei;
    Namen vorher;  // texts before the path, one message each
    // Text after the path, paired by index with vorher.
    Namen nachher;
  };
  // Changes a copy of a valid layout through the given lambda and returns it, so each case differs
  // from a valid file only in the fields it sets.
  auto mit = [](PatchOvlDatei d, auto aendern) {
    aendern(d);
    return d;
  };
  // The first case breaks both the version and the magic, yet only the version message is
  // expected, so the version is checked first and the file is given up there.
  const std::vector<Ablehnung> faelle = {
      {"version 2 before magic", mit(Version1(), [](auto& d) { d.HeaderOVLVersion = 2; d.Magie = "XXXX"; }),
       {"Info: HeaderOVLVersion of file '"}, {"' is neither 1, 4 nor 5." + Nachsatz}},
      {"magic", mit(Version1(), [](auto& d) { d.Magie = "FGRX"; }), {"Info: No 'FGRK' in file header '"},
       {"'." + Nachsatz}},
      {"header version v1", mit(Version1(), [](auto& d) { d.HeaderVersion = 2; }), {"Info: HeaderVersion of file '"},
       {"' is not 0." + Nachsatz}},
      {"header version v4", mit(Version4(), [](auto& d) { d.HeaderVersion = 0; }), {"Info: HeaderVersion of file '"},
       {"' is not 2." + Nachsatz}},
      {"unknown5", mit(Version5(), [](auto& d) { d.HeaderUnknown5 = 2; }), {"Info: HeaderUnknown5 of file '"},
       {"' is neither 0 nor 1." + Nachsatz}},
      {"set byte count", mit(Version4(), [](auto& d) { d.SetByteCount = 3600; }),
       {"Info: SetByteCount in header of file '"}, {"' is greater than 3600." + Nachsatz}},
      {"unknown4count", mit(Version4(), [](auto& d) { d.HeaderUnknown4Count = 1; }),
       {"Info: HeaderUnknown4Count in file '"}, {"' is not 0." + Nachsatz}},
      {"directory kind 3", mit(Version1(), [](auto& d) { d.Bloecke[2][1] = Eintrag(3) + Eintrag(1); }),
       {"Info: Found unknown entry in StructureDirectory of file '", "Info: Unknown Extradaten structure in file '"},
       {"'.", "'." + Nachsatz}},
      {"second short", mit(Version1(), [](auto& d) { d.Bloecke[2][1] = Eintrag(1, 1) + Eintrag(0); }),
       {"Info: Found unknown entry in StructureDirectory of file '", "Info: Unknown Extradaten structure in file '"},
       {"'.", "'." + Nachsatz}},
      // Every entry past the extra-data bound and every unknown one is a finding: each is told once a file.
      {"many findings", mit(Version1(), [](auto& d) {
         // 10003 entries of kind 1 and three of kind 3. The expected messages name the extra-data
         // count, the unknown entry and the structure once each, though many entries trip each
         // check.
         std::string verzeichnis;
         for (int i = 0; i < 10003; ++i) verzeichnis += Eintrag(1);
         for (int i = 0; i < 3; ++i) verzeichnis += Eintrag(3);
         d.Bloecke[2][1] = verzeichnis;
       }),
       {"Info: StructureExtraDataCount in file '", "Info: Found unknown entry in StructureDirectory of file '",
        "Info: Unknown Extradaten structure in file '"},
       {"' is greater than 10001.", "'.", "'." + Nachsatz}},
      {"unknown2", mit(Version4(), [](auto& d) {
         // The unknown2 and unknown3 cases differ only in the last two arguments to ExtraV4Lang,
         // and each expects a message naming its own field.
         d.Nachspann = testhilfe::ExtraV4Kurz() + testhilfe::ExtraV4Lang({2, 19}, "abc", 4, 1, 0);
       }),
       {"Info: Unknown Extradaten structure (ExtradatenUnknown2 is not $00) in file '"}, {"'." + Nachsatz}},
      {"unknown3", mit(Version4(), [](auto& d) {
         d.Nachspann = testhilfe::ExtraV4Kurz() + testhilfe::ExtraV4Lang({2, 19}, "abc", 4, 0, 9);
       }),
       {"Info: Unknown Extradaten structure (ExtradatenUnknown3 is not $00) in file '"}, {"'." + Nachsatz}},
      {"sub-entry type", mit(Version5(), [](auto& d) { d.Nachspann = testhilfe::ExtraV4Lang({18, 3}, ""); }),
       {"Info: Unknown Extradaten structure (new Datenformat) in file '"}, {"'." + Nachsatz}},
      {"pair word", mit(Version5(), [](auto& d) { d.Nachspann = testhilfe::ExtraV4Lang({18, 2}, "", 5); }),
       {"Info: Unknown Extradaten structure (value not $04) in file '"}, {"'." + Nachsatz}},
  };
  for (const Ablehnung& f : faelle) {
    patchtest::Spielordner s;
    // Both files carry the tail, so only the failed check keeps Bad from being cut.
    const std::string bytes = f.datei.Bytes() + testhilfe::FilesAndLinesAnhang();
    s.Schreiben("Sub/Bad.common.ovl", bytes);
    s.Schreiben("Sub/Good.common.ovl", Version1().Bytes() + testhilfe::FilesAndLinesAnhang());
    // Only Good is counted.
    EXPECT_EQ(tools::FilesAndLinesSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad), 1u) << f.name;
    EXPECT_EQ(s.Lesen("Sub/Bad.common.ovl"), bytes) << f.name;
    Namen erwartet;
    // A case with two or three failed checks expects that many messages, in this order, each with
    // the display path from Anzeige between its two parts.
    for (std::size_t i = 0; i < f.vorher.size(); ++i)
      erwartet.push_back(f.vorher[i] + s.Anzeige("Sub/Bad.common.ovl") + f.nachher[i]);
    EXPECT_EQ(s.ui.Nachrichten(), erwartet) << f.name;
  }
}

// Runs twice: once with 251 entries in one block list, once with a version 5 file whose
// BlockcountExtra[3] is 1. The expectations rely on A's files being visited in name order, so a is
// handled before b stops the folder and c comes after it. Z is still walked, and its one cut file
// is the whole return.
TEST(FilesAndLines, ZuVieleBloeckeStoppenNurIhrenOrdner) {
  for (const bool extra : {false, true}) {
    patchtest::Spielordner s;
    const std::string mitAnhang = Version1().Bytes() + testhilfe::FilesAndLinesAnhang();
    PatchOvlDatei stopp = Version1();
    if (extra) {
      stopp = Version5();
      stopp.BlockcountExtra[3] = 1;
    } else {
      stopp.Bloecke[4].assign(251, "");
    }
    const std::string stoppBytes = stopp.Bytes() + testhilfe::FilesAndLinesAnhang();
    s.Schreiben("A/a.common.ovl", mitAnhang);
    s.Schreiben("A/b.common.ovl", stoppBytes);
    s.Schreiben("A/c.common.ovl", mitAnhang);
    s.Schreiben("A/Sub/d.common.ovl", mitAnhang);
    s.Schreiben("Z/z.unique.ovl", mitAnhang);
    // The folder A ends with 0: its first file stays cut but is not counted, its later files and subfolder stay.
    EXPECT_EQ(tools::FilesAndLinesSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad), 1u) << extra;
    EXPECT_EQ(s.Lesen("A/a.common.ovl"), Version1().Bytes());
    EXPECT_EQ(s.Lesen("A/b.common.ovl"), stoppBytes);
    EXPECT_EQ(s.Lesen("A/c.common.ovl"), mitAnhang);
    EXPECT_EQ(s.Lesen("A/Sub/d.common.ovl"), mitAnhang);
    EXPECT_EQ(s.Lesen("Z/z.unique.ovl"), Version1().Bytes());
    // Both stop messages end with " Stopped." after the usual second line, unlike the refusals
    // that skip one file. The extra-count stop is an Info message and the block-count stop an
    // Error.
    const std::string text = extra ? "Info: BlockcountExtra in file '" + s.Anzeige("A/b.common.ovl") +
                                         "' is not 0.\r\nFiles-And-Lines cannot be removed. Stopped."
                                   : "Error: 251 or more blocks in file '" + s.Anzeige("A/b.common.ovl") +
                                         "'.\r\nFiles-And-Lines cannot be removed. Stopped.";
    EXPECT_EQ(s.ui.Nachrichten(), Namen{text});
  }
}

// A file cut inside the header gives "Unexpected end". An empty file fails the version check
// first. A file missing its last 20 bytes gets no message at all. All three keep their bytes and
// none is counted.
TEST(FilesAndLines, KurzeUndAbgeschnitteneDateienWerdenNieGeschrieben) {
  patchtest::Spielordner s;
  const std::string voll = Version1().Bytes();
  // Cut inside the header, and cut inside the blocks (the walk then ends above the file size).
  s.Schreiben("Kopf.common.ovl", voll.substr(0, 30));
  s.Schreiben("Block.common.ovl", voll.substr(0, voll.size() - 20));
  s.Schreiben("Leer.common.ovl", "");
  EXPECT_EQ(tools::FilesAndLinesSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad), 0u);
  EXPECT_EQ(s.Lesen("Kopf.common.ovl"), voll.substr(0, 30));
  EXPECT_EQ(s.Lesen("Block.common.ovl"), voll.substr(0, voll.size() - 20));
  EXPECT_EQ(s.Lesen("Leer.common.ovl"), "");
  EXPECT_EQ(s.ui.Nachrichten(),
            (Namen{"Info: Unexpected end of file '" + s.Anzeige("Kopf.common.ovl") + "'." + Nachsatz,
                   "Info: HeaderOVLVersion of file '" + s.Anzeige("Leer.common.ovl") + "' is neither 1, 4 nor 5." +
                       Nachsatz}));
}

// A No to the warning leaves the file with its tail and shows no message, only the question with
// its title in the log. With Yes, an empty or missing game path gives the not-found error. Two Yes
// runs in a row report 1 and then 0, one box per click.
TEST(FilesAndLines, KnopfFragtPrueftDenSpielordnerUndMeldetDieSumme) {
  {
    patchtest::Spielordner s;
    s.Schreiben("Ride.common.ovl", Version1().Bytes() + testhilfe::FilesAndLinesAnhang());
    // Scripts the answer to the next yes/no question.
    s.ui.ErwarteJaNein(false);
    tools::FilesAndLinesButtonClick(s.form5, s.form1);
    EXPECT_TRUE(s.ui.Nachrichten().empty());
    // The file still holds its tail.
    EXPECT_NE(s.Lesen("Ride.common.ovl"), Version1().Bytes());
    ASSERT_EQ(s.ui.Protokoll().size(), 1u);
    EXPECT_EQ(s.ui.Protokoll()[0].text,
              "Removal of all Files-And-Lines will modify your RCT3 files and takes several minutes. Are you sure?");
    EXPECT_EQ(s.ui.Protokoll()[0].titel, "Warning");
  }
  // An empty path and a path that does not exist both give the same error.
  for (const std::string& ordner : {std::string(), std::string("/nonexistent/velmontaris/RCT3")}) {
    patchtest::Spielordner s;
    s.form1.Daten.Optionen.RCT3Pfad = ordner;
    s.ui.ErwarteJaNein(true);
    tools::FilesAndLinesButtonClick(s.form5, s.form1);
    EXPECT_EQ(s.ui.Nachrichten(), Namen{"Error! RCT3 directory not found.\r\nMaybe the RCT3.exe-application path "
                                        "in the options is wrong?"});
  }
  {
    patchtest::Spielordner s;
    s.Schreiben("Ride.common.ovl", Version1().Bytes() + testhilfe::FilesAndLinesAnhang());
    s.ui.ErwarteJaNein(true);
    tools::FilesAndLinesButtonClick(s.form5, s.form1);
    EXPECT_EQ(s.Lesen("Ride.common.ovl"), Version1().Bytes());
    // Each click asks again, so a second answer must be scripted.
    s.ui.ErwarteJaNein(true);
    tools::FilesAndLinesButtonClick(s.form5, s.form1);
    EXPECT_EQ(s.ui.Nachrichten(), (Namen{"Total Files-And-Lines removed: 1", "Total Files-And-Lines removed: 0"}));
  }
}

}  // namespace

namespace {

// A file link and a folder link that lead outside the game folder are not cut, while a folder link
// to a folder inside it is followed. The count of 1 shows Echt.common.ovl is cut and counted once,
// though it is reachable both directly and through "Verweis".
TEST(FilesAndLines, LinksAusDemSpielordnerHinausWerdenNieGeschnitten) {
  namespace fs = std::filesystem;
  patchtest::Spielordner s;
  const std::string regulaer = Version1().Bytes();
  const std::string mitAnhang = regulaer + testhilfe::FilesAndLinesAnhang();
  testhilfe::TempVerzeichnis draussen;
  draussen.Datei("Ride.common.ovl", mitAnhang);
  draussen.Datei("Sub/Ride.unique.ovl", mitAnhang);
  // The targets outside must keep their tails.
  fs::create_symlink(draussen.pfad() / "Ride.common.ovl", s.spiel / "Link.common.ovl");
  fs::create_directory_symlink(draussen.pfad() / "Sub", s.spiel / "Aussen");
  // A link that stays inside the game folder is followed like a folder of its own.
  s.Schreiben("Innen.d/Echt.common.ovl", mitAnhang);
  fs::create_directory_symlink(s.spiel / "Innen.d", s.spiel / "Verweis");

  EXPECT_EQ(tools::FilesAndLinesSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad), 1u);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(draussen.pfad() / "Ride.common.ovl"), mitAnhang);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(draussen.pfad() / "Sub" / "Ride.unique.ovl"), mitAnhang);
  EXPECT_EQ(s.Lesen("Innen.d/Echt.common.ovl"), regulaer);
  EXPECT_TRUE(s.ui.Nachrichten().empty());
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A file whose length cannot be changed (read-only, tried as an ordinary user) is named in the cut message, left
// as it was and not counted; the other file of the folder is still cut.
TEST(FilesAndLines, NichtKuerzbareDateiWirdGemeldetUndNichtGezaehlt) {
  // The whole folder chain and A are opened to everyone, while B is read-only for all. The
  // ordinary user can then read B but not shorten it.
  patchtest::Spielordner s;
  const std::string regulaer = Version1().Bytes();
  const std::string mitAnhang = regulaer + testhilfe::FilesAndLinesAnhang();
  s.Schreiben("Rides/A.common.ovl", mitAnhang);
  s.Schreiben("Rides/B.common.ovl", mitAnhang);
  fs::permissions(s.dir.pfad(), fs::perms::all);
  fs::permissions(s.spiel, fs::perms::all);
  fs::permissions(s.spiel / "Rides", fs::perms::all);
  fs::permissions(s.spiel / "Rides/A.common.ovl", fs::perms::all);
  fs::permissions(s.spiel / "Rides/B.common.ovl",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The checks run as the other user and come back as one bool, so any failing part shows only as
  // false here.
  const bool wieErwartet = testhilfe::AlsGewoehnlicherBenutzer([&s, &regulaer, &mitAnhang] {
    const std::uint64_t summe = tools::FilesAndLinesSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad);
    return summe == 1 &&
           s.ui.Nachrichten() == Namen{"Info: Cannot cut file '" + s.Anzeige("Rides/B.common.ovl") + "'." + Nachsatz} &&
           s.Lesen("Rides/A.common.ovl") == regulaer && s.Lesen("Rides/B.common.ovl") == mitAnhang;
  });
  EXPECT_TRUE(wieErwartet);
  // Checked again after the user switch: B keeps its tail.
  EXPECT_EQ(s.Lesen("Rides/B.common.ovl"), mitAnhang);
}

}  // namespace

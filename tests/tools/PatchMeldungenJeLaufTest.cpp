// The tools that walk many files show a few boxes per run, not one or two per file: a run over a folder of 100
// damaged files shows its question, the first five messages of each kind, one box per kind that counts the rest of
// that kind and names it, and its closing box. A message that leaves part of the run undone (a folder's stop) is
// shown whatever came before it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "PatchTestdateien.h"
#include "PatchTesthilfe.h"
#include "RecoverLauf.h"
#include "support/Kollisionsbereiche.h"
#include "support/PatchOvlTestdatei.h"
#include "support/RecoverTestpaar.h"
#include "tools/HelferBlender.h"
#include "tools/Meldungsbremse.h"
#include "tools/PatchFilesAndLines.h"
#include "tools/PatchKollision.h"
#include "tools/PatchReflexionen.h"

namespace {

using testhilfe::Le32;
using testhilfe::ScriptedUi;
using Namen = std::vector<std::string>;
using Protokoll = std::vector<ScriptedUi::Protokolleintrag>;

constexpr std::size_t Dateien = 100;
constexpr std::size_t Gezeigt = tools::Meldungsbremse::StandardHoechstens;
const std::string Textdatei = "This is a text file, not an .ovl file.\r\n";

// The kinds of message the runs below earn: each message with "..." for the file or entry it names.
const std::string UnbekannterEintrag = "Info: Found unknown entry in StructureDirectory of file '...'.";
const std::string FehlerhaftesVerzeichnis =
    "Info: Unknown Extradaten structure in file '...'.\r\nFiles-And-Lines cannot be removed.";
const std::string KeinOvlKollision =
    "Info: HeaderOVLVersion of file '...' is neither 1, 4 nor 5.\r\nSettings cannot be modified.";
const std::string KeinOvlReflexionen =
    "Info: HeaderOVLVersion of file '...' is neither 1, 4 nor 5.\r\nReflections in this .ovl cannot be removed.";
const std::string Backslash = "Info: Skipped file '...'. Its name holds a backslash, which would name another folder.";
const std::string Prozent =
    "Info: Skipped file '...'. Its name holds a '%', which a batch file would read as a variable.";

// "Bad000" to "Bad099": numbered so that the listing's order is the numbers' order.
std::string Nummer(const char* vorsatz, std::size_t i) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%03zu", vorsatz, i);
  return text;
}

// A version-1 file with the appendix whose StructureDirectory holds an entry of kind 3: two boxes, the unknown
// entry and the failed directory.
std::string MitUnbekanntemEintrag() {
  testhilfe::PatchOvlDatei d;
  d.Bloecke[0] = {std::string("Tree:sid\0", 9)};
  d.Bloecke[1] = {std::string(24, 'Z')};
  const std::string unbekannt = Le32(0) + Le32(0x10) + Le32(3) + Le32(0) + Le32(0);
  d.Bloecke[2] = {testhilfe::Namenseintrag(0, 12), unbekannt};
  d.Relocations = {4};
  return d.Bytes() + testhilfe::FilesAndLinesAnhang();
}

// A file the Files-And-Lines walk would cut, with two unknown entries in its StructureDirectory (one of kind 3, one
// of kind 0 whose second short is not 0): the unknown entry is told once, then the failed directory.
std::string ZweiUnbekannteEintraege() {
  testhilfe::PatchOvlDatei d = patchtest::Version1();
  d.Bloecke[2][1] = patchtest::Eintrag(3) + patchtest::Eintrag(0, 1);
  return d.Bytes() + testhilfe::FilesAndLinesAnhang();
}

const std::string MitAnhang = patchtest::Version1().Bytes() + testhilfe::FilesAndLinesAnhang();

// Writes Objects/Bad000.common.ovl to Bad099 (each earning an unknown entry and a failed directory); the boxes of
// the first five, in the walk's order.
Namen ZweifachBeschaedigte(const patchtest::Spielordner& s) {
  const std::string bytes = ZweiUnbekannteEintraege();
  Namen zuerst;
  for (std::size_t i = 0; i < Dateien; ++i) {
    const std::string relativ = "Objects/" + Nummer("Bad", i) + ".common.ovl";
    s.Schreiben(relativ, bytes);
    if (i >= Gezeigt) continue;
    zuerst.push_back("Info: Found unknown entry in StructureDirectory of file '" + s.Anzeige(relativ) + "'.");
    zuerst.push_back("Info: Unknown Extradaten structure in file '" + s.Anzeige(relativ) +
                     "'.\r\nFiles-And-Lines cannot be removed.");
  }
  return zuerst;
}

// Whether `text` is a message of the kind `art`: its text before and after the "...".
bool VonDerArt(const std::string& text, const std::string& art) {
  const std::size_t stelle = art.find("...");
  const std::string vor = art.substr(0, stelle), nach = art.substr(stelle + 3);
  return text.size() >= vor.size() + nach.size() && text.compare(0, vor.size(), vor) == 0 &&
         text.compare(text.size() - nach.size(), nach.size(), nach) == 0;
}

struct Lauffall {
  const char* name;
  Namen arten;          // the kinds of box each damaged file earned, in the order the run first showed them
  bool frage;           // the run begins with its Yes/No question
  std::string schluss;  // the run's closing box
  // Lays out the 100 files and runs the tool; what its Ui recorded.
  std::function<Protokoll()> lauf;
};

// Ten folders of ten files each, written by `schreiben(ordner, i)`.
void ZehnMalZehn(const std::function<void(const std::string&, std::size_t)>& schreiben) {
  for (std::size_t i = 0; i < Dateien; ++i) schreiben("Folder" + std::to_string(i / 10), i);
}

std::vector<Lauffall> Lauffaelle() {
  return {
      {"Files-And-Lines over damaged files in ten folders", {UnbekannterEintrag, FehlerhaftesVerzeichnis}, true,
       "Total Files-And-Lines removed: 0",
       [] {
         patchtest::Spielordner s;
         const std::string bytes = MitUnbekanntemEintrag();
         ZehnMalZehn([&](const std::string& ordner, std::size_t i) {
           s.Schreiben(ordner + "/F" + std::to_string(i) + ".common.ovl", bytes);
         });
         s.ui.ErwarteJaNein(true);
         tools::FilesAndLinesButtonClick(s.form5, s.form1);
         return s.ui.Protokoll();
       }},
      // The messages name a pair by its folder: a folder of its own for each.
      {"collision patch over Style pairs whose common file is text", {KeinOvlKollision}, true,
       "Total collision settings deactivated: 0\r\nFiles patched: 0, files that could not be patched: 0.",
       [] {
         patchtest::Spielordner s;
         for (std::size_t i = 0; i < Dateien; ++i) {
           s.Schreiben("Folder" + std::to_string(i) + "/Style.common.ovl", Textdatei);
           s.Schreiben("Folder" + std::to_string(i) + "/Style.unique.ovl", Textdatei);
         }
         s.ui.ErwarteJaNein(true);
         tools::DeactivateCollisionButtonClick(s.form5, s.form1);
         return s.ui.Protokoll();
       }},
      {"reflection removal over names with a backslash", {Backslash}, false,
       "No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.",
       [] {
         patchtest::Arbeitsordner a;
         for (std::size_t i = 0; i < Dateien; ++i) a.Schreiben("..\\F" + std::to_string(i) + ".common.ovl", Textdatei);
         tools::RemoveReflectionsButtonClick(a.form5, a.form1);
         return a.ui.Protokoll();
       }},
      {"reflection removal over text files", {KeinOvlReflexionen}, false,
       "No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.",
       [] {
         patchtest::Arbeitsordner a;
         for (std::size_t i = 0; i < Dateien; ++i) a.Schreiben("F" + std::to_string(i) + ".common.ovl", Textdatei);
         tools::RemoveReflectionsButtonClick(a.form5, a.form1);
         return a.ui.Protokoll();
       }},
      {"a helper's folder scan over names with a backslash", {Backslash}, false,
       "No suitable files found in 'C:\\Temp\\'. Done nothing.",
       [] {
         patchtest::Arbeitsordner a;
         for (std::size_t i = 0; i < Dateien; ++i) a.Schreiben("..\\F" + std::to_string(i) + ".Hi.blend", "blend");
         tools::HiBlendDuplizieren(a.ui);
         return a.ui.Protokoll();
       }},
  };
}

TEST(MeldungenJeLauf, HundertBeschaedigteDateienZeigenFuenfMeldungenJeArtUndEineDieDenRestJeArtZaehlt) {
  for (const Lauffall& f : Lauffaelle()) {
    SCOPED_TRACE(f.name);
    const Protokoll protokoll = f.lauf();
    const std::size_t frage = f.frage ? 1 : 0;
    const std::size_t gezeigt = Gezeigt * f.arten.size();
    EXPECT_EQ(protokoll.size(), frage + gezeigt + f.arten.size() + 1) << "before, every damaged file showed its boxes";
    if (protokoll.size() != frage + gezeigt + f.arten.size() + 1) continue;
    if (f.frage) {
      EXPECT_EQ(protokoll.front().aufruf, ScriptedUi::Aufruf::JaNein);
    }
    // Five distinct messages of each kind, each about a file of its own.
    std::set<std::string> texte;
    for (std::size_t i = frage; i < frage + gezeigt; ++i) {
      EXPECT_EQ(protokoll[i].aufruf, ScriptedUi::Aufruf::Nachricht);
      texte.insert(protokoll[i].text);
    }
    EXPECT_EQ(texte.size(), gezeigt);
    for (const std::string& art : f.arten) {
      std::size_t vonDerArt = 0;
      for (const std::string& text : texte) vonDerArt += VonDerArt(text, art) ? 1 : 0;
      EXPECT_EQ(vonDerArt, Gezeigt) << art;
    }
    // Then one box per kind, in the order the kinds came, that counts the rest of that kind.
    for (std::size_t k = 0; k < f.arten.size(); ++k)
      EXPECT_EQ(protokoll[frage + gezeigt + k].text, tools::VerschwiegeneMeldungenText(Dateien - Gezeigt, f.arten[k]));
    EXPECT_EQ(protokoll.back().text, f.schluss);
  }
}

// ---------------------------------------------------------------------------------------------------------
// A stop is always shown
// ---------------------------------------------------------------------------------------------------------

// What a run showed, what it should have shown.
struct Boxen {
  Namen gezeigt;
  Namen erwartet;
};

struct Haltfall {
  const char* name;
  // Lays out 100 damaged inputs and, behind them in the walk, the one that stops its folder and files behind that;
  // runs the tool and checks that the files behind the stop are untouched.
  std::function<Boxen()> lauf;
};

// Files-And-Lines over Objects/ with the 100 damaged files, then Stop.common.ovl (`stopp`), then a file and a
// subfolder's file that the walk would cut. `stoppText(pfad)` is the stop's message.
Haltfall FilesAndLinesHalt(const char* name, testhilfe::PatchOvlDatei stopp,
                           std::function<std::string(const std::string&)> stoppText) {
  return {name, [stopp, stoppText] {
            patchtest::Spielordner s;
            Namen erwartet = ZweifachBeschaedigte(s);
            s.Schreiben("Objects/Stop.common.ovl", stopp.Bytes() + testhilfe::FilesAndLinesAnhang());
            s.Schreiben("Objects/Zeta.common.ovl", MitAnhang);
            s.Schreiben("Objects/Sub/Cut.common.ovl", MitAnhang);
            s.ui.ErwarteJaNein(true);
            tools::FilesAndLinesButtonClick(s.form5, s.form1);
            EXPECT_EQ(s.Lesen("Objects/Zeta.common.ovl"), MitAnhang);
            EXPECT_EQ(s.Lesen("Objects/Sub/Cut.common.ovl"), MitAnhang);
            erwartet.push_back(stoppText(s.Anzeige("Objects/Stop.common.ovl")));
            erwartet.push_back(tools::VerschwiegeneMeldungenText(Dateien - Gezeigt, UnbekannterEintrag));
            erwartet.push_back(tools::VerschwiegeneMeldungenText(Dateien - Gezeigt, FehlerhaftesVerzeichnis));
            erwartet.push_back("Total Files-And-Lines removed: 0");
            return Boxen{s.ui.Nachrichten(), erwartet};
          }};
}

// The collision or trash-can patch over Objects/Bad000 to Bad099, each with a Style pair of text files, then
// Objects/Stop/Style.* whose common file has a SceneryItem loader and no string table, then two pairs the patch
// would change: Objects/Stop/ZStyle.* and Objects/Stop/Sub/Style.*.
Haltfall KollisionsHalt(const char* name, int modus) {
  return {name, [modus] {
            patchtest::Spielordner s;
            Namen erwartet;
            for (std::size_t i = 0; i < Dateien; ++i) {
              const std::string ordner = "Objects/" + Nummer("Bad", i);
              s.Schreiben(ordner + "/Style.common.ovl", Textdatei);
              s.Schreiben(ordner + "/Style.unique.ovl", Textdatei);
              if (i < Gezeigt)
                erwartet.push_back("Info: HeaderOVLVersion of file '" + s.Anzeige(ordner) +
                                   "\\Style' is neither 1, 4 nor 5.\r\nSettings cannot be modified.");
            }
            const testhilfe::Bereichspaar gueltig =
                testhilfe::BereichspaarBauen(testhilfe::Bereichsart::Gueltig, 3, 6, 4, 9);
            testhilfe::Bereichspaar leer = gueltig;
            leer.Common.Bloecke[0].clear();
            s.Schreiben("Objects/Stop/Style.common.ovl", leer.Common.Bytes());
            s.Schreiben("Objects/Stop/Style.unique.ovl", leer.Unique.Bytes());
            for (const char* basis : {"Objects/Stop/ZStyle", "Objects/Stop/Sub/Style"}) {
              s.Schreiben(std::string(basis) + ".common.ovl", gueltig.Common.Bytes());
              s.Schreiben(std::string(basis) + ".unique.ovl", gueltig.Unique.Bytes());
            }
            s.ui.ErwarteJaNein(true);
            if (modus == tools::ModusKollision)
              tools::DeactivateCollisionButtonClick(s.form5, s.form1);
            else
              tools::ImproveTrashCanButtonClick(s.form5, s.form1);
            for (const char* basis : {"Objects/Stop/ZStyle", "Objects/Stop/Sub/Style"}) {
              EXPECT_EQ(s.Lesen(std::string(basis) + ".common.ovl"), gueltig.Common.Bytes()) << basis;
              EXPECT_EQ(s.Lesen(std::string(basis) + ".unique.ovl"), gueltig.Unique.Bytes()) << basis;
            }
            erwartet.push_back("Error! '" + s.Anzeige("Objects/Stop") +
                               "\\Style' includes no declarations. Probably an empty file?\r\nSettings cannot be "
                               "modified.");
            erwartet.push_back(tools::VerschwiegeneMeldungenText(Dateien - Gezeigt, KeinOvlKollision));
            erwartet.push_back(std::string(modus == tools::ModusKollision ? "Total collision settings deactivated: 0"
                                                                          : "Total trash can settings improved: 0") +
                               "\r\nFiles patched: 0, files that could not be patched: 0.");
            return Boxen{s.ui.Nachrichten(), erwartet};
          }};
}

// Files-And-Lines over Objects/Dir000 to Dir099, each holding Stop.common.ovl (`stopp`) and behind it a file the
// walk would cut: every folder's stop is told, though all are of one kind.
Haltfall FilesAndLinesHalteJeOrdner(const char* name, testhilfe::PatchOvlDatei stopp) {
  return {name, [stopp] {
            patchtest::Spielordner s;
            Namen erwartet;
            for (std::size_t i = 0; i < Dateien; ++i) {
              const std::string ordner = "Objects/" + Nummer("Dir", i);
              s.Schreiben(ordner + "/Stop.common.ovl", stopp.Bytes());
              s.Schreiben(ordner + "/Zeta.common.ovl", MitAnhang);
              erwartet.push_back("Error: 251 or more blocks in file '" + s.Anzeige(ordner + "/Stop.common.ovl") +
                                 "'.\r\nFiles-And-Lines cannot be removed. Stopped.");
            }
            s.ui.ErwarteJaNein(true);
            tools::FilesAndLinesButtonClick(s.form5, s.form1);
            for (std::size_t i = 0; i < Dateien; ++i)
              EXPECT_EQ(s.Lesen("Objects/" + Nummer("Dir", i) + "/Zeta.common.ovl"), MitAnhang) << i;
            erwartet.push_back("Total Files-And-Lines removed: 0");
            return Boxen{s.ui.Nachrichten(), erwartet};
          }};
}

// The collision patch over Objects/Dir000 to Dir099, each holding a Style pair without declarations and behind it
// a pair the patch would change: every folder's stop is told.
Haltfall KollisionsHalteJeOrdner(const char* name) {
  return {name, [] {
            patchtest::Spielordner s;
            const testhilfe::Bereichspaar gueltig =
                testhilfe::BereichspaarBauen(testhilfe::Bereichsart::Gueltig, 3, 6, 4, 9);
            testhilfe::Bereichspaar leer = gueltig;
            leer.Common.Bloecke[0].clear();
            Namen erwartet;
            for (std::size_t i = 0; i < Dateien; ++i) {
              const std::string ordner = "Objects/" + Nummer("Dir", i);
              s.Schreiben(ordner + "/Style.common.ovl", leer.Common.Bytes());
              s.Schreiben(ordner + "/Style.unique.ovl", leer.Unique.Bytes());
              s.Schreiben(ordner + "/ZStyle.common.ovl", gueltig.Common.Bytes());
              s.Schreiben(ordner + "/ZStyle.unique.ovl", gueltig.Unique.Bytes());
              erwartet.push_back("Error! '" + s.Anzeige(ordner) +
                                 "\\Style' includes no declarations. Probably an empty file?\r\nSettings cannot be "
                                 "modified.");
            }
            s.ui.ErwarteJaNein(true);
            tools::DeactivateCollisionButtonClick(s.form5, s.form1);
            for (std::size_t i = 0; i < Dateien; ++i)
              EXPECT_EQ(s.Lesen("Objects/" + Nummer("Dir", i) + "/ZStyle.unique.ovl"), gueltig.Unique.Bytes()) << i;
            erwartet.push_back(
                "Total collision settings deactivated: 0\r\nFiles patched: 0, files that could not be patched: 0.");
            return Boxen{s.ui.Nachrichten(), erwartet};
          }};
}

TEST(MeldungenJeLauf, EinHaltNachHundertBeschaedigtenEingabenWirdGezeigt) {
  testhilfe::PatchOvlDatei bloecke = patchtest::Version1();
  bloecke.Bloecke[4].assign(251, "");
  testhilfe::PatchOvlDatei extra = patchtest::Version5();
  extra.BlockcountExtra[3] = 1;
  const std::vector<Haltfall> faelle = {
      FilesAndLinesHalt("Files-And-Lines, 251 blocks in file type 4", bloecke,
                        [](const std::string& pfad) {
                          return "Error: 251 or more blocks in file '" + pfad +
                                 "'.\r\nFiles-And-Lines cannot be removed. Stopped.";
                        }),
      FilesAndLinesHalt("Files-And-Lines, a BlockcountExtra not 0", extra,
                        [](const std::string& pfad) {
                          return "Info: BlockcountExtra in file '" + pfad +
                                 "' is not 0.\r\nFiles-And-Lines cannot be removed. Stopped.";
                        }),
      KollisionsHalt("collision patch, a Style pair without declarations", tools::ModusKollision),
      KollisionsHalt("trash-can patch, a Style pair without declarations", tools::ModusMuelleimer),
      FilesAndLinesHalteJeOrdner("Files-And-Lines over 100 folders, each stopped by 251 blocks", bloecke),
      KollisionsHalteJeOrdner("collision patch over 100 folders, each stopped by a pair without declarations"),
  };
  for (const Haltfall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Boxen boxen = f.lauf();
    EXPECT_EQ(boxen.gezeigt, boxen.erwartet);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Every kind shown, every count true
// ---------------------------------------------------------------------------------------------------------

// Each run earns 100 messages of each of two kinds.
struct Artenfall {
  const char* name;
  std::function<Boxen()> lauf;
};

class Wiederherstellung : public testhilfe::RecoverLauf {
 public:
  using RecoverLauf::dir;
  using RecoverLauf::Wiederherstellen;
};

std::vector<Artenfall> Artenfaelle() {
  return {
      {"Files-And-Lines over 100 files, each with an unknown entry and a failed directory",
       [] {
         patchtest::Spielordner s;
         Namen erwartet = ZweifachBeschaedigte(s);
         s.ui.ErwarteJaNein(true);
         tools::FilesAndLinesButtonClick(s.form5, s.form1);
         erwartet.push_back(tools::VerschwiegeneMeldungenText(Dateien - Gezeigt, UnbekannterEintrag));
         erwartet.push_back(tools::VerschwiegeneMeldungenText(Dateien - Gezeigt, FehlerhaftesVerzeichnis));
         erwartet.push_back("Total Files-And-Lines removed: 0");
         return Boxen{s.ui.Nachrichten(), erwartet};
       }},
      // 300 shapes and 300 textures whose names would leave the output folder, all in the unique name directory.
      {"model recovery of a pair with 300 unsafe shape names and 300 unsafe texture names",
       [] {
         constexpr std::uint32_t Anzahl = 300;
         Wiederherstellung w;
         testhilfe::RecoverTestpaar paar(16384, false, 16384);
         const std::uint32_t shape = paar.Platz(56), textur = paar.Platz(36);
         std::string verzeichnis;
         Namen erwartet;
         for (const auto& [art, tag, daten] :
              {std::tuple{"shape", ":shs", shape}, std::tuple{"texture", ":ftx", textur}}) {
           for (std::uint32_t k = 0; k < Anzahl; ++k) {
             const std::string name = "..\\" + Nummer(art, k) + tag;
             verzeichnis += testhilfe::Namenseintrag(paar.Text(name), daten);
             if (k < Gezeigt)
               erwartet.push_back(std::string("Info: Skipped ") + art + " '" + name +
                                  "'. Its name cannot name a file in the output folder.");
           }
         }
         auto [common, unique] = paar.Dateien();
         unique.Bloecke[2][0] = verzeichnis;
         const std::string basis = w.dir.text() + "/Pack";
         testhilfe::DateiSchreibenBinaer(basis + ".common.ovl", common.Bytes());
         testhilfe::DateiSchreibenBinaer(basis + ".unique.ovl", unique.Bytes());
         for (const char* art : {"shape", "texture"})
           erwartet.push_back(tools::VerschwiegeneMeldungenText(
               Anzahl - Gezeigt,
               std::string("Info: Skipped ") + art + " '...'. Its name cannot name a file in the output folder."));
         erwartet.push_back("Recovery of MODXML data and/or textures finished.");
         return Boxen{w.Wiederherstellen(basis + ".common.ovl", true), erwartet};
       }},
      // The names with a backslash are noted as the folder is listed, before any file is read.
      {"reflection removal over 100 names with a backslash and 100 text files",
       [] {
         patchtest::Arbeitsordner a;
         Namen backslash, text;
         for (std::size_t i = 0; i < Dateien; ++i) {
           const std::string schraeg = "..\\" + Nummer("B", i) + ".common.ovl", datei = Nummer("F", i) + ".common.ovl";
           a.Schreiben(schraeg, Textdatei);
           a.Schreiben(datei, Textdatei);
           if (i >= Gezeigt) continue;
           backslash.push_back("Info: Skipped file '" + schraeg +
                               "'. Its name holds a backslash, which would name another folder.");
           text.push_back("Info: HeaderOVLVersion of file 'C:\\Temp\\" + datei +
                          "' is neither 1, 4 nor 5.\r\nReflections in this .ovl cannot be removed.");
         }
         tools::RemoveReflectionsButtonClick(a.form5, a.form1);
         Namen erwartet = backslash;
         erwartet.insert(erwartet.end(), text.begin(), text.end());
         erwartet.push_back(tools::VerschwiegeneMeldungenText(Dateien - Gezeigt, Backslash));
         erwartet.push_back(tools::VerschwiegeneMeldungenText(Dateien - Gezeigt, KeinOvlReflexionen));
         erwartet.push_back("No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.");
         return Boxen{a.ui.Nachrichten(), erwartet};
       }},
      // Listed in the order of their upper-case names: "..\B000" before "P%000".
      {"a helper's folder scan over 100 names with a backslash and 100 with a '%'",
       [] {
         patchtest::Arbeitsordner a;
         Namen backslash, prozent;
         for (std::size_t i = 0; i < Dateien; ++i) {
           const std::string schraeg = "..\\" + Nummer("B", i) + ".blend", mitProzent = Nummer("P%", i) + ".blend";
           a.Schreiben(schraeg, "blend");
           a.Schreiben(mitProzent, "blend");
           if (i >= Gezeigt) continue;
           backslash.push_back("Info: Skipped file '" + schraeg +
                               "'. Its name holds a backslash, which would name another folder.");
           prozent.push_back("Info: Skipped file '" + mitProzent +
                             "'. Its name holds a '%', which a batch file would read as a variable.");
         }
         tools::BlenderBatchErstellen(a.ui);
         Namen erwartet = backslash;
         erwartet.insert(erwartet.end(), prozent.begin(), prozent.end());
         erwartet.push_back(tools::VerschwiegeneMeldungenText(Dateien - Gezeigt, Backslash));
         erwartet.push_back(tools::VerschwiegeneMeldungenText(Dateien - Gezeigt, Prozent));
         erwartet.push_back("No suitable files found in 'C:\\Temp\\'. Done nothing.");
         return Boxen{a.ui.Nachrichten(), erwartet};
       }},
  };
}

TEST(MeldungenJeLauf, JedeArtWirdGezeigtUndJedeZahlZaehltIhreArt) {
  for (const Artenfall& f : Artenfaelle()) {
    SCOPED_TRACE(f.name);
    const Boxen boxen = f.lauf();
    EXPECT_EQ(boxen.gezeigt, boxen.erwartet);
  }
}

}  // namespace

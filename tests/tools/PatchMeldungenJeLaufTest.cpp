// The tools that walk many files show a few boxes per run, not one or two per file: a run over a folder of 100
// damaged files shows its question, the first five messages, one box that counts the rest, and its closing box.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PatchTesthilfe.h"
#include "support/PatchOvlTestdatei.h"
#include "tools/HelferBlender.h"
#include "tools/Meldungsbremse.h"
#include "tools/PatchFilesAndLines.h"
#include "tools/PatchKollision.h"
#include "tools/PatchReflexionen.h"

namespace {

using testhilfe::Le32;
using testhilfe::ScriptedUi;
using Protokoll = std::vector<ScriptedUi::Protokolleintrag>;

constexpr std::size_t Dateien = 100;
const std::string Textdatei = "This is a text file, not an .ovl file.\r\n";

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

struct Lauffall {
  const char* name;
  std::size_t jeDatei;  // boxes a damaged file earned each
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
      {"Files-And-Lines over damaged files in ten folders", 2, true, "Total Files-And-Lines removed: 0",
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
      {"collision patch over Style pairs whose common file is text", 1, true,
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
      {"reflection removal over names with a backslash", 1, false,
       "No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.",
       [] {
         patchtest::Arbeitsordner a;
         for (std::size_t i = 0; i < Dateien; ++i) a.Schreiben("..\\F" + std::to_string(i) + ".common.ovl", Textdatei);
         tools::RemoveReflectionsButtonClick(a.form5, a.form1);
         return a.ui.Protokoll();
       }},
      {"reflection removal over text files", 1, false,
       "No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.",
       [] {
         patchtest::Arbeitsordner a;
         for (std::size_t i = 0; i < Dateien; ++i) a.Schreiben("F" + std::to_string(i) + ".common.ovl", Textdatei);
         tools::RemoveReflectionsButtonClick(a.form5, a.form1);
         return a.ui.Protokoll();
       }},
      {"a helper's folder scan over names with a backslash", 1, false,
       "No suitable files found in 'C:\\Temp\\'. Done nothing.",
       [] {
         patchtest::Arbeitsordner a;
         for (std::size_t i = 0; i < Dateien; ++i) a.Schreiben("..\\F" + std::to_string(i) + ".Hi.blend", "blend");
         tools::HiBlendDuplizieren(a.ui);
         return a.ui.Protokoll();
       }},
  };
}

TEST(MeldungenJeLauf, HundertBeschaedigteDateienZeigenFuenfMeldungenUndEineDieDenRestZaehlt) {
  for (const Lauffall& f : Lauffaelle()) {
    SCOPED_TRACE(f.name);
    const Protokoll protokoll = f.lauf();
    const std::size_t frage = f.frage ? 1 : 0;
    const std::size_t gezeigt = tools::Meldungsbremse::StandardHoechstens;
    EXPECT_EQ(protokoll.size(), frage + gezeigt + 2) << "before, every damaged file showed its boxes";
    if (protokoll.size() != frage + gezeigt + 2) continue;
    if (f.frage) {
      EXPECT_EQ(protokoll.front().aufruf, ScriptedUi::Aufruf::JaNein);
    }
    // Five distinct messages, each about a file of its own.
    std::set<std::string> texte;
    for (std::size_t i = frage; i < frage + gezeigt; ++i) {
      EXPECT_EQ(protokoll[i].aufruf, ScriptedUi::Aufruf::Nachricht);
      EXPECT_TRUE(protokoll[i].text.rfind("Info: ", 0) == 0) << protokoll[i].text;
      texte.insert(protokoll[i].text);
    }
    EXPECT_EQ(texte.size(), gezeigt);
    EXPECT_EQ(protokoll[frage + gezeigt].text, tools::VerschwiegeneMeldungenText(Dateien * f.jeDatei - gezeigt));
    EXPECT_EQ(protokoll.back().text, f.schluss);
  }
}

}  // namespace

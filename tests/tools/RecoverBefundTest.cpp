// The model recovery's refusals name what they found. A pair whose model texts would pass what the recovery may
// write for it (ovl::RecoverAusgabeBudget) is not short, one whose records name a mesh, a list or a plane twice ends
// nowhere too early, and neither does one that holds more than a row of ovl/OvlGrenzen.h lets pass (a header list, a
// string table, name directories, Symbols, a StructureDirectory, a name): each has a message of its own, and nothing
// is written. A file whose blocks pass its end keeps the message of a file that ends too early, whatever else it
// claims, and so does a pair whose shape's lists run past its end into one another. Beside them the texture check's
// findings, which the run's message follows.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ovl/Bytebereiche.h"
#include "ovl/OvlGrenzen.h"
#include "support/OvlTestpaar.h"
#include "support/RecoverRekorde.h"
#include "support/RecoverTestpaar.h"
#include "tools/TexturExport.h"
#include "RecoverLauf.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::RecoverTestpaar;

const std::string Budget =
    "Error! The files recovered from Pack.common.ovl would pass what the recovery may write for this pair (32 times "
    "the pair's bytes and 4 MiB). Stopped.";
const std::string Zweimal = "Error! Pack.common.ovl names some data twice. Probably a damaged file? Stopped.";
const std::string Beschaedigt = "Error! Pack.common.ovl ends too early. Probably a damaged file? Stopped.";
const std::string Kopfliste =
    "Error! Pack.common.ovl claims a reference list or loader table longer than the game's tools write (at most 1024 "
    "entries). Stopped.";
const std::string Stringtabelle =
    "Error! Pack.common.ovl claims a string table larger than the game's tools write (at most 12800000 bytes). "
    "Stopped.";
const std::string Namen =
    "Error! Pack.common.ovl claims more structure names than the game's tools write into a pair (at most 50000). "
    "Stopped.";
const std::string Symbole =
    "Error! Pack.unique.ovl claims more Symbols than the game's tools write (at most 50000). Stopped.";
const std::string Verzeichnis =
    "Error! Pack.common.ovl claims more structures than the game's tools write (at most 55000). Stopped.";
const std::string Name =
    "Error! Pack.common.ovl claims a name longer than the game's tools write (at most 4096 characters). Stopped.";

constexpr std::uint32_t Formen = 4;

// Room for four shapes of 1000 bones or effect points and a string table for a text of a name's full length.
RecoverTestpaar GrossesPaar() { return RecoverTestpaar(Formen * 73000, false, 2 * 4096); }

struct Befundfall {
  const char* name;
  std::function<void(RecoverTestpaar& paar)> bauen;  // the pair's structures and their names
  std::function<RecoverTestpaar()> paar = [] { return RecoverTestpaar(); };
  const std::string* meldung;
  // Changes the files once they are written (a list made a hole, a file cut).
  std::function<void(const fs::path& common, const fs::path& unique)> nachher = nullptr;
};
void PrintTo(const Befundfall& fall, std::ostream* aus) { *aus << fall.name; }

class RecoverBefund : public ::testing::TestWithParam<Befundfall>, protected testhilfe::RecoverLauf {};

TEST_P(RecoverBefund, TheRefusalNamesWhatItFound) {
  const Befundfall& fall = GetParam();
  RecoverTestpaar paar = fall.paar();
  fall.bauen(paar);
  paar.Schreiben(dir.text() + "/Pack");
  if (fall.nachher) fall.nachher(dir.pfad() / "Pack.common.ovl", dir.pfad() / "Pack.unique.ovl");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Pack.common.ovl", true), std::vector<std::string>{*fall.meldung});
  EXPECT_TRUE(fs::is_directory(dir.pfad() / "Pack"));
  EXPECT_TRUE(fs::is_empty(dir.pfad() / "Pack"));
}

void Nichts(RecoverTestpaar&) {}
RecoverTestpaar Klein() { return RecoverTestpaar(); }

// A pair of some 6 KB holding a BoneShape of two bones, its bone list followed by its matrices, whose bone count
// claims `bones`: the lists as claimed run past the pair, and what of them the pair holds runs into one another.
RecoverTestpaar SechsKB() { return RecoverTestpaar(1024); }
std::function<void(RecoverTestpaar&)> ZweiBonesMitAnzahl(std::uint32_t bones) {
  return [bones](RecoverTestpaar& paar) {
    const std::uint32_t s = paar.Platz(60), liste = paar.Platz(2 * 8), matrizen = paar.Platz(2 * 64);
    const std::uint32_t text = paar.Text("Arm");
    for (std::uint32_t k = 0; k < 2; ++k) {
      paar.U32(liste + 8 * k, text);
      paar.U32(liste + 8 * k + 4, 0xFFFFFFFF);
    }
    paar.U32(s + 44, bones);
    paar.U32(s + 48, liste);
    paar.U32(s + 52, matrizen);
    paar.Name("Form:bsh", s);
  };
}

// The name entries "Form<k>" of `tag`, each naming a shape of its own that `form` makes.
void Formenreihe(RecoverTestpaar& paar, const char* tag,
                 const std::function<std::uint32_t(RecoverTestpaar&, std::uint32_t)>& form) {
  const std::uint32_t text = paar.Text(std::string(ovl::OvlStrukturnameHoechstlaenge, 'n'));
  for (std::uint32_t k = 0; k < Formen; ++k) paar.Name("Form" + std::to_string(k) + tag, form(paar, text));
}

const std::vector<Befundfall> Befundfaelle = {
    // Each shape's model text some 4.3 MB from 72 KB of the pair: four of them pass 32 times the pair and 4 MiB.
    {"ShapesOf1000BonesNamingOneLongText",
     [](RecoverTestpaar& paar) { Formenreihe(paar, ":bsh", testhilfe::RecoverBoneform); }, GrossesPaar, &Budget},
    {"ShapesOf1000EffectPointsNamingOneLongText",
     [](RecoverTestpaar& paar) { Formenreihe(paar, ":shs", testhilfe::RecoverEffektpunktform); }, GrossesPaar,
     &Budget},
    {"AShapeNamingOneMeshTwice",
     [](RecoverTestpaar& paar) {
       const std::uint32_t mesh = testhilfe::RecoverMesh(paar, 3, paar.Platz(3 * 36));
       paar.Name("Form:shs", testhilfe::RecoverMeshform(paar, {mesh, mesh}));
     },
     [] { return RecoverTestpaar(); }, &Zweimal},
    {"TwoMeshesNamingOneVertexList",
     [](RecoverTestpaar& paar) {
       const std::uint32_t liste = paar.Platz(3 * 36);
       paar.Name("Form:shs", testhilfe::RecoverMeshform(paar, {testhilfe::RecoverMesh(paar, 3, liste),
                                                               testhilfe::RecoverMesh(paar, 3, liste)}));
     },
     [] { return RecoverTestpaar(); }, &Zweimal},
    {"TwoNamesOfOneShapeOfEffectPoints",
     [](RecoverTestpaar& paar) {
       const std::uint32_t s = testhilfe::RecoverEffektpunktform(paar, paar.Text("Hook"));
       paar.Name("A:shs", s);
       paar.Name("B:shs", s);
     },
     GrossesPaar, &Zweimal},
    {"TwoBoneShapesNamingOneBoneList",
     [](RecoverTestpaar& paar) {
       const std::uint32_t text = paar.Text("Arm");
       const std::uint32_t a = testhilfe::RecoverBoneform(paar, text), b = testhilfe::RecoverBoneform(paar, text);
       paar.U32(b + 48, paar.U32Lesen(a + 48));
       paar.Name("A:bsh", a);
       paar.Name("B:bsh", b);
     },
     GrossesPaar, &Zweimal},
    {"FramesNamingOnePlane",
     [](RecoverTestpaar& paar) {
       const std::uint32_t ebene = paar.Platz(4);
       paar.Name("Tile:ftx", testhilfe::RecoverTextur(paar, 2, 2, 2, [&](std::uint32_t) { return ebene; }));
     },
     [] { return RecoverTestpaar(); }, &Zweimal},
    // The builders' row of bones and one past it, far past the recovery's own: the lists run past the pair's end,
    // which is what the pair shows, not bytes named twice.
    {"ABoneShapeOfBonesAtTheBuildersRowInAPairOf6KB", ZweiBonesMitAnzahl(ovl::ModellShapeBonesHoechstens), SechsKB,
     &Beschaedigt},
    {"ABoneShapeOfBonesOnePastTheBuildersRowInAPairOf6KB", ZweiBonesMitAnzahl(ovl::ModellShapeBonesHoechstens + 1),
     SechsKB, &Beschaedigt},
    // A bone naming a text one byte longer than a name may be: no writer makes it, and the file holds it.
    {"ABoneNamingATextLongerThanAName",
     [](RecoverTestpaar& paar) {
       paar.Name("Form:bsh",
                 testhilfe::RecoverBoneform(paar, paar.Text(std::string(ovl::OvlStrukturnameHoechstlaenge + 1, 'n'))));
     },
     GrossesPaar, &Name},
    // Lists and a table one past their rows, each held by its file as a hole of zero bytes: the file is complete.
    {"AReferenceListOnePastItsRow", Nichts, Klein, &Kopfliste,
     [](const fs::path& common, const fs::path&) {
       testhilfe::KopfMitLoch(common, testhilfe::Kopfliste::Referenzen, ovl::SpielKopflisteHoechstens + 1, 64 << 10);
     }},
    {"AStringTableOneBytePastItsRow", Nichts, Klein, &Stringtabelle,
     [](const fs::path& common, const fs::path&) {
       testhilfe::StringtabelleAlsLoch(common, ovl::OvlStringtabelleHoechstgroesse + 1);
     }},
    {"ANameDirectoryOnePastItsRow", Nichts, Klein, &Namen,
     [](const fs::path& common, const fs::path&) {
       testhilfe::BlockAlsLoch(common, 2, 1, 12 * (ovl::OvlNamenHoechstens + 1));
     }},
    {"ASymbolListOnePastItsRow", Nichts, Klein, &Symbole,
     [](const fs::path&, const fs::path& unique) {
       testhilfe::BlockAlsLoch(unique, 2, 3, 12 * (ovl::OvlNamenHoechstens + 1));
     }},
    {"AStructureDirectoryOnePastItsRow", Nichts, Klein, &Verzeichnis,
     [](const fs::path& common, const fs::path&) {
       testhilfe::BlockAlsLoch(common, 2, 2, 20 * (ovl::OvlStrukturverzeichnisHoechstens + 1));
     }},
    // The same string table in a file cut behind its size word: the file ends too early, and says so.
    {"AStringTablePastItsRowAndPastTheFilesEnd", Nichts, Klein, &Beschaedigt,
     [](const fs::path& common, const fs::path&) {
       const std::uint64_t wort = testhilfe::StringtabelleAlsLoch(common, ovl::OvlStringtabelleHoechstgroesse + 1);
       fs::resize_file(common, wort + 4 + 100);
     }},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RecoverBefund, ::testing::ValuesIn(Befundfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The texture check on a pair address space of textures "T:ftx" (and "U:ftx"): the bitmaps a texture gives are
// paid from what is left of the run's budget, and a plane or a frame list named before is named twice. Each finding
// names the record it was made at; the run's message follows the finding (RecoverListeGelesen).
TEST(TexturenPruefen, EachFindingIsItsOwn) {
  constexpr std::uint32_t Liste = 100, Palette = 512, Ebenen = 2048;
  constexpr std::uint64_t Bitmap = 1078 + 4 * 2;  // a frame of side 2, its rows filled to four bytes
  struct Fall {
    const char* name;
    std::uint32_t frames;
    bool eineEbene;           // the frames name one plane
    bool zweiTexturen;        // "U:ftx" names the frame list of "T:ftx" as well
    std::uint64_t rest;       // what is left of the budget
    tools::OvlListenErgebnis ergebnis;
    std::uint32_t eintrag;    // where it is found
  };
  using E = tools::OvlListenErgebnis;
  const Fall faelle[] = {
      {"two frames within the budget", 2, false, false, 2 * Bitmap, E::Gelesen, 0},
      {"the second bitmap past what is left", 2, false, false, 2 * Bitmap - 1, E::Ausgabebudget, Liste + 28},
      {"two frames naming one plane", 2, true, false, 2 * Bitmap, E::ZweimalBenannt, Liste + 28},
      {"two textures naming one frame list", 1, false, true, 2 * Bitmap, E::ZweimalBenannt, 50 + 32},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string bytes(Ebenen + 4 * f.frames, '\0');
    const auto wort = [&](std::uint32_t adresse, std::uint32_t wert) {
      bytes.replace(adresse, 4, testhilfe::Le32(wert));
    };
    tools::OvlNamensliste namen;
    for (const std::uint32_t t : {0u, 50u}) {
      if (t != 0 && !f.zweiTexturen) continue;
      wort(t + 28, f.frames);
      wort(t + 32, Liste);
      namen.push_back({t == 0 ? "T:ftx" : "U:ftx", t});
    }
    for (std::uint32_t k = 0; k < f.frames; ++k) {
      wort(Liste + 28 * k + 4, 2);
      wort(Liste + 28 * k + 16, Palette);
      wort(Liste + 28 * k + 20, f.eineEbene ? Ebenen : Ebenen + 4 * k);
    }
    const tools::Adressraum raum(bytes);
    ovl::Bytebereiche belegung;
    std::uint64_t rest = f.rest;
    const tools::OvlListenStatus status = tools::TexturenPruefen(raum, namen, belegung, rest);
    EXPECT_EQ(status.Ergebnis, f.ergebnis);
    if (f.ergebnis == E::Gelesen)
      EXPECT_EQ(rest, f.rest - 2 * Bitmap);
    else
      EXPECT_EQ(status.Eintrag, f.eintrag);
  }
}

}  // namespace

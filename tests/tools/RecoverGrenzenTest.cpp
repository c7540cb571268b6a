// The bounds of what a pair claims on the recoveries' roads, one row each and on every recovery that reads it:
// a bone's or effect point's name (ovl::OvlStrukturnameHoechstlaenge), the entries of a pair's name directories,
// both files together, and of its Symbolliste (ovl::OvlNamenHoechstens), and on the model recovery, which walks
// it, each file's StructureDirectory (ovl::OvlStrukturverzeichnisHoechstens). A pair at the bound is read (or
// reaches the road's own later message); one just past it, and one far past it (1000 bones or effect points naming
// one text of 1 MiB, a list claiming two million entries in a hole), is refused with the recovery's message for
// that row and the file that holds it (the file holds what it claims, so it does not end too early), writing no
// model text and reading, writing and allocating no more than a pair of its size on the disk asks for. Then the
// shape's capacity (bones, effect points and meshes are cut to it), and an output file that many shape entries of
// one name write once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/RecoverTestpaar.h"
#include "support/Schreibzaehler.h"
#include "support/Speichermessung.h"
#include "RecoverLauf.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::RecoverTestpaar;

const std::string Fertig = "Recovery of MODXML data and/or textures finished.";
const std::string KeinRide = "Error! No Ride.ovl chosen. File includes no TrackedRide-Structure (:TRR).";

// What the recovery says of `datei` past a row: it claims `was` than the game's tools write.
std::string UeberGrenze(const std::string& datei, const std::string& was) {
  return "Error! " + datei + " claims " + was + ". Stopped.";
}

// Room in the data area for a shape of 1001 bones with their matrices and 1001 meshes.
constexpr std::uint32_t Datengroesse = 100000;

// A shape whose `anzahl` bones (BoneShape, each without parent) or effect points (StaticShape) all name the text
// at `text`, each with a zero matrix, and whose `meshes` meshes are empty meshes, each of its own; its pair
// address.
std::uint32_t Form(RecoverTestpaar& paar, bool boneShape, std::uint32_t anzahl, std::uint32_t text,
                   std::uint32_t meshes = 0) {
  const std::uint32_t s = paar.Platz(56), matrizen = paar.Platz(64 * anzahl);
  const std::uint32_t liste = paar.Platz((boneShape ? 8 : 4) * anzahl);
  const std::uint32_t meshliste = paar.Platz(4 * meshes), mesh = paar.Platz(40 * meshes);
  paar.U32(s + 32, meshes);
  paar.U32(s + 40, meshliste);
  paar.U32(s + 44, anzahl);
  paar.U32(s + 48, boneShape ? liste : matrizen);
  paar.U32(s + 52, boneShape ? matrizen : liste);
  for (std::uint32_t k = 0; k < anzahl; ++k) {
    if (boneShape) {
      paar.U32(liste + 8 * k, text);
      paar.U32(liste + 8 * k + 4, 0xFFFFFFFF);
    } else {
      paar.U32(liste + 4 * k, text);
    }
  }
  for (std::uint32_t k = 0; k < meshes; ++k) paar.U32(meshliste + 4 * k, mesh + 40 * k);
  return s;
}

// How often `teil` stands in `text`.
std::size_t Vorkommen(const std::string& text, const std::string& teil) {
  std::size_t n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + teil.size())) ++n;
  return n;
}

std::size_t Eintraege(const fs::path& ordner) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner)) ++n;
  return n;
}

// Pairs whose name or list is the row's value: `basis` is a native path without the endings.
using Paarschreiber = std::function<void(const std::string& basis, std::uint32_t wert)>;

// A shape "Form" of 1000 bones or effect points naming one text of `wert` bytes, in the common file.
Paarschreiber LangeNamen(bool boneShape) {
  return [boneShape](const std::string& basis, std::uint32_t wert) {
    RecoverTestpaar paar(Datengroesse, false, wert + 4096);
    const std::uint32_t text = paar.Text(std::string(wert, 'n'));
    paar.Name(boneShape ? "Form:bsh" : "Form:shs", Form(paar, boneShape, 1000, text), true);
    paar.Schreiben(basis);
  };
}

// A pair without structures whose list (block `b` of file type 2) has `wert` entries in all, the list given as a
// hole of zero entries. The name directories count both files' entries together: the common file's
// RecoverTestpaar::NamenMax entries go before the unique file's hole, which makes the count pass the bound, and
// the unique file's directory is empty behind the common file's hole. A StructureDirectory (20 bytes an entry)
// counts its own file's entries.
Paarschreiber Loch(bool unique, std::size_t b) {
  return [unique, b](const std::string& basis, std::uint32_t wert) {
    auto [common, uniqueDatei] = RecoverTestpaar().Dateien();
    if (!unique && b == 1) uniqueDatei.Bloecke[2][0].clear();
    const std::uint32_t andere = unique && b == 1 ? RecoverTestpaar::NamenMax : 0;
    const std::uint32_t groesse = (b == 2 ? 20 : 12) * (wert - andere);
    if (unique) {
      testhilfe::DateiSchreibenBinaer(basis + ".common.ovl", common.Bytes());
      testhilfe::BlockAlsLochSchreiben(basis + ".unique.ovl", uniqueDatei, 2, b, groesse);
    } else {
      testhilfe::BlockAlsLochSchreiben(basis + ".common.ovl", common, 2, b, groesse);
      testhilfe::DateiSchreibenBinaer(basis + ".unique.ovl", uniqueDatei.Bytes());
    }
  };
}

struct Grenzfall {
  const char* name;
  bool modell;
  std::uint32_t grenze;  // the largest value a pair may have
  std::uint32_t weit;    // far past it, as a hostile pair claims
  Paarschreiber schreiben;
  // A list that a file claims in a hole is refused once the files are opened (which reads each whole), before
  // any of it is copied or read again: past the bound the run reads no more than the pair's files once.
  bool einmalGelesen;
  std::vector<std::string> amRand;  // the messages at the bound
  std::size_t modelltexte;          // the model texts written at the bound
  const char* datei;                // past the bound: the file the message names ("common", "unique")
  const char* was;                  // past the bound: what the message says the file claims
};
void PrintTo(const Grenzfall& fall, std::ostream* aus) { *aus << fall.name; }

class RecoverGrenze : public ::testing::TestWithParam<Grenzfall>, protected testhilfe::RecoverLauf {
 protected:
  // The pair `name` whose row value is `wert`; the path of its common file.
  std::string Schreiben(const std::string& name, std::uint32_t wert) {
    GetParam().schreiben(dir.text() + "/" + name, wert);
    return dir.text() + "/" + name + ".common.ovl";
  }
  std::vector<std::string> Wiederherstellen(const std::string& common) {
    return RecoverLauf::Wiederherstellen(common, GetParam().modell);
  }
};

TEST_P(RecoverGrenze, APairAtTheBoundIsRead) {
  const std::string common = Schreiben("Rand", GetParam().grenze);
  EXPECT_EQ(Wiederherstellen(common), GetParam().amRand);
  if (GetParam().modell) {
    EXPECT_EQ(Eintraege(dir.pfad() / "Rand"), GetParam().modelltexte);
  }
  if (GetParam().modelltexte != 0) {
    // Every bone or effect point is written with its whole name.
    const std::string text = testhilfe::DateiLesenBinaer(dir.pfad() / "Rand" / "Form.modxml");
    EXPECT_EQ(Vorkommen(text, "\t<bone name=\"" + std::string(GetParam().grenze, 'n') + "\""), 1000u);
  }
}

TEST_P(RecoverGrenze, APairPastTheBoundIsRefusedAndCostsNoMoreThanItsSize) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  constexpr std::uint64_t Rand = std::uint64_t{64} << 10;
  for (const std::uint32_t wert : {GetParam().grenze + 1, GetParam().weit}) {
    SCOPED_TRACE(wert);
    const std::string name = "Drueber" + std::to_string(wert);
    const std::string common = Schreiben(name, wert);
    const std::uint64_t paargroesse = fs::file_size(common) + fs::file_size(dir.pfad() / (name + ".unique.ovl"));
    const std::vector<std::string> erwartet = {UeberGrenze(name + "." + GetParam().datei + ".ovl", GetParam().was)};
    const std::optional<testhilfe::Laufkosten> lauf =
        testhilfe::MitLaufkosten({}, [&] { return long{Wiederherstellen(common) == erwartet}; });
    ASSERT_TRUE(lauf);
    ASSERT_EQ(lauf->Ergebnis, 1);
    if (GetParam().einmalGelesen) {
      EXPECT_LE(lauf->Gelesen, paargroesse + Rand);
      // Refused before the copy: no help file is written.
      EXPECT_LE(lauf->Geschrieben, Rand);
    }
    // The help file holds the pair's blocks at most, and no model text is written.
    EXPECT_LE(lauf->Geschrieben, paargroesse + Rand);
    // A file of up to 64 MiB is held whole while it is checked (an eighth more under the address sanitizer, which
    // shadows it, and some MiB of its own); besides it a few times a name of 1 MiB (more under the sanitizer), not
    // a copy of it per bone, nor anything per entry a list claims.
    constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
    const std::uint64_t speicher = std::max<std::uint64_t>(32 * MiB, paargroesse + paargroesse / 4 + 16 * MiB);
    EXPECT_LT(static_cast<std::uint64_t>(lauf->SpeicherKiB), speicher / 1024);
    EXPECT_FALSE(fs::exists(dir.pfad() / ("QBV_BahnDaten_" + name + ".txt")));
    if (GetParam().modell) {
      EXPECT_TRUE(fs::is_empty(dir.pfad() / name));
    }
  }
}

constexpr std::uint32_t Mib = 1u << 20;
constexpr std::uint32_t Millionen = 2000000;

// 1000 bones or effect points naming one text, up to 1 MiB.
Grenzfall NamenFall(const char* name, bool boneShape) {
  return {name, true, ovl::OvlStrukturnameHoechstlaenge, Mib, LangeNamen(boneShape), false, {Fertig}, 1, "common",
          "a name longer than the game's tools write (at most 4096 characters)"};
}
// A list of up to two million entries in a hole; at the bound the coaster-data recovery finds no ride in it.
Grenzfall ListenFall(const char* name, bool modell, bool unique, std::size_t b) {
  const char* was = b == 3 ? "more Symbols than the game's tools write (at most 50000)"
                           : "more structure names than the game's tools write into a pair (at most 50000)";
  return {name, modell, ovl::OvlNamenHoechstens, Millionen, Loch(unique, b), true, {modell ? Fertig : KeinRide}, 0,
          unique ? "unique" : "common", was};
}
// A StructureDirectory in a hole, which the model recovery walks: up to as many bytes as the lists above (a file of
// up to 64 MiB is held whole when it is opened).
Grenzfall VerzeichnisFall(const char* name, bool unique) {
  return {name, true, ovl::OvlStrukturverzeichnisHoechstens, 12 * Millionen / 20, Loch(unique, 2), true, {Fertig}, 0,
          unique ? "unique" : "common", "more structures than the game's tools write (at most 55000)"};
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, RecoverGrenze,
    ::testing::Values(NamenFall("BoneNames", true), NamenFall("EffectPointNames", false),
                      ListenFall("UniqueNameDirectory_Model", true, true, 1),
                      ListenFall("UniqueNameDirectory_CoasterData", false, true, 1),
                      ListenFall("CommonNameDirectory_Model", true, false, 1),
                      ListenFall("CommonNameDirectory_CoasterData", false, false, 1),
                      ListenFall("Symbols_Model", true, true, 3), ListenFall("Symbols_CoasterData", false, true, 3),
                      VerzeichnisFall("CommonStructureDirectory_Model", false),
                      VerzeichnisFall("UniqueStructureDirectory_Model", true)),
    [](const auto& info) { return std::string(info.param.name); });

// A shape's capacity: its bones, effect points and meshes beyond ovl::OvlShapeBonesHoechstens and
// ovl::OvlShapeMeshesHoechstens are cut to them, as a list is cut to the records that lie inside the pair.
struct Kapazitaet {
  const char* name;
  bool boneShape;
  bool meshes;           // the count is the meshes' (else the bones' or effect points')
  const char* element;   // how each one begins in the model text
};
void PrintTo(const Kapazitaet& fall, std::ostream* aus) { *aus << fall.name; }

class RecoverKapazitaet : public ::testing::TestWithParam<Kapazitaet>, protected testhilfe::RecoverLauf {};

TEST_P(RecoverKapazitaet, AShapeGivesNoMoreThanItsCapacity) {
  const std::uint32_t grenze = GetParam().meshes ? ovl::OvlShapeMeshesHoechstens : ovl::OvlShapeBonesHoechstens;
  for (const std::uint32_t anzahl : {grenze, grenze + 1}) {
    SCOPED_TRACE(anzahl);
    RecoverTestpaar paar(Datengroesse);
    const std::uint32_t text = paar.Text("Punkt");
    const std::uint32_t s = GetParam().meshes ? Form(paar, GetParam().boneShape, 0, text, anzahl)
                                              : Form(paar, GetParam().boneShape, anzahl, text);
    paar.Name(GetParam().boneShape ? "Form:bsh" : "Form:shs", s);
    const std::string name = "Form" + std::to_string(anzahl);
    paar.Schreiben(dir.text() + "/" + name);
    EXPECT_EQ(Wiederherstellen(dir.text() + "/" + name + ".common.ovl", true), std::vector<std::string>{Fertig});
    const std::string modell = testhilfe::DateiLesenBinaer(dir.pfad() / name / "Form.modxml");
    EXPECT_EQ(Vorkommen(modell, GetParam().element), grenze);
  }
}

INSTANTIATE_TEST_SUITE_P(Zeilen, RecoverKapazitaet,
                         ::testing::Values(Kapazitaet{"Bones", true, false, "\t<bone "},
                                           Kapazitaet{"EffectPoints", false, false, "\t<bone "},
                                           Kapazitaet{"StaticShapeMeshes", false, true, "\t<mesh "},
                                           Kapazitaet{"BoneShapeMeshes", true, true, "\t<mesh "}),
                         [](const auto& info) { return std::string(info.param.name); });

using testhilfe::Schreibzaehler;

class RecoverEineDatei : public ::testing::Test, protected testhilfe::RecoverLauf {
 protected:
  // Runs the model recovery on the pair "Viele" (`paar`); the files it wrote into its output folder.
  std::optional<std::size_t> Wiederherstellen(const RecoverTestpaar& paar) {
    paar.Schreiben(dir.text() + "/Viele");
    fs::create_directories(dir.pfad() / "Viele");
    Schreibzaehler geschrieben(dir.pfad() / "Viele");
    EXPECT_EQ(RecoverLauf::Wiederherstellen(dir.text() + "/Viele.common.ovl", true),
              std::vector<std::string>{Fertig});
    return geschrieben.Anzahl();
  }
  std::string Modelltext(const std::string& datei) const {
    return testhilfe::DateiLesenBinaer(dir.pfad() / "Viele" / datei);
  }
};

// Both directories full of entries of one name, each naming a shape whose effect point is named by its number:
// the file is written once and holds what each entry replacing the one before left in it, the last entry's text.
TEST_F(RecoverEineDatei, ManyEntriesOfOneNameWriteTheirFileOnce) {
  RecoverTestpaar paar(Datengroesse);
  for (std::uint32_t k = 0; k < 2 * RecoverTestpaar::NamenMax; ++k)
    paar.Name("Form:shs", Form(paar, false, 1, paar.Text("P" + std::to_string(k))), k < RecoverTestpaar::NamenMax);
  EXPECT_EQ(Wiederherstellen(paar), std::optional<std::size_t>(1));
  EXPECT_EQ(Eintraege(dir.pfad() / "Viele"), 1u);
  const std::string text = Modelltext("Form.modxml");
  EXPECT_EQ(Vorkommen(text, "\t<bone name=\"P31\""), 1u);
  EXPECT_EQ(Vorkommen(text, "\t<bone "), 1u);
}

// Names equal but for case write one file as well: it keeps the name the first gave it and the last one's text.
TEST_F(RecoverEineDatei, NamesEqualButForCaseWriteOneFileUnderTheFirstName) {
  RecoverTestpaar paar(Datengroesse);
  const std::array<const char*, 3> namen = {"Form:shs", "FORM:shs", "form:shs"};
  for (std::uint32_t k = 0; k < namen.size(); ++k)
    paar.Name(namen[k], Form(paar, false, 1, paar.Text("P" + std::to_string(k))));
  EXPECT_EQ(Wiederherstellen(paar), std::optional<std::size_t>(1));
  EXPECT_EQ(Eintraege(dir.pfad() / "Viele"), 1u);
  EXPECT_EQ(Vorkommen(Modelltext("Form.modxml"), "\t<bone name=\"P2\""), 1u);
}

}  // namespace

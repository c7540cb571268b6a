#include "ovl/OvlLeser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "OvlTesthilfe.h"
#include "ovl/OvlMeldungen.h"
#include "support/Speichermessung.h"
#include "support/Systemaufrufe.h"

using namespace ovl;
using testhilfe::Hex;
using testhilfe::Le32;
using testhilfe::Namenseintrag;
using testhilfe::OvlTestdatei;
using testhilfe::Verzeichniseintrag;

namespace {

// A small pair: common blocks 13 @0 (string table), 12 @13 (names), 20 @25 (directory), 8 @45 (data); unique
// blocks 12 @53 (names), 20 @65 (directory), 0 @85 (symbols), 4 @85 (data).
OvlTestdatei Common() {
  OvlTestdatei d;
  d.Referenzen = {};
  d.Loader = {{"FGDK", "Spline", 1, "spl"}, {"FGDK", "TrackedRide", 1, "trr"}};
  d.Bloecke[0] = {std::string("x:spl\0yy:trr\0", 13)};
  d.Bloecke[2] = {Namenseintrag(0, 45), Verzeichniseintrag(0, 45, 0, 13, 0)};
  d.Bloecke[4] = {"DATA0001"};
  d.Relocations = {13, 17, 29, 37};
  return d;
}

OvlTestdatei Unique() {
  OvlTestdatei d;
  d.Referenzen = {"../../x"};
  d.Loader = Common().Loader;
  d.Bloecke[2] = {Namenseintrag(6, 85), Verzeichniseintrag(1, 85, 0, 53, 0), "", "UNIQ"};
  d.Relocations = {53, 57, 69, 77};
  d.Nachspann = Hex("00 00 6400 00000000 00 00 0000 00000000 00000000");
  return d;
}

class Leser : public ovltest::OvlTest {
 protected:
  std::string common() const { return temp.text() + "/Pair.common.ovl"; }
  std::string unique() const { return temp.text() + "/Pair.unique.ovl"; }
  std::string hilfe() const { return OvlHilfsdateiPfad(temp.text()); }

  void Schreiben(const std::string& c, const std::string& u) {
    testhilfe::DateiSchreibenBinaer(common(), c);
    testhilfe::DateiSchreibenBinaer(unique(), u);
  }
  void Schreiben(const OvlTestdatei& c, const OvlTestdatei& u) { Schreiben(c.Bytes(), u.Bytes()); }

  OvlLeseStatus Lesen(std::uint32_t grenze = 50) {
    return OvlPaarEinlesen(common(), unique(), hilfe(), grenze, paar, gesucht);
  }

  OvlGelesenesPaar paar;
  std::vector<std::string> gesucht;  // the references each header walk looks for
};

TEST_F(Leser, EinGanzesPaarGibtBlockkarteHilfsdateiStringtabelleUndNamensliste) {
  Schreiben(Common(), Unique());
  gesucht = {"x", "../../x"};
  const OvlLeseStatus status = Lesen();
  ASSERT_TRUE(status.Ok()) << status.Datei << " " << status.Position;
  EXPECT_EQ(paar.Hilfsdateigroesse, 89u);
  // The references looked for in each file, as the car and flat-ride takeovers look for the shared texture pairs.
  EXPECT_EQ(paar.CommonKopf.Listen.ReferenzGefunden, (std::vector<bool>{false, false}));
  EXPECT_EQ(paar.UniqueKopf.Listen.ReferenzGefunden, (std::vector<bool>{false, true}));
  EXPECT_EQ(paar.UniqueKopf.Listen.Referenzanzahl, 1u);
  EXPECT_EQ(paar.UniqueKopf.Listen.Loaderanzahl, 2u);
  const std::string blocks = std::string("x:spl\0yy:trr\0", 13) + Namenseintrag(0, 45) +
                             Verzeichniseintrag(0, 45, 0, 13, 0) + "DATA0001" + Namenseintrag(6, 85) +
                             Verzeichniseintrag(1, 85, 0, 53, 0) + "UNIQ";
  EXPECT_EQ(paar.Hilfsdaten, blocks);
  // The help file is held in memory: nothing is written to the temp folder.
  EXPECT_FALSE(ovltest::Existiert(hilfe()));
  const std::pair<int, int> commonBloecke[] = {{0, 1}, {2, 1}, {2, 2}, {4, 1}};
  const std::uint32_t commonStart[] = {0, 13, 25, 45}, commonGroesse[] = {13, 12, 20, 8};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(paar.Common.Block(commonBloecke[i].first, commonBloecke[i].second).Start, commonStart[i]) << i;
    EXPECT_EQ(paar.Common.Block(commonBloecke[i].first, commonBloecke[i].second).Groesse, commonGroesse[i]) << i;
  }
  const std::uint32_t uniqueStart[] = {53, 65, 85, 85}, uniqueGroesse[] = {12, 20, 0, 4};
  for (int b = 1; b <= 4; ++b) {
    EXPECT_EQ(paar.Unique.Block(2, b).Start, uniqueStart[b - 1]) << b;
    EXPECT_EQ(paar.Unique.Block(2, b).Groesse, uniqueGroesse[b - 1]) << b;
  }
  // A block the pair does not have counts as size 0.
  EXPECT_EQ(paar.Unique.Block(2, 5).Groesse, 0u);
  EXPECT_EQ(paar.Common.Block(9, 1).Groesse, 0u);
  EXPECT_EQ(paar.Stringtabelle.Text(0), "x:spl");
  EXPECT_EQ(paar.Stringtabelle.Text(6), "yy:trr");
  EXPECT_EQ(paar.Stringtabelle.Text(1), "");
  EXPECT_EQ(paar.Stringtabelle.Text(13), "");
  ASSERT_EQ(paar.Namensliste.size(), 2u);
  EXPECT_EQ(paar.Namensliste[0].Name, "x:spl");
  EXPECT_EQ(paar.Namensliste[0].Datenzeiger, 45u);
  EXPECT_EQ(paar.Namensliste[1].Name, "yy:trr");
  EXPECT_EQ(paar.Namensliste[1].Datenzeiger, 85u);
  // Following the unique structure's data pointer into the help file.
  OvlLeseDatei h;
  h.ImSpeicherOeffnen(hilfe(), paar.Hilfsdaten);
  char daten[4];
  ASSERT_TRUE(h.Setzen(paar.Namensliste[1].Datenzeiger));
  ASSERT_TRUE(h.Lesen(daten, 4));
  EXPECT_EQ(std::string(daten, 4), "UNIQ");
  EXPECT_FALSE(h.Setzen(90));
}

TEST_F(Leser, BlockstartsLaufenVomCommonInDenUniqueWeiter) {
  OvlTestdatei c, u;
  c.Bloecke[0] = {std::string(10, 'a'), ""};
  c.Bloecke[4] = {std::string(5, 'b')};
  u.Bloecke[2] = {std::string(8, 'c')};
  Schreiben(c, u);
  ASSERT_TRUE(Lesen().Ergebnis == OvlLeseErgebnis::Erfolg);
  EXPECT_EQ(paar.Common.Block(0, 1).Start, 0u);
  EXPECT_EQ(paar.Common.Block(0, 2).Start, 10u);
  EXPECT_EQ(paar.Common.Block(0, 2).Groesse, 0u);
  EXPECT_EQ(paar.Common.Block(4, 1).Start, 10u);
  EXPECT_EQ(paar.Unique.Block(2, 1).Start, 15u);
  EXPECT_EQ(paar.Hilfsdaten, std::string(10, 'a') + "bbbbbcccccccc");
}

TEST_F(Leser, NurVersionEinsWirdGelesenMagieUndHeaderVersionNicht) {
  struct Fall {
    const char* magie;
    std::uint32_t headerVersion, commonVersion, uniqueVersion;
    OvlLeseErgebnis ergebnis;
    OvlLeseTeil teil;
  };
  const Fall faelle[] = {
      {"FGRK", 0, 4, 1, OvlLeseErgebnis::VersionAbgelehnt, OvlLeseTeil::Common},
      {"FGRK", 0, 5, 1, OvlLeseErgebnis::VersionAbgelehnt, OvlLeseTeil::Common},
      {"FGRK", 0, 1, 4, OvlLeseErgebnis::VersionAbgelehnt, OvlLeseTeil::Unique},
      {"XYZW", 77, 1, 1, OvlLeseErgebnis::Erfolg, OvlLeseTeil::Common},
      {"FGRK", 0, 0, 1, OvlLeseErgebnis::VersionAbgelehnt, OvlLeseTeil::Common},
  };
  for (const Fall& f : faelle) {
    OvlTestdatei c = Common(), u = Unique();
    c.Magie = u.Magie = f.magie;
    c.HeaderVersion = u.HeaderVersion = f.headerVersion;
    c.HeaderOVLVersion = f.commonVersion;
    u.HeaderOVLVersion = f.uniqueVersion;
    Schreiben(c, u);
    const OvlLeseStatus status = Lesen();
    EXPECT_EQ(status.Ergebnis, f.ergebnis) << f.commonVersion << "/" << f.uniqueVersion;
    if (f.ergebnis != OvlLeseErgebnis::Erfolg) {
      EXPECT_EQ(status.Teil, f.teil);
    }
  }
  // A version-4 file is refused however it goes on: here it ends right after the version word.
  Schreiben(Hex("46475249 00000000 04000000"), Unique().Bytes());
  EXPECT_EQ(Lesen().Ergebnis, OvlLeseErgebnis::VersionAbgelehnt);
}

TEST_F(Leser, DieBlockgrenzeIstEinParameterFuenfzigGehtEinundfuenfzigNicht) {
  for (std::uint32_t anzahl : {50u, 51u}) {
    OvlTestdatei c = Common();
    c.Bloecke[6].assign(anzahl, "z");
    Schreiben(c, Unique());
    const OvlLeseStatus status = Lesen(50);
    if (anzahl == 50) {
      ASSERT_TRUE(status.Ok());
      EXPECT_EQ(paar.Common.Block(6, 50).Start, 53u + 49u);
    } else {
      EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::BlockanzahlUeberGrenze);
      EXPECT_EQ(status.Teil, OvlLeseTeil::Common);
      // With the bound of the track takeover the same pair is read.
      ASSERT_TRUE(Lesen(250).Ok());
      EXPECT_EQ(paar.Common.Block(6, 51).Groesse, 1u);
      EXPECT_EQ(paar.Hilfsdateigroesse, 89u + 51u);
    }
  }
  // The counts behind the one over the bound are not read: the file may end there.
  OvlTestdatei u = Unique();
  u.Blockanzahl = std::array<std::uint32_t, 9>{0, 51, 0, 0, 0, 0, 0, 0, 0};
  std::string bytes = u.Bytes();
  const std::size_t zaehler = bytes.find(Le32(51));
  bytes.resize(zaehler + 4);
  Schreiben(Common().Bytes(), bytes);
  const OvlLeseStatus status = Lesen(50);
  EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::BlockanzahlUeberGrenze);
  EXPECT_EQ(status.Teil, OvlLeseTeil::Unique);
  EXPECT_EQ(status.Position, zaehler);
}

TEST_F(Leser, LeereReferenzUndKeineLoaderWerdenOhneFehlerGelesen) {
  OvlTestdatei c = Common(), u = Unique();
  c.Loader.clear();
  u.Loader.clear();
  u.Referenzen = {"", "Textures", "CustomLogo"};
  Schreiben(c, u);
  gesucht = {"CustomLogo", "Textures", ""};
  EXPECT_TRUE(Lesen().Ok());
  EXPECT_EQ(paar.Namensliste.size(), 2u);
  EXPECT_EQ(paar.UniqueKopf.Listen.Referenzanzahl, 3u);
  EXPECT_EQ(paar.UniqueKopf.Listen.ReferenzGefunden, (std::vector<bool>{true, true, true}));
  // A reference that claims more bytes than the file holds.
  std::string bytes = u.Bytes();
  bytes.replace(18, 2, testhilfe::Le16(0xFFFF));
  Schreiben(c.Bytes(), bytes);
  const OvlLeseStatus status = Lesen();
  EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::Beschaedigt);
  EXPECT_EQ(status.Teil, OvlLeseTeil::Unique);
  EXPECT_EQ(status.Position, 18u);
}

// A common file too large to be read whole whose header claims 20000 empty loaders over a hole: the walk goes
// through a buffer, where each loader cost three calls into the system before (one seek per empty text).
TEST_F(Leser, LoaderUeberEinemLochKostenKeineAufrufeJeEintrag) {
  constexpr std::uint32_t Loader = 20000;
  testhilfe::KopfMitLoch(common(), testhilfe::Kopfliste::Loader, Loader, OvlLeseDatei::GanzLesenHoechstens + (1 << 20));
  testhilfe::DateiSchreibenBinaer(unique(), Unique().Bytes());
  const std::optional<testhilfe::Aufruflauf> lauf =
      testhilfe::MitAufrufzaehlung([&] { return static_cast<long>(Lesen().Ergebnis); });
  ASSERT_TRUE(lauf.has_value());
  // Behind the loaders the hole reads as zero block counts: a pair without a string table.
  EXPECT_EQ(lauf->Ergebnis, static_cast<long>(OvlLeseErgebnis::LeereStringtabelle));
  EXPECT_LT(lauf->Aufrufe, Loader / 100);
}

// A common file of 256 MiB (read from the disk as the reading goes) whose header claims as many empty references as
// the file holds, the rest a hole read as zero counts, with the shared texture references looked for: the walk
// compares each reference as it passes and keeps none, so memory does not grow with the list (the list kept as
// the file's bytes cost twice the file; 256 MiB keeps the sanitizer run short).
TEST_F(Leser, ReferenzenUeberEinemGrossenLochKostenKeinenSpeicherJeEintrag) {
  constexpr std::uintmax_t Groesse = std::uintmax_t{256} << 20;
  // Behind the list: the reserved word, the loader count, nine block counts and the relocation count.
  constexpr auto Referenzen = static_cast<std::uint32_t>((Groesse - 16 - 8 - 36 - 4) / 2);
  testhilfe::KopfMitLoch(common(), testhilfe::Kopfliste::Referenzen, Referenzen, Groesse);
  testhilfe::DateiSchreibenBinaer(unique(), Unique().Bytes());
  gesucht = {"Texture", "texture", "Textures", "textures", "../../x"};
  const std::optional<testhilfe::Speicherlauf> lauf = testhilfe::MitSpeichermessung([&] {
    const OvlLeseStatus status = Lesen();
    return status.Ergebnis == OvlLeseErgebnis::LeereStringtabelle &&
           paar.CommonKopf.Listen.Referenzanzahl == Referenzen &&
           paar.CommonKopf.Listen.ReferenzGefunden == std::vector<bool>(5, false) &&
           paar.UniqueKopf.Listen.ReferenzGefunden == std::vector<bool>{false, false, false, false, true};
  });
  ASSERT_TRUE(lauf.has_value());
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
}

// Every cut of either file: a file that ends before its version word is not a version-1 file; a later cut
// inside the header or the blocks is reported with the file and an offset inside it; a cut behind the blocks
// does not matter to this reader. Nothing is left open.
TEST_F(Leser, AbgeschnitteneDateienGebenBeschaedigtUndNieEinenAbsturz) {
  const std::string c = Common().Bytes(), u = Unique().Bytes();
  const std::size_t cRelocations = c.size() - 4 - 16, uRelocations = u.size() - 20 - 4 - 16;
  const int offen = ovltest::OffeneDateien();
  for (int datei = 0; datei < 2; ++datei) {
    const std::string& ganz = datei == 0 ? c : u;
    const std::size_t relocations = datei == 0 ? cRelocations : uRelocations;
    for (std::size_t laenge = 0; laenge < ganz.size(); ++laenge) {
      const std::string teil = ganz.substr(0, laenge);
      Schreiben(datei == 0 ? teil : c, datei == 0 ? u : teil);
      const OvlLeseStatus status = Lesen();
      if (laenge >= relocations) {
        EXPECT_TRUE(status.Ok()) << datei << " " << laenge;
        continue;
      }
      EXPECT_EQ(status.Teil, datei == 0 ? OvlLeseTeil::Common : OvlLeseTeil::Unique);
      EXPECT_EQ(ovltest::OffeneDateien(), offen);
      if (laenge < 12) {
        EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::VersionAbgelehnt) << datei << " " << laenge;
        continue;
      }
      ASSERT_EQ(status.Ergebnis, OvlLeseErgebnis::Beschaedigt) << datei << " " << laenge;
      EXPECT_EQ(status.Datei, datei == 0 ? common() : unique());
      EXPECT_LE(status.Position, laenge);
    }
  }
}

TEST_F(Leser, UnmoeglicheZahlenWerdenVorDemGebrauchAbgewiesen) {
  const std::string gut = Common().Bytes();
  // Offsets in the common file: reference count 12, loader count 20, the first loader's kind length 24,
  // block counts from 24 + 23 + 28 = 75, the string table's size word at 111.
  struct Fall {
    const char* was;
    std::size_t offset;
    std::string bytes;
    std::uint64_t position;
  };
  const Fall faelle[] = {
      {"reference count", 12, Le32(0xFFFFFFFF), 12},
      {"loader count", 20, Le32(0x7FFFFFFF), 20},
      {"loader text length", 24, Hex("FFFF"), 24},
      {"block size", 111, Le32(0xFFFFFFF0), 111},
      {"block count within the bound, blocks missing", 75 + 4 * 8, Le32(50), 0},
  };
  for (const Fall& f : faelle) {
    std::string kaputt = gut;
    kaputt.replace(f.offset, f.bytes.size(), f.bytes);
    Schreiben(kaputt, Unique().Bytes());
    const OvlLeseStatus status = Lesen();
    EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::Beschaedigt) << f.was;
    if (f.position != 0) {
      EXPECT_EQ(status.Position, f.position) << f.was;
    }
  }
}

TEST_F(Leser, OhneStringtabelleKommtLeereStringtabelleUndDieNamenSindLeer) {
  for (bool blockDa : {false, true}) {
    OvlTestdatei c = Common();
    c.Bloecke[0] = blockDa ? std::vector<std::string>{""} : std::vector<std::string>{};
    // The data pointers move with the missing 13 bytes, which does not matter here.
    Schreiben(c, Unique());
    const OvlLeseStatus status = Lesen();
    EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::LeereStringtabelle);
    EXPECT_TRUE(paar.Stringtabelle.Leer());
    ASSERT_EQ(paar.Namensliste.size(), 2u);
    EXPECT_EQ(paar.Namensliste[0].Name, "");
  }
}

TEST_F(Leser, StringtabelleNamenslisteUndIhreRaender) {
  OvlTestdatei c, u;
  // "a", "bc", and a last text without its 0 byte that runs on into the next block.
  c.Bloecke[0] = {std::string("a\0bc\0de", 7), std::string("f\0g", 3)};
  // 25 bytes: two entries, the rest ignored; the second names offset 1, where no text starts.
  c.Bloecke[2] = {Namenseintrag(2, 100) + Namenseintrag(1, 200) + "!"};
  // The unique file has no block of file type 2.
  u.Bloecke[4] = {"zz"};
  Schreiben(c, u);
  ASSERT_TRUE(Lesen().Ok());
  EXPECT_EQ(paar.Stringtabelle.Text(0), "a");
  EXPECT_EQ(paar.Stringtabelle.Text(2), "bc");
  EXPECT_EQ(paar.Stringtabelle.Text(1), "");
  EXPECT_EQ(paar.Stringtabelle.Text(5), "def");
  EXPECT_EQ(paar.Stringtabelle.Text(7), "");  // the next block does not belong to the table
  EXPECT_EQ(paar.Stringtabelle.Text(0xFFFFFFFF), "");
  EXPECT_EQ(paar.Stringtabelle.Anzahl(), 3u);
  ASSERT_EQ(paar.Namensliste.size(), 2u);
  EXPECT_EQ(paar.Namensliste[0].Name, "bc");
  EXPECT_EQ(paar.Namensliste[0].Datenzeiger, 100u);
  EXPECT_EQ(paar.Namensliste[1].Name, "");
  EXPECT_EQ(paar.Namensliste[1].Datenzeiger, 200u);
}

TEST_F(Leser, FehlendeDateienUndEineHilfsdateiOhneOrdner) {
  const int offen = ovltest::OffeneDateien();
  OvlLeseStatus status = Lesen();
  EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::NichtGeoeffnet);
  EXPECT_EQ(status.Teil, OvlLeseTeil::Common);
  EXPECT_FALSE(ovltest::Existiert(hilfe()));

  testhilfe::DateiSchreibenBinaer(common(), Common().Bytes());
  status = Lesen();
  EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::NichtGeoeffnet);
  EXPECT_EQ(status.Teil, OvlLeseTeil::Unique);
  EXPECT_EQ(status.Datei, unique());

  // The help file lives in memory: a temp folder that does not exist stops nothing.
  Schreiben(Common(), Unique());
  const std::string woanders = temp.text() + "/fehlt/_TempOVLHelp.ovl";
  status = OvlPaarEinlesen(common(), unique(), woanders, 50, paar);
  EXPECT_TRUE(status.Ok());
  EXPECT_EQ(paar.Hilfsdaten.size(), paar.Hilfsdateigroesse);
  EXPECT_FALSE(ovltest::Existiert(temp.text() + "/fehlt"));
  EXPECT_EQ(ovltest::OffeneDateien(), offen);
}

TEST_F(Leser, BlockpassOhneKopieUndRelocationsUeberspringenFuehrenZuDenDatenDahinter) {
  OvlTestdatei c = Common();
  c.Nachspann = Le32(4) + "abcd" + Le32(2) + "xy";
  testhilfe::DateiSchreibenBinaer(common(), c.Bytes());
  OvlLeseDatei datei;
  ASSERT_TRUE(datei.Oeffnen(common()));
  OvlKopf kopf;
  ASSERT_TRUE(OvlHeaderWalk(datei, 50, kopf).Ok());
  EXPECT_EQ(kopf.Listen.Referenzanzahl, 0u);
  EXPECT_EQ(kopf.Listen.Loaderanzahl, 2u);
  EXPECT_EQ(kopf.Blockanzahl, (std::array<std::uint32_t, 9>{1, 0, 2, 0, 1, 0, 0, 0, 0}));
  OvlBlockMap map;
  ASSERT_TRUE(OvlBlockpassOhneKopie(datei, kopf, map).Ok());
  EXPECT_EQ(map.Block(4, 1).Start, 45u);
  ASSERT_TRUE(OvlRelocationsUeberspringen(datei).Ok());
  std::uint32_t laenge = 0;
  ASSERT_TRUE(datei.LeseU32(laenge));
  EXPECT_EQ(laenge, 4u);
  EXPECT_EQ(datei.Rest(), 4u + 4u + 2u);

  // A relocation count beyond the file.
  std::string bytes = Common().Bytes();
  bytes.replace(bytes.size() - 20, 4, Le32(5));
  testhilfe::DateiSchreibenBinaer(common(), bytes);
  ASSERT_TRUE(datei.Oeffnen(common()));
  ASSERT_TRUE(OvlHeaderWalk(datei, 50, kopf).Ok());
  ASSERT_TRUE(OvlBlockpassOhneKopie(datei, kopf, map).Ok());
  const OvlLeseStatus status = OvlRelocationsUeberspringen(datei);
  EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::Beschaedigt);
  EXPECT_EQ(status.Position, bytes.size() - 20);
}

// While a build keeps its pair files, a second reading of the same pair sees the bytes of the first even when the
// files changed meanwhile; a pair beyond the budget, and any reading after the build, sees the files as they are.
TEST_F(Leser, BehaltenePaardateienWerdenEinmalGelesen) {
  Schreiben(Common(), Unique());
  OvlTestdatei anders = Unique();
  anders.Bloecke[2].back() = "NEU!";
  {
    const OvlPaardateienBehalten behalten;
    ASSERT_TRUE(Lesen().Ok());
    const std::string erste = paar.Hilfsdaten;
    Schreiben(Common(), anders);
    ASSERT_TRUE(Lesen().Ok());
    EXPECT_EQ(paar.Hilfsdaten, erste);
    {
      const OvlPaardateienBehalten nichts(0);
      ASSERT_TRUE(Lesen().Ok());
      EXPECT_EQ(paar.Hilfsdaten.substr(paar.Hilfsdaten.size() - 4), "NEU!");
    }
    // A file that cannot be read is not kept: it is tried again.
    std::filesystem::remove(plattform::NativerPfad(unique()));
    EXPECT_EQ(Lesen().Ergebnis, OvlLeseErgebnis::Erfolg);  // still the kept bytes
  }
  EXPECT_EQ(Lesen().Ergebnis, OvlLeseErgebnis::NichtGeoeffnet);
  Schreiben(Common(), anders);
  ASSERT_TRUE(Lesen().Ok());
  EXPECT_EQ(paar.Hilfsdaten.substr(paar.Hilfsdaten.size() - 4), "NEU!");
}

// A file too large to be read whole is read from the disk as it goes, with the same results.
TEST(OvlLeseDatei, GrosseDateiWirdStueckweiseGelesen) {
  testhilfe::TempVerzeichnis temp;
  const std::filesystem::path pfad = temp.pfad() / "gross.bin";
  const std::uint64_t groesse = OvlLeseDatei::GanzLesenHoechstens + 8;
  {
    std::ofstream aus(pfad, std::ios::binary);
    aus.write("ABCD", 4);
    aus.seekp(static_cast<std::streamoff>(groesse - 4));
    aus.write("WXYZ", 4);
  }
  ASSERT_EQ(std::filesystem::file_size(pfad), groesse);
  OvlLeseDatei datei;
  ASSERT_TRUE(datei.Oeffnen(pfad.string()));
  EXPECT_EQ(datei.Groesse(), groesse);
  std::uint32_t wert = 0;
  ASSERT_TRUE(datei.LeseU32(wert));
  EXPECT_EQ(wert, 0x44434241u);
  ASSERT_TRUE(datei.Setzen(groesse - 4));
  std::string ende(4, '\0');
  ASSERT_TRUE(datei.Lesen(ende.data(), 4));
  EXPECT_EQ(ende, "WXYZ");
  EXPECT_FALSE(datei.LeseU32(wert));
  EXPECT_EQ(datei.Position(), groesse);
  // Moving the reader keeps what it reads from, for a file read whole as for one read as it goes.
  OvlLeseDatei weiter = std::move(datei);
  ASSERT_TRUE(weiter.Setzen(0));
  ASSERT_TRUE(weiter.LeseU32(wert));
  EXPECT_EQ(wert, 0x44434241u);
  testhilfe::DateiSchreibenBinaer(temp.pfad() / "klein.bin", "kl");
  OvlLeseDatei klein;
  ASSERT_TRUE(klein.Oeffnen((temp.pfad() / "klein.bin").string()));
  OvlLeseDatei bewegt = std::move(klein);
  std::uint16_t kurz = 0;
  ASSERT_TRUE(bewegt.LeseU16(kurz));
  EXPECT_EQ(kurz, 0x6C6B);
  EXPECT_FALSE(klein.IstOffen());
}

// The help file against the pair: a block map that reaches past the help file is refused before use.
TEST_F(Leser, BloeckeHinterDemEndeDerHilfsdateiWerdenAbgewiesen) {
  const std::string hilfsdaten = std::string("ab\0cd\0", 6) + Namenseintrag(0, 1);
  OvlBlockMap c, u;
  c.Bloecke[0] = {{0xFFFFFF00u, 0}};
  OvlStringtabelle tabelle;
  OvlLeseStatus status = OvlStringtabelleLesen(hilfe(), hilfsdaten, c, tabelle);
  EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::Beschaedigt);
  EXPECT_EQ(status.Teil, OvlLeseTeil::Hilfsdatei);
  c.Bloecke[0] = {{6, 0}};
  ASSERT_TRUE(OvlStringtabelleLesen(hilfe(), hilfsdaten, c, tabelle).Ok());
  EXPECT_EQ(tabelle.Text(3), "cd");
  // One entry fits (at 6), a second one at 8 would not.
  OvlNamensliste liste;
  c.Bloecke[2] = {{12, 6}};
  ASSERT_TRUE(OvlNamenslisteLesen(hilfe(), hilfsdaten, c, u, tabelle, liste).Ok());
  EXPECT_EQ(liste.size(), 1u);
  u.Bloecke[2] = {{12, 8}};
  status = OvlNamenslisteLesen(hilfe(), hilfsdaten, c, u, tabelle, liste);
  EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::Beschaedigt);
  EXPECT_EQ(status.Position, 8u);
}

TEST(OvlLeseDatei, LesenUeberDasEndeLiestNichtsUndBleibtStehen) {
  testhilfe::TempVerzeichnis temp;
  const std::string pfad = testhilfe::DateiSchreibenBinaer(temp.pfad() / "f.bin", Hex("01020304 0506")).string();
  OvlLeseDatei datei;
  ASSERT_TRUE(datei.Oeffnen(pfad));
  std::uint32_t wert = 0;
  std::uint16_t kurz = 0;
  ASSERT_TRUE(datei.LeseU32(wert));
  EXPECT_EQ(wert, 0x04030201u);
  EXPECT_FALSE(datei.LeseU32(wert));
  EXPECT_EQ(datei.Position(), 4u);
  ASSERT_TRUE(datei.LeseU16(kurz));
  EXPECT_EQ(kurz, 0x0605);
  EXPECT_TRUE(datei.Setzen(6));
  EXPECT_FALSE(datei.Setzen(7));
  EXPECT_FALSE(datei.Ueberspringen(1));
  plattform::BinaerDatei ziel;
  ASSERT_TRUE(ziel.Oeffnen((temp.pfad() / "g.bin").string(), plattform::BinaerDatei::Modus::Schreiben));
  ASSERT_TRUE(datei.Setzen(2));
  EXPECT_EQ(datei.KopierenNach(ziel, 5), OvlLeseErgebnis::Beschaedigt);
  EXPECT_EQ(datei.KopierenNach(ziel, 4), OvlLeseErgebnis::Erfolg);
  ziel.Schliessen();
  EXPECT_EQ(testhilfe::DateiLesenBinaer(temp.pfad() / "g.bin"), Hex("03040506"));
}

TEST(OvlLeserMeldungen, BeschaedigtUndHilfsdateifehlerHabenEigeneMeldungen) {
  testhilfe::ScriptedUi ui;
  OvlLeseStatus status;
  status.Ergebnis = OvlLeseErgebnis::Beschaedigt;
  status.Datei = "C:\\x\\PeepPathSpline.common.ovl";
  status.Position = 185;
  EXPECT_TRUE(OvlLesefehlerMelden(ui, 0, status));
  EXPECT_TRUE(OvlLesefehlerMelden(ui, 1, status));
  status.Ergebnis = OvlLeseErgebnis::HilfsdateiFehler;
  status.Datei = "C:\\t\\_TempOVLHelp.ovl";
  EXPECT_TRUE(OvlLesefehlerMelden(ui, 1, status));
  // A list longer than the writers make, which the file holds, in 939's words for that, with the bound it passes.
  status.Ergebnis = OvlLeseErgebnis::KopflisteUeberGrenze;
  status.Datei = "C:\\x\\Modell.common.ovl";
  status.Position = 20;
  status.Grenze = 64;
  EXPECT_TRUE(OvlLesefehlerMelden(ui, 0, status));
  EXPECT_TRUE(OvlLesefehlerMelden(ui, 1, status));
  for (OvlLeseErgebnis e : {OvlLeseErgebnis::Erfolg, OvlLeseErgebnis::NichtGeoeffnet, OvlLeseErgebnis::VersionAbgelehnt,
                            OvlLeseErgebnis::BlockanzahlUeberGrenze, OvlLeseErgebnis::LeereStringtabelle}) {
    status.Ergebnis = e;
    EXPECT_FALSE(OvlLesefehlerMelden(ui, 0, status));
  }
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{
                "Fehler 939! Die Datei C:\\x\\PeepPathSpline.common.ovl ist unvollst\xE4ndig oder besch\xE4""digt "
                "(Position 185).",
                "Error 939! The file C:\\x\\PeepPathSpline.common.ovl is incomplete or damaged (offset 185).",
                "Error 937! The working file C:\\t\\_TempOVLHelp.ovl cannot be opened, read or written. Abort writing "
                "the ovl-file.",
                "Fehler 939! Die Datei C:\\x\\Modell.common.ovl gibt eine l\xE4ngere Referenzliste oder Loadertabelle "
                "an, als die Werkzeuge des Spiels schreiben (h\xF6""chstens 64 Eintr\xE4ge, Position 20).",
                "Error 939! The file C:\\x\\Modell.common.ovl claims a reference list or loader table longer than the "
                "game's tools write (at most 64 entries, offset 20)."}));
}

TEST(OvlTag, DieLetztenVierZeichen) {
  EXPECT_EQ(OvlTag("carcar:spl"), ":spl");
  EXPECT_EQ(OvlTag(":trr"), ":trr");
  EXPECT_EQ(OvlTag("trr"), "");
  EXPECT_EQ(OvlTag(""), "");
}

}  // namespace

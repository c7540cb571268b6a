// The SceneryItemVisual takeover: exact record layout, directory entries and Symbols, the fixed entry fields,
// the distance limit, the shape kind test, the car and flat-ride form, and damaged models.
#include <gtest/gtest.h>

#include "UebernahmeTesthilfe.h"
#include "modell/Uebernahme.h"

namespace {

using namespace testhilfe;
using ovl::StrukturdatenUnique;

// A model entry of 72 bytes: the words that are copied get recognisable values; those that are rewritten hold
// values that must not survive.
std::string Eintrag(std::uint32_t art, std::uint32_t name, float weite, std::uint32_t m, std::uint32_t liste) {
  // The 72 bytes are eight words, seven floats and three words. The kind is at 0, the name address
  // at 4, and the Symbol fields at 8 and 16. The copied words 0x33, 0x55 and 0x99 sit at 12, 20
  // and 64. The words at 24 and 28 and the six floats are replaced by the pass. The distance is at
  // 56, m at 60, and the animation list address at 68.
  return W({art, name, 0xAAAA0008, 0x33, 0xBBBB0010, 0x55, 0x66, 0x77}) + F({7, 7, 7, 7, 7, 7, weite}) +
         W({m, 0x99, liste});
}

// These are the fields expected from entry offset 24 to 56: the two words zeroed, the six fixed
// floats 1, 1, 0, 1, 0, 1, then the distance as written.
std::vector<Feld> Festfelder(float weite) {
  return {Wert(0), Wert(0), Fl(1), Fl(1), Fl(0), Fl(1), Fl(0), Fl(1), Fl(weite)};
}

struct Visualmodell {
  Uebernahmeumgebung u;
  std::uint32_t lod = 0;
  std::uint32_t visual = 0;

  // A visual over the given entry addresses.
  void Visual(const std::vector<std::uint32_t>& eintraege) {
    std::string liste;
    for (std::uint32_t e : eintraege) liste += W({e});
    const std::uint32_t l = u.bild.Daten(liste);
    // The visual record is 13 words (52 bytes), with the entry count at word 5 and the list
    // address at word 6. The other words are copied as they stand, so Kopf can recognise them by
    // their values 11 to 26.
    visual = u.bild.Daten(W({11, 12, 13, 14, 15, static_cast<std::uint32_t>(eintraege.size()), l, 21, 22, 23, 24, 25, 26}));
    u.Name("Curve45:svd", visual);
  }
};

std::vector<Feld> Kopf(std::uint32_t e) {
  // In the copied header, the list pointer now targets offset 52, directly behind the 52-byte
  // header, where the entry pointers follow.
  return Felder({{Wert(11), Wert(12), Wert(13), Wert(14), Wert(15), Wert(e), Zeiger(StrukturdatenUnique, 52)},
                 {Wert(21), Wert(22), Wert(23), Wert(24), Wert(25), Wert(26)}});
}

TEST(UebernahmeVisual, EinEintragOhneAnimationenGibt128BytesUndEinSymbol) {
  Visualmodell v;
  v.u.bild.String("Curve45:svd");
  const std::uint32_t name = v.u.bild.String("Curve45LOD");
  const std::uint32_t e = v.u.bild.Daten(Eintrag(0, name, 500.0f, 0, 0xCC));
  v.Visual({e});
  // Only the word at 8 gets a Symbol, so the entry's word at 16 must come out as 0.
  v.u.Symbol(e + 8, "Curve45:shs");
  modell::ModellKontext& k = v.u.Kontext();
  ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique));
  ASSERT_TRUE(modell::SceneryItemVisualPass(k, modell::SchienenUebernahmeForm()));

  // 52 header bytes, one 4-byte entry pointer and one 72-byte entry make 128.
  EXPECT_EQ(v.u.Slot(StrukturdatenUnique).size(), 128u);
  // The final 0 requires each Symbol to name the StructureDirectory entry at offset 0.
  v.u.Pruefen(StrukturdatenUnique, 0,
              Felder({Kopf(1), {Zeiger(StrukturdatenUnique, 56)},
                      {Wert(0), Dekl("Curve45LOD"), Sym("Curve45:shs"), Wert(0x33), Wert(0), Wert(0x55)},
                      Festfelder(500.0f), {Wert(0), Wert(0x99), Wert(0)}}),
              0);
  v.u.Pruefen(ovl::NamensverzeichnisUnique, 0, {Dekl("Curve45:svd"), Zeiger(StrukturdatenUnique, 0), Wert(1)});
  v.u.Pruefen(ovl::StructureDirectoryUnique, 0,
              {Wert(4), Zeiger(StrukturdatenUnique, 0), Wert(0), Zeiger(ovl::NamensverzeichnisUnique, 0), Wert(1)});
  // One Symbol gives one 12-byte record in the Symbol list.
  EXPECT_EQ(v.u.Slot(ovl::Symbolliste).size(), 12u);
  EXPECT_TRUE(v.u.Nachrichten().empty());
}

TEST(UebernahmeVisual, EintraegeInModellreihenfolgeMitAnimationslistenDahinter) {
  Visualmodell v;
  v.u.bild.String("Curve45:svd");
  const std::uint32_t nameA = v.u.bild.String("LodA");
  const std::uint32_t nameB = v.u.bild.String("LodB");
  // Entry B lies before entry A in the model, the animation list of A somewhere else again.
  const std::uint32_t b = v.u.bild.Daten(Eintrag(0, nameB, 1000.5f, 0, 0));
  const std::uint32_t felder = v.u.bild.Daten(W({0, 0}));
  // The list holds felder+4 before felder, and the copied fields follow the list's order, so Anim1
  // lands at 140 and Anim2 at 144.
  const std::uint32_t liste = v.u.bild.Daten(W({felder + 4, felder}));
  const std::uint32_t a = v.u.bild.Daten(Eintrag(3, nameA, 1001.0f, 2, liste));
  v.Visual({a, b});
  // Entry A's Symbol sits at 16, so its field at 8 must come out as 0.
  v.u.Symbol(a + 16, "Curve45:bsh");
  v.u.Symbol(felder, "Anim2:ban");
  v.u.Symbol(felder + 4, "Anim1:ban");
  v.u.Symbol(b + 8, "Curve45:shs");
  modell::ModellKontext& k = v.u.Kontext();
  ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique));
  ASSERT_TRUE(modell::SceneryItemVisualPass(k, modell::SchienenUebernahmeForm()));

  // Header 52, two entry pointers, entry A (72 + 16) at 60, entry B at 148.
  EXPECT_EQ(v.u.Slot(StrukturdatenUnique).size(), 220u);
  v.u.Pruefen(StrukturdatenUnique, 0,
              Felder({Kopf(2), {Zeiger(StrukturdatenUnique, 60), Zeiger(StrukturdatenUnique, 148)},
                      {Wert(3), Dekl("LodA"), Wert(0), Wert(0x33), Sym("Curve45:bsh"), Wert(0x55)},
                      Festfelder(1000.0f),
                      {Wert(2), Wert(0x99), Zeiger(StrukturdatenUnique, 132)},
                      {Zeiger(StrukturdatenUnique, 140), Zeiger(StrukturdatenUnique, 144), Sym("Anim1:ban"),
                       Sym("Anim2:ban")},
                      {Wert(0), Dekl("LodB"), Sym("Curve45:shs"), Wert(0x33), Wert(0), Wert(0x55)},
                      Festfelder(1000.5f), {Wert(0), Wert(0x99), Wert(0)}}),
              0);
  // This word of the directory entry is 1 with the single Symbol of the first test and 4 here with
  // four Symbols.
  v.u.Pruefen(ovl::StructureDirectoryUnique, 16, {Wert(4)});
}

TEST(UebernahmeVisual, SichtweiteAbTausendeinsWirdTausend) {
  const struct {
    float modell, geschrieben;
  } faelle[] = {{1000.5f, 1000.5f}, {1001.0f, 1000.0f}, {250000.0f, 1000.0f}, {-3.0f, -3.0f}, {0.0f, 0.0f}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.modell);
    Visualmodell v;
    v.u.bild.String("Curve45:svd");
    const std::uint32_t e = v.u.bild.Daten(Eintrag(0, 0, fall.modell, 0, 0));
    v.Visual({e});
    v.u.Symbol(e + 8, "S:shs");
    modell::ModellKontext& k = v.u.Kontext();
    ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique));
    ASSERT_TRUE(modell::SceneryItemVisualPass(k, modell::SchienenUebernahmeForm()));
    // One entry pointer puts the entry at 56, and its distance lies at entry offset 56, so at slot
    // offset 112.
    v.u.Pruefen(StrukturdatenUnique, 56 + 56, {Fl(fall.geschrieben)});
  }
}

TEST(UebernahmeVisual, AndereFormartStopptMit380AuchVorGueltigemEintrag) {
  // Kinds 0 and 3 are accepted in the other tests; these three are refused.
  for (std::uint32_t art : {1u, 2u, 4u}) {
    SCOPED_TRACE(art);
    Visualmodell v;
    v.u.bild.String("Curve45:svd");
    // The refused entry comes first in the list, so the pass stops before it reaches the valid
    // one.
    const std::uint32_t schlecht = v.u.bild.Daten(Eintrag(art, 0, 1.0f, 0, 0));
    const std::uint32_t gut = v.u.bild.Daten(Eintrag(0, 0, 1.0f, 0, 0));
    v.Visual({schlecht, gut});
    v.u.Symbol(gut + 8, "S:shs");
    modell::ModellKontext& k = v.u.Kontext();
    ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique));
    EXPECT_FALSE(modell::SceneryItemVisualPass(k, modell::SchienenUebernahmeForm()));
    ASSERT_EQ(v.u.Nachrichten().size(), 1u);
    EXPECT_EQ(v.u.Nachrichten()[0],
              "Fehler 380! Die SceneryItemVisual-Struktur (:SVD) von Curve45 enthält weder eine StaticShape-Struktur "
              "(:SHS) noch eine BoneShape-Struktur (:BSH), welche für die Erzeugung einer QBV-Schiene benötigt wird.");
    // The kind is written before it is tested.
    v.u.Pruefen(StrukturdatenUnique, 60, {Wert(art)});
  }
}

TEST(UebernahmeVisual, WagenformSchreibtArtDreiUndBenenntUm) {
  Visualmodell v;
  v.u.bild.String("Curve45:svd");
  // Name address 0 is the first string, so the entry's name declaration is Curve45:svd.
  const std::uint32_t e = v.u.bild.Daten(Eintrag(0, 0, 1.0f, 0, 0));
  v.Visual({e});
  v.u.Symbol(e + 16, "Wagen:bsh");
  modell::UebernahmeForm form;
  // Without copying the kind, the pass writes 3 in place of the model's 0, and loader index 6
  // appears as the first word of the StructureDirectory entry.
  form.VisualArtKopieren = false;
  form.VisualLoaderIndex = 6;
  modell::ModellKontext& k = v.u.Kontext();
  ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique));
  // The new name reaches only the name directory entry; the record's own name field keeps the
  // model's declaration.
  ASSERT_TRUE(modell::SceneryItemVisualPass(k, form, std::string("CFR_Curve45:svd")));
  v.u.Pruefen(StrukturdatenUnique, 56, {Wert(3), Dekl("Curve45:svd"), Wert(0), Wert(0x33), Sym("Wagen:bsh")}, 0);
  v.u.Pruefen(ovl::NamensverzeichnisUnique, 0, {Dekl("CFR_Curve45:svd")});
  v.u.Pruefen(ovl::StructureDirectoryUnique, 0, {Wert(6)});
}

TEST(UebernahmeVisual, FehlendesSymbolUndBeschaedigtesModellStoppenMitMeldung) {
  {
    Visualmodell v;
    v.u.bild.String("Curve45:svd");
    const std::uint32_t e = v.u.bild.Daten(Eintrag(0, 0, 1.0f, 0, 0));
    // No Symbol is registered for e+8, so the pass stops with error 365 and the message names that
    // field address.
    v.Visual({e});
    modell::ModellKontext& k = v.u.Kontext();
    ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique));
    EXPECT_FALSE(modell::SceneryItemVisualPass(k, modell::SchienenUebernahmeForm()));
    ASSERT_EQ(v.u.Nachrichten().size(), 1u);
    EXPECT_EQ(v.u.Nachrichten()[0].rfind("Fehler 365! ", 0), 0u) << v.u.Nachrichten()[0];
    EXPECT_NE(v.u.Nachrichten()[0].find(std::to_string(e + 8)), std::string::npos);
  }
  {
    // The entry list lies beyond the help file; and an entry count far beyond what the file holds.
    for (const std::string& kopf : {W({1, 2, 3, 4, 5, 1, 0xFFFF0000, 0, 0, 0, 0, 0, 0}),
                                    W({1, 2, 3, 4, 5, 0x40000000, 0, 0, 0, 0, 0, 0, 0})}) {
      Visualmodell v;
      v.u.bild.String("Curve45:svd");
      v.u.Name("Curve45:svd", v.u.bild.Daten(kopf));
      modell::ModellKontext& k = v.u.Kontext();
      ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique));
      EXPECT_FALSE(modell::SceneryItemVisualPass(k, modell::SchienenUebernahmeForm()));
      ASSERT_EQ(v.u.Nachrichten().size(), 1u);
      EXPECT_EQ(v.u.Nachrichten()[0].rfind("Fehler 364! ", 0), 0u) << v.u.Nachrichten()[0];
    }
  }
}

// A visual whose flag word announces an expansion pack's longer record (a proxy reference at 52 and, for "Wild!",
// a further word at 56, the entry list behind them) is refused under the builder's number before any of its record
// is written; other flag bits are copied as they stand.
TEST(UebernahmeVisual, ErweiterungsVisualWirdAbgelehnt) {
  const struct {
    std::uint32_t flag;
    std::uint32_t kopf;  // bytes of the model's record before its entry list
    bool abgelehnt;
  } faelle[] = {
      {0x01000000, 56, true}, {0x02000000, 60, true}, {0x03000000, 60, true},
      {0x02000005, 60, true}, {0x00F00077, 52, false}, {0x04000000, 52, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.flag);
    Visualmodell v;
    v.u.bild.String("Curve45:svd");
    const std::uint32_t name = v.u.bild.String("Curve45LOD");
    const std::uint32_t e = v.u.bild.Daten(Eintrag(0, name, 500.0f, 0, 0));
    v.u.Symbol(e + 8, "Curve45:shs");
    const std::uint32_t visual = v.u.bild.Ende();
    // The list address lies behind the longer record of 56 or 60 bytes, so each record stays
    // readable as its flag describes. The accepted cases use the plain 52-byte record.
    std::string rekord = W({f.flag, 12, 13, 14, 15, 1, visual + f.kopf, 21, 22, 23, 24, 25, 26});
    if (f.kopf >= 56) rekord += W({0});  // the proxy reference
    if (f.kopf >= 60) rekord += W({0xFFFFFFFF});
    v.u.bild.Daten(rekord + W({e}));
    v.u.Symbol(visual + 52, "Curve45Proxy:mam");
    v.u.Name("Curve45:svd", visual);
    modell::ModellKontext& k = v.u.Kontext();
    ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique));
    const bool ok = modell::SceneryItemVisualPass(k, modell::SchienenUebernahmeForm());
    if (!f.abgelehnt) {
      EXPECT_TRUE(ok);
      EXPECT_TRUE(v.u.Nachrichten().empty());
      v.u.Pruefen(StrukturdatenUnique, 0, {Wert(f.flag)});
      continue;
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(v.u.Nachrichten().size(), 1u);
    EXPECT_EQ(v.u.Nachrichten()[0],
              "Fehler 366! Das Schienen-Modell Curve45 enthält ein Visual für ein Erweiterungspaket (Soaked! oder "
              "Wild!), das nicht übernommen werden kann.");
    // Its directory entries stand, nothing of its record.
    EXPECT_EQ(v.u.Slot(ovl::NamensverzeichnisUnique).size(), 12u);
    EXPECT_TRUE(v.u.Slot(StrukturdatenUnique).empty());
    EXPECT_TRUE(v.u.Slot(ovl::Symbolliste).empty());
  }
}

}  // namespace

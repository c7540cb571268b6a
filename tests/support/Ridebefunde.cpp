#include "support/Ridebefunde.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ovl/OvlGrenzen.h"
#include "support/OvlTestpaar.h"

namespace testhilfe {

namespace {

// A shape of two meshes whose data lie as `teilung` says.
Rideangaben ZweiMeshes(Meshteilung teilung) {
  Rideangaben a;
  a.ShapeMeshes = 2;
  a.ShapeVertices = 2 * static_cast<std::uint32_t>(a.Positionen.size());
  a.ShapeIndizes = 2 * a.MeshIndizes;
  a.Teilung = teilung;
  return a;
}

// Two BoneShapes of two bones each, the second naming the first one's lists as `teilung` says.
Rideangaben ZweiShapes(unsigned teilung) {
  Rideangaben a;
  a.ShapeBones = 2;
  a.WeitereShapes = 1;
  a.WeitereBones = 2;
  a.Bonelisten = teilung;
  return a;
}

// The word at pair address `adresse` of the model's data block, set to `wert`.
void WortSetzen(Ridemodell& m, std::uint64_t adresse, std::uint32_t wert) {
  const std::uint64_t stelle = adresse - m.Paar.Blockadresse(true, 2, 4);
  ASSERT_LE(stelle + 4, m.Paar.UniqueDaten.at(0).size());
  m.Paar.UniqueDaten[0].replace(static_cast<std::size_t>(stelle), 4, Le32(wert));
}

constexpr std::uint32_t Aussen = 0xFFFFFF00u;  // far behind any model of these tests
constexpr std::uint32_t Weit = 0x00FFFFFFu;    // a count whose list no model of these tests holds

// The idle animation's bones, each naming one key array of `Keyanzahl` keys for its translation and its rotation, at
// a duration of 0 (which the keyframe test lets pass): 40 bones copy 1.28 MB of keys from a model of some kilobytes,
// past its bytes and the build's allowance.
constexpr std::uint32_t Keyanzahl = 1000;
Rideangaben EineKeyliste() {
  Rideangaben a;
  a.IdleBones = 40;
  a.Keys = Keyanzahl;
  a.Dauer = 0.0f;
  return a;
}

// The idle animation's bones, each naming one key array of 200 keys for its translation and its rotation, at a
// duration of 0: 100 bones copy 640 KB of keys from a model of some 11 KB, within the build's key allowance but far
// past 16 times the model's bytes.
Rideangaben EineKeylisteInDerZugabe() {
  Rideangaben a;
  a.IdleBones = 100;
  a.Keys = 200;
  a.Dauer = 0.0f;
  return a;
}

// The bytes of the model's help file: its blocks, the unique file's data block last.
std::uint64_t Hilfsdateibytes(const Ridemodell& m) {
  return std::uint64_t{m.Paar.Blockadresse(true, 2, 4)} + m.Paar.UniqueDaten.at(0).size();
}

// The idle animation's key count (translation before rotation, bone by bone) at which its keys pass the model's bytes
// and the allowance. The other animations name one key of each kind (32 bytes each): whether they are taken before
// the idle animation or after it, the count found is the same while the threshold lies 256 bytes or more inside a
// count's keys (BefundfallPruefen checks that).
std::uint64_t Keyadresse(const Ridemodell& m) {
  const std::uint64_t schwelle = Hilfsdateibytes(m) + ovl::ModellKeyZugabe;
  const std::uint64_t jeAnzahl = 16 * std::uint64_t{Keyanzahl};
  const std::uint64_t k = schwelle / jeAnzahl;  // the count whose keys take the sum past the threshold
  return std::uint64_t{m.IdleBoneliste} + 20 * (k / 2) + (k % 2 == 0 ? 4 : 12);
}

}  // namespace

const std::vector<Befundfall>& Befundfaelle() {
  using enum Befundart;
  static const std::vector<Befundfall> faelle = {
      {"two meshes naming one mesh record", ZweiMeshes(Meshteilung::Meshrekord), ZweimalBenannt,
       [](const Ridemodell& m) { return std::uint64_t{m.Meshliste} + 4; }},
      {"two meshes naming one vertex list", ZweiMeshes(Meshteilung::Vertexliste), ZweimalBenannt,
       [](const Ridemodell& m) { return std::uint64_t{m.Meshes.at(1)} + 32; }},
      {"two meshes naming one index list", ZweiMeshes(Meshteilung::Indexliste), ZweimalBenannt,
       [](const Ridemodell& m) { return std::uint64_t{m.Meshes.at(1)} + 36; }},
      {"two BoneShapes naming one bone list", ZweiShapes(Boneliste), ZweimalBenannt,
       [](const Ridemodell& m) { return std::uint64_t{m.WeitereShapes.at(0)} + 48; }},
      {"two BoneShapes naming one first matrix list", ZweiShapes(Matrixliste1), ZweimalBenannt,
       [](const Ridemodell& m) { return std::uint64_t{m.WeitereShapes.at(0)} + 52; }},
      {"two BoneShapes naming one second matrix list", ZweiShapes(Matrixliste2), ZweimalBenannt,
       [](const Ridemodell& m) { return std::uint64_t{m.WeitereShapes.at(0)} + 56; }},
      // The takeover names the address it could not go to.
      {"a mesh whose vertex pointer leads outside the model", Rideangaben{}, VerweisAusserhalb,
       [](const Ridemodell&) { return std::uint64_t{Aussen}; },
       [](Ridemodell& m) { WortSetzen(m, std::uint64_t{m.Meshes.at(0)} + 32, Aussen); }},
      // A count past its row whose lists the model holds: the takeover's bound, not damage. 110,001 bones with their
      // bone list and matrices (7.9 MB).
      {"a BoneShape of bones one past their row, its lists within the model",
       [] {
         Rideangaben a;
         a.ShapeBones = ovl::ModellShapeBonesHoechstens + 1;
         return a;
       }(),
       UeberGrenze, [](const Ridemodell& m) { return std::uint64_t{m.Shape} + 44; }, nullptr,
       ovl::ModellShapeBonesHoechstens},
      // A count past its row whose list the model cannot hold leads outside it, as the count's address says.
      {"a BoneShape claiming bones far past their row, its lists outside the model", Rideangaben{}, VerweisAusserhalb,
       [](const Ridemodell& m) { return std::uint64_t{m.Shape} + 44; },
       [](Ridemodell& m) { WortSetzen(m, std::uint64_t{m.Shape} + 44, Weit); }},
      {"a shape claiming meshes far past their row, its list outside the model", Rideangaben{}, VerweisAusserhalb,
       [](const Ridemodell& m) { return std::uint64_t{m.Shape} + 32; },
       [](Ridemodell& m) { WortSetzen(m, std::uint64_t{m.Shape} + 32, Weit); }},
      {"a mesh claiming vertices far past their row, its list outside the model", Rideangaben{}, VerweisAusserhalb,
       [](const Ridemodell& m) { return std::uint64_t{m.Meshes.at(0)} + 24; },
       [](Ridemodell& m) { WortSetzen(m, std::uint64_t{m.Meshes.at(0)} + 24, Weit); }},
      {"a mesh claiming indices far past their row, its list outside the model", Rideangaben{}, VerweisAusserhalb,
       [](const Ridemodell& m) { return std::uint64_t{m.Meshes.at(0)} + 28; },
       [](Ridemodell& m) { WortSetzen(m, std::uint64_t{m.Meshes.at(0)} + 28, Weit); }},
      // A model of some kilobytes whose bone count claims the row, or one past it: the bone list runs past the model
      // data, where it meets the matrix list behind it. The end is what the takeover finds: at the row the list
      // leads outside the model (the bone list's address), past it the count does.
      {"a BoneShape of bones at their row in a model of some kilobytes, its lists running past it", Rideangaben{},
       VerweisAusserhalb, [](const Ridemodell& m) { return std::uint64_t{m.ShapeBoneliste}; },
       [](Ridemodell& m) { WortSetzen(m, std::uint64_t{m.Shape} + 44, ovl::ModellShapeBonesHoechstens); }},
      {"a BoneShape of bones one past their row in a model of some kilobytes, its lists running past it",
       Rideangaben{}, VerweisAusserhalb, [](const Ridemodell& m) { return std::uint64_t{m.Shape} + 44; },
       [](Ridemodell& m) { WortSetzen(m, std::uint64_t{m.Shape} + 44, ovl::ModellShapeBonesHoechstens + 1); }},
      {"bones naming one key array past the build's key allowance", EineKeyliste(), KeyZugabe, Keyadresse},
      // The budget without its constant: the keys copied pass 16 times what the build reads.
      {"bones naming one key array within the key allowance, past the build's output budget",
       EineKeylisteInDerZugabe(), Ausgabebudget, [](const Ridemodell&) { return std::uint64_t{0}; }, nullptr, 0,
       ovl::Budgetzeile{ovl::BauAusgabeBudget.JeByte, 0}},
  };
  return faelle;
}

void BefundfallPruefen(const Befundfall& f, const Meshbau& bau) {
  Rideangaben angaben = f.Angaben;
  angaben.Name = bau.Name;
  angaben.StufenArt = bau.StufenArt;
  Ridemodell m = RidemodellBauen(angaben);
  if (f.Aendern != nullptr) f.Aendern(m);
  m.Paar.Schreiben(bau.Ordner, bau.Name);
  const std::uint64_t adresse = f.Adresse(m);
  std::string meldung;
  switch (f.Art) {
    case Befundart::ZweimalBenannt:
      meldung = bau.ZweimalBenannt(adresse);
      break;
    case Befundart::VerweisAusserhalb:
      meldung = bau.Beschaedigt(adresse);
      break;
    case Befundart::UeberGrenze:
      meldung = bau.UeberGrenze(adresse, f.Grenze);
      break;
    case Befundart::KeyZugabe: {
      const std::uint64_t jeAnzahl = 16 * std::uint64_t{Keyanzahl};
      EXPECT_GE((Hilfsdateibytes(m) + ovl::ModellKeyZugabe) % jeAnzahl, 256u);
      meldung = bau.KeyZugabe(adresse);
      break;
    }
    case Befundart::Ausgabebudget:
      meldung = bau.Ausgabebudget(f.Budget.JeByte);
      break;
  }

  const std::size_t vorher = bau.Nachrichten().size();
  EXPECT_EQ(bau.Bauen(f.Budget), 0);
  const std::vector<std::string> alle = bau.Nachrichten();
  EXPECT_EQ(std::vector<std::string>(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()),
            std::vector<std::string>{meldung});
  EXPECT_FALSE(std::filesystem::exists(bau.Common) || std::filesystem::exists(bau.Unique));
}

}  // namespace testhilfe

#include "support/Ridebefunde.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
  const std::string meldung =
      f.Art == Befundart::ZweimalBenannt ? bau.ZweimalBenannt(adresse) : bau.Beschaedigt(adresse);

  const std::size_t vorher = bau.Nachrichten().size();
  EXPECT_EQ(bau.Bauen(), 0);
  const std::vector<std::string> alle = bau.Nachrichten();
  EXPECT_EQ(std::vector<std::string>(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()),
            std::vector<std::string>{meldung});
  EXPECT_FALSE(std::filesystem::exists(bau.Common) || std::filesystem::exists(bau.Unique));
}

}  // namespace testhilfe

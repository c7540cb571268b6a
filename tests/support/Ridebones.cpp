#include "support/Ridebones.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/Laufkosten.h"

namespace testhilfe {

namespace {

// `shapes` BoneShapes of `bones` bones each; the further ones' lists named as `teilung` says.
Rideangaben Shapes(std::uint32_t shapes, std::uint32_t bones, unsigned teilung) {
  Rideangaben a;
  a.ShapeBones = bones;
  a.WeitereShapes = shapes - 1;
  a.WeitereBones = bones;
  a.Bonelisten = teilung;
  return a;
}

// A valid model beside a hostile one of `shapes` shapes naming the first one's lists of `bones` bones: the same
// shapes, the further ones of one bone each, with lists of their own.
Rideangaben Kleine(std::uint32_t shapes, std::uint32_t bones) {
  Rideangaben a = Shapes(shapes, bones, EigeneListen);
  a.WeitereBones = 1;
  return a;
}

std::uint64_t Modellbytes(const Ridemodell& m) {
  return m.Paar.Common().Bytes().size() + m.Paar.Unique().Bytes().size();
}

// Writes the model of `angaben` as `bau` names it and gives its bytes.
std::uint64_t ModellSchreiben(const Rideangaben& angaben, const Meshbau& bau, Ridemodell& m) {
  m = RidemodellBauen(angaben);
  m.Paar.Schreiben(bau.Ordner, bau.Name);
  return std::filesystem::file_size(bau.Ordner / (bau.Name + ".common.ovl")) +
         std::filesystem::file_size(bau.Ordner / (bau.Name + ".unique.ovl"));
}

// Runs the builder on the model written last, in a child, and gives what it cost; `erwartet` the messages it must
// show (none: taken). Its Ergebnis sums 1 where the result, 2 where the messages, 4 where the pair is not as they
// must be.
Laufkosten Laufen(const Meshbau& bau, const std::vector<std::string>& erwartet, const char* fall) {
  const bool genommen = erwartet.empty();
  const auto kosten = MitLaufkosten(
      {}, [&] { return long{bau.Bauen(ovl::BauAusgabeBudget)}; },
      [&](const Laufkosten& k) {
        const std::vector<std::string> nachrichten = bau.Nachrichten();
        const bool paar = std::filesystem::exists(bau.Common) && std::filesystem::exists(bau.Unique);
        const bool teil = std::filesystem::exists(bau.Common) || std::filesystem::exists(bau.Unique);
        long befund = 0;
        if (k.Ergebnis != (genommen ? 1 : 0)) befund += 1;
        if (nachrichten != erwartet) befund += 2;
        if (genommen ? !paar : teil) befund += 4;
        if (befund != 0)
          std::fprintf(stderr, "%s: result %ld, %zu messages%s%s\n", fall, k.Ergebnis, nachrichten.size(),
                       nachrichten.empty() ? "" : ", first: ", nachrichten.empty() ? "" : nachrichten[0].c_str());
        return befund;
      });
  EXPECT_TRUE(kosten) << fall << ": the child did not run to its end";
  if (kosten) return *kosten;
  Laufkosten fehlt;
  fehlt.Ergebnis = -1;
  return fehlt;
}

}  // namespace

const std::vector<Bonefall>& Bonefaelle() {
  static const std::vector<Bonefall> faelle = {
      {"160 BoneShapes naming one bone list and its matrices of 660 bones",
       Shapes(160, 660, Boneliste | Matrixliste1 | Matrixliste2), Kleine(160, 660), 48},
      {"160 BoneShapes of bone lists of their own naming one pair of matrix lists of 100 bones",
       Shapes(160, 100, Matrixliste1 | Matrixliste2), Kleine(160, 100), 52},
      {"two BoneShapes naming one first matrix list", Shapes(2, 100, Matrixliste1), Shapes(2, 100, EigeneListen),
       52},
      {"two BoneShapes naming one second matrix list", Shapes(2, 100, Matrixliste2), Shapes(2, 100, EigeneListen),
       56},
  };
  return faelle;
}

Bonemodelle BonefallModelle(const Bonefall& f, const std::string& name, std::uint32_t stufenArt) {
  Bonemodelle b{f.Feind, f.Gueltig};
  for (Rideangaben* a : {&b.Feind, &b.Gueltig}) {
    a->Name = name;
    a->StufenArt = stufenArt;
  }
  const std::uint64_t feind = Modellbytes(RidemodellBauen(b.Feind));
  const std::uint64_t gueltig = Modellbytes(RidemodellBauen(b.Gueltig));
  (feind < gueltig ? b.Feind : b.Gueltig).Fuellbytes +=
      static_cast<std::uint32_t>(feind < gueltig ? gueltig - feind : feind - gueltig);
  return b;
}

void BonefallPruefen(const Bonefall& f, const Meshbau& bau) {
  const Bonemodelle modelle = BonefallModelle(f, bau.Name, bau.StufenArt);
  // The hostile model first: it leaves no pair that the valid run would find.
  Ridemodell m;
  const std::uint64_t modellbytes = ModellSchreiben(modelle.Feind, bau, m);
  ASSERT_EQ(m.WeitereShapes.size(), f.Feind.WeitereShapes);
  const std::string meldung = bau.ZweimalBenannt(std::uint64_t{m.WeitereShapes.at(0)} + f.Wort);
  const Laufkosten hostil = Laufen(bau, {meldung}, f.Name);
  ASSERT_EQ(ModellSchreiben(modelle.Gueltig, bau, m), modellbytes) << "the two models differ in size";
  const Laufkosten valide = Laufen(bau, {}, f.Name);

  EXPECT_EQ(hostil.Ergebnis, 0) << "1: result, 2: messages, 4: pair";
  EXPECT_EQ(valide.Ergebnis, 0) << "the valid model: 1: result, 2: messages, 4: pair";
  EXPECT_LE(hostil.Gelesen, valide.Gelesen + (std::uint64_t{1} << 20)) << "model " << modellbytes;
  EXPECT_LE(hostil.Geschrieben, valide.Geschrieben + (std::uint64_t{64} << 10))
      << "model " << modellbytes;
  EXPECT_LT(hostil.SpeicherKiB, valide.SpeicherKiB + MeshfallSpeicherKiB(modellbytes));
}

}  // namespace testhilfe

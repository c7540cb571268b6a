/*
 * Builds the table of mesh cases, works out from a built model the pair address and row that a
 * refusal must name, and checks one builder's run on a case. MeshfallPruefen writes the case's
 * model and runs the builder through MitLaufkosten. MeshfallBefund then compares the result, the
 * messages, the pair files and the bytes read and written with what the case's Meshausgang
 * demands, adding one bit per mismatch. Befundtexte fills the message functions of a Meshbau,
 * which these checks call to get the exact text a refusal must show.
 */
#include "support/Ridemeshes.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "ovl/OvlGrenzen.h"
#include "support/Laufkosten.h"

namespace testhilfe {

namespace {

// The rows are the takeover's own bounds from ovl/OvlGrenzen.h, so the at-bound and one-past cases
// move with them.
constexpr std::uint32_t Meshzeilengrenze = ovl::ModellShapeMeshesHoechstens;
constexpr std::uint32_t Vertexgrenze = ovl::OvlMeshVerticesHoechstens;
constexpr std::uint32_t Indexgrenze = ovl::OvlMeshIndicesHoechstens;
constexpr std::uint32_t Viele = 1000;

// n vertex positions inside the box of the default three (10 x 5 x 2): every builder's face limit is then far
// above the totals of the cases that must be taken.
std::vector<std::array<float, 3>> Positionen(std::uint32_t n) {
  // The first three points span the whole box, so every later point stays inside it: for i = 13
  // the point is (13 % 11, 13 % 6, 13 % 3) = (2, 1, 1).
  std::vector<std::array<float, 3>> p = {{0, 0, 0}, {10, 0, 0}, {0, 5, 2}};
  for (std::uint32_t i = 3; i < n; ++i)
    p.push_back({static_cast<float>(i % 11), static_cast<float>(i % 6), static_cast<float>(i % 3)});
  // For n below three the fixed points are cut back to n, so Positionen(1) keeps only the origin.
  p.resize(n);
  return p;
}

// A shape of `meshes` meshes of `vertices` vertices and `indizes` indices each, its totals the sums.
Rideangaben Shape(std::uint32_t meshes, std::uint32_t vertices, std::uint32_t indizes,
                  Meshteilung teilung = Meshteilung::Keine) {
  Rideangaben a;
  a.ShapeMeshes = meshes;
  a.Positionen = Positionen(vertices);
  a.MeshIndizes = indizes;
  a.ShapeVertices = meshes * vertices;
  a.ShapeIndizes = meshes * indizes;
  a.Teilung = teilung;
  return a;
}

// Changes only the shape's totals and leaves each mesh's counts. MitTotalen(Shape(2, 3, 3), 5, 6)
// keeps two meshes of three vertices, six in all, against a claimed total of five.
Rideangaben MitTotalen(Rideangaben a, std::uint32_t vertices, std::uint32_t indizes) {
  a.ShapeVertices = vertices;
  a.ShapeIndizes = indizes;
  return a;
}

// MeshFlag 1 makes RidemodellBauen write three index lists for the one mesh, while the mesh record
// still counts 3. An indexTotal of 3 or 9 gives the two ways of counting them, and both must be
// taken.
Rideangaben DreiListen(std::uint32_t indexTotal) {
  Rideangaben a = Shape(1, 3, 3);
  a.MeshFlag = 1;
  a.ShapeIndizes = indexTotal;
  return a;
}

}  // namespace

const std::vector<Meshfall>& Meshfaelle() {
  using enum Meshausgang;
  using enum Meshwort;
  static const std::vector<Meshfall> faelle = {
      {"meshes at the bound of a shape", Shape(Meshzeilengrenze, 3, 3), Genommen},
      {"meshes one past the bound", Shape(Meshzeilengrenze + 1, 3, 3), UeberGrenze, Meshanzahl},
      {"1000 meshes naming one vertex list of 2000 vertices",
       MitTotalen(Shape(Viele, 2000, 3, Meshteilung::Vertexliste), Viele * 2000, Viele * 3), ZweimalBenannt,
       Vertexzeiger, 1},
      {"1000 meshes naming one index list", Shape(Viele, 3, 3, Meshteilung::Indexliste), ZweimalBenannt,
       Indexzeiger, 1},
      {"a list naming one mesh record 1000 times", Shape(Viele, 3, 3, Meshteilung::Meshrekord), ZweimalBenannt,
       Listeneintrag, 1},
      {"a mesh of vertices at the bound", Shape(1, Vertexgrenze, 3), Genommen},
      {"a mesh of vertices one past the bound", Shape(1, Vertexgrenze + 1, 3), UeberGrenze, Vertexanzahl},
      {"a mesh of indices at the bound, past every face limit", Shape(1, 3, Indexgrenze), Flaechenlimit},
      {"a mesh of indices one past the bound", Shape(1, 3, Indexgrenze + 1), UeberGrenze, Indexanzahl},
      {"meshes whose vertices add up past the shape's total", MitTotalen(Shape(2, 3, 3), 5, 6), Beschaedigt,
       Vertexanzahl, 1},
      {"meshes whose indices add up past the shape's total", MitTotalen(Shape(2, 3, 3), 6, 5), Beschaedigt,
       Indexanzahl, 1},
      {"three index lists, the total counting one", DreiListen(3), Genommen},
      {"three index lists, the total counting all three", DreiListen(9), Genommen},
  };
  return faelle;
}

std::uint64_t MeshfallAdresse(const Meshfall& f, const Ridemodell& m) {
  // A mesh index past the built list gives 0 rather than reading past Meshes.
  const std::uint64_t mesh = f.Mesh < m.Meshes.size() ? m.Meshes[f.Mesh] : 0;
  // The offsets follow the records RidemodellBauen lays out. The shape's mesh count comes after
  // six float words and the two totals. A mesh record holds its vertex count at 24, its index
  // count at 28, its vertex pointer at 32 and its index pointer at 36. The mesh list holds one
  // 4-byte address per mesh, so the entry for mesh 2 lies at list + 8.
  switch (f.Wort) {
    case Meshwort::Meshanzahl:
      return std::uint64_t{m.Shape} + 32;
    case Meshwort::Listeneintrag:
      return std::uint64_t{m.Meshliste} + 4 * std::uint64_t{f.Mesh};
    case Meshwort::Vertexanzahl:
      return mesh + 24;
    case Meshwort::Indexanzahl:
      return mesh + 28;
    case Meshwort::Vertexzeiger:
      return mesh + 32;
    case Meshwort::Indexzeiger:
      return mesh + 36;
  }
  return 0;
}

namespace {

// The row a count of the case passes: meshes per shape, vertices or indices per mesh.
std::uint64_t MeshfallGrenze(const Meshfall& f) {
  // Only the count words have a row, and every UeberGrenze case in the table names a count word.
  switch (f.Wort) {
    case Meshwort::Meshanzahl:
      return Meshzeilengrenze;
    case Meshwort::Vertexanzahl:
      return Vertexgrenze;
    case Meshwort::Indexanzahl:
      return Indexgrenze;
    default:
      return 0;
  }
}

}  // namespace

long MeshfallSpeicherKiB(std::uint64_t modellbytes) {
#ifdef __SANITIZE_ADDRESS__
  // The base is in KiB: 16 MiB, or 272 MiB under the address sanitizer.
  constexpr long Grund = (256 + 16) * 1024;
#else
  constexpr long Grund = 16 * 1024;
#endif
  // Eight copies of the model are added on top. A model of 102400 bytes adds 8 * 102400 / 1024 =
  // 800 KiB, for 17184 KiB in all without the sanitizer. Multiplying before dividing keeps the
  // share of small models.
  return Grund + static_cast<long>(8 * modellbytes / 1024);
}

namespace {

// What one run of a builder did: its result (1 written, 0 stopped), the messages it showed, the bytes it read and
// wrote (as the kernel counts them).
struct Meshlauf {
  std::int32_t Ergebnis = 0;
  std::vector<std::string> Nachrichten;
  std::uint64_t Gelesen = 0, Geschrieben = 0;
};

// MeshfallPruefen's sum of what the run did not do as it must; 0 when all is so.
long MeshfallBefund(const Meshfall& f, const Ridemodell& m, std::uint64_t modellbytes, const Meshlauf& lauf,
                    const Meshbau& bau) {
  const bool genommen = f.Ausgang == Meshausgang::Genommen;
  const bool paar = std::filesystem::exists(bau.Common) && std::filesystem::exists(bau.Unique);
  const bool teil = std::filesystem::exists(bau.Common) || std::filesystem::exists(bau.Unique);
  long befund = 0;
  if (lauf.Ergebnis != (genommen ? 1 : 0)) befund += 1;
  switch (f.Ausgang) {
    case Meshausgang::Genommen:
      if (!lauf.Nachrichten.empty()) befund += 2;
      break;
    case Meshausgang::Flaechenlimit:
      // A face-limit stop must be exactly one message that begins with the builder's "Error 954! "
      // prefix. rfind at position 0 tests only that prefix.
      if (lauf.Nachrichten.size() != 1 || lauf.Nachrichten[0].rfind("Error 954! ", 0) != 0) befund += 2;
      break;
    case Meshausgang::Beschaedigt:
      // A refused case must show exactly one message, built by the builder's own text function at
      // the address the case names in this model.
      if (lauf.Nachrichten != std::vector<std::string>{bau.Beschaedigt(MeshfallAdresse(f, m))}) befund += 2;
      break;
    case Meshausgang::ZweimalBenannt:
      if (lauf.Nachrichten != std::vector<std::string>{bau.ZweimalBenannt(MeshfallAdresse(f, m))}) befund += 2;
      break;
    case Meshausgang::UeberGrenze:
      if (lauf.Nachrichten != std::vector<std::string>{bau.UeberGrenze(MeshfallAdresse(f, m), MeshfallGrenze(f))})
        befund += 2;
      break;
  }
  // Bit 4: a taken case needs both pair files, and a refused one must leave neither, so half a
  // pair also fails.
  if (genommen ? !paar : teil) befund += 4;
  // Bit 8: a 100 KiB model may be read up to 2 * 102400 + 1048576 = 1253376 bytes.
  if (lauf.Gelesen > 2 * modellbytes + (std::uint64_t{1} << 20)) befund += 8;
  // Bit 16: every run may write 64 KiB, and a taken run may also write twice the model.
  const std::uint64_t geschrieben = (genommen ? 2 * modellbytes : 0) + (std::uint64_t{64} << 10);
  if (lauf.Geschrieben > geschrieben) befund += 16;
  if (befund != 0) {
    std::fprintf(stderr, "%s: result %d, %zu messages%s%s, read %llu, written %llu (model %llu bytes)\n", f.Name,
                 lauf.Ergebnis, lauf.Nachrichten.size(), lauf.Nachrichten.empty() ? "" : ", first: ",
                 lauf.Nachrichten.empty() ? "" : lauf.Nachrichten[0].c_str(),
                 static_cast<unsigned long long>(lauf.Gelesen), static_cast<unsigned long long>(lauf.Geschrieben),
                 static_cast<unsigned long long>(modellbytes));
  }
  return befund;
}

}  // namespace

void MeshfallPruefen(const Meshfall& f, const Meshbau& bau) {
  Rideangaben angaben = f.Angaben;
  angaben.Name = bau.Name;
  angaben.StufenArt = bau.StufenArt;
  const Ridemodell m = RidemodellBauen(angaben);
  m.Paar.Schreiben(bau.Ordner, bau.Name);
  // The size comes from the written files, the bytes the builder reads.
  const std::uint64_t modellbytes = std::filesystem::file_size(bau.Ordner / (bau.Name + ".common.ovl")) +
                                    std::filesystem::file_size(bau.Ordner / (bau.Name + ".unique.ovl"));
  Meshlauf l;
  // The first lambda stores the builder's result in l for the second lambda, which adds the
  // measured bytes and the messages. What the second returns is the lauf->Ergebnis that must be 0.
  const auto lauf = MitLaufkosten(
      {},
      [&] {
        l.Ergebnis = bau.Bauen(ovl::BauAusgabeBudget);
        return long{l.Ergebnis};
      },
      [&](const Laufkosten& kosten) {
        l.Gelesen = kosten.Gelesen;
        l.Geschrieben = kosten.Geschrieben;
        l.Nachrichten = bau.Nachrichten();
        return MeshfallBefund(f, m, modellbytes, l, bau);
      });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 0) << "1: result, 2: messages, 4: pair, 8: bytes read, 16: bytes written";
  EXPECT_LT(lauf->SpeicherKiB, MeshfallSpeicherKiB(modellbytes));
}

void Befundtexte(Meshbau& bau, int nummer, const std::string& modellDe, const std::string& modellEn,
                 std::int32_t englisch) {
  // The prefixes and the language choice are captured by value, so the functions outlive this
  // call's arguments. Any englisch other than 1 selects German.
  const std::string de = "Fehler " + std::to_string(nummer) + "! " + modellDe;
  const std::string en = "Error " + std::to_string(nummer) + "! " + modellEn;
  const bool e = englisch == 1;
  bau.Beschaedigt = [=](std::uint64_t adresse) {
    const std::string a = std::to_string(adresse);
    // Each German escape is ended by splitting the literal, because a following letter a to f
    // would otherwise be read as part of the hex escape.
    return e ? en + " is damaged: a reference (address " + a + ") leads outside the model data."
             : de + " ist besch\xE4" "digt: ein Verweis (Adresse " + a + ") f\xFChrt aus den Modelldaten heraus.";
  };
  bau.ZweimalBenannt = [=](std::uint64_t adresse) {
    const std::string a = std::to_string(adresse);
    return e ? en + " is damaged: the data named at address " + a + " are named twice."
             : de + " ist besch\xE4" "digt: die an Adresse " + a + " genannten Daten werden zweimal genannt.";
  };
  bau.UeberGrenze = [=](std::uint64_t adresse, std::uint64_t grenze) {
    const std::string a = std::to_string(adresse), g = std::to_string(grenze);
    return e ? en + " is not taken over: the count at address " + a + " passes what a takeover accepts (at most " +
                   g + ")."
             : de + " wird nicht \xFC" "bernommen: die Anzahl an Adresse " + a +
                   " \xFC" "bersteigt, was eine \xDC" "bernahme annimmt (h\xF6" "chstens " + g + ").";
  };
  bau.KeyZugabe = [=](std::uint64_t adresse) {
    const std::string a = std::to_string(adresse);
    return e ? en + " is not taken over: the keys its animation bones name (count at address " + a +
                   ") pass the model's own bytes by more than is left of the build's allowance (1 MiB for all its "
                   "models)."
             : de + " wird nicht \xFC" "bernommen: die Keys, die seine Animations-Bones nennen (Anzahl an Adresse " +
                   a + "), \xFC" "bersteigen die eigenen Bytes des Modells um mehr, als von der Zugabe des Baus "
                   "(1 MiB f\xFC" "r alle seine Modelle) \xFC" "brig ist.";
  };
  bau.Ausgabebudget = [=](std::uint64_t faktor) {
    const std::string f = std::to_string(faktor);
    return e ? en + " is not taken over: the build would write more than " + f +
                   " times the bytes it reads (data file and models)."
             : de + " wird nicht \xFC" "bernommen: der Bau w\xFC" "rde mehr als das " + f +
                   "-Fache der Bytes schreiben, die er liest (Datendatei und Modelle).";
  };
}

}  // namespace testhilfe

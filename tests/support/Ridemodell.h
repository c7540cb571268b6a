#pragma once
// Flat-ride models as "Importer" makes them, built byte by byte from the documented records into a model pair
// (support/Modellpaar, never with the program's writer): one SceneryItemVisual "<Name>:svd" whose one
// DetailStufe names the BoneShape and an animation, one BoneShape with meshes of three vertices and one triangle
// each, the ride's animations (one bone each), FlexiTextures of one frame each, and the ride's splines. The records lie
// in the unique file's data block; the names of the animations, textures and common splines stand in the common
// file, the visual, the shape and unique splines in the unique file. The defaults give a model that passes every
// check and limit of the flat-ride build and shows the splines it leaves out; a test varies the parts it is about.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/Modellpaar.h"

namespace testhilfe {

struct RideSpline {
  std::string Name;
  std::uint32_t Punkte = 4;
  float Laenge = 3.0f;
  bool Unique = false;  // its name in the unique file's directory
};

struct RideTextur {
  std::uint32_t Breite = 8;       // header width
  std::uint32_t Framebreite = 8;  // the frame's width (its planes are that wide)
  bool Alpha = false;
};

// How the shape's meshes lay out their data: each its own vertex list and index list, as a writer lays them out,
// or (for the cases a builder must refuse) every mesh naming the first mesh's vertex list, the first index list,
// or the list naming the first mesh record in place of each mesh.
enum class Meshteilung { Keine, Vertexliste, Indexliste, Meshrekord };

// Which lists of the further BoneShapes (Rideangaben::WeitereShapes) name the first shape's in place of a list of
// their own, as no writer lays them out: a flag each, combined with |.
enum Boneteilung : unsigned { EigeneListen = 0, Boneliste = 1, Matrixliste1 = 2, Matrixliste2 = 4 };

struct Rideangaben {
  std::string Name = "Karussell";
  std::string VisualName;  // empty: Name + ":svd"
  std::uint32_t ShapeIndizes = 3;       // the shape's index total (offset 28)
  std::uint32_t ShapeVertices = 0x601;  // the shape's vertex total (offset 24)
  std::uint32_t ShapeMeshes = 1;
  // Each mesh: the vertices at Positionen, MeshIndizes indices per index list (values counting up, taken modulo
  // the vertex count, at least 3), one list or three with MeshFlag (offset 12) not 0; its vertices and then its
  // index lists lie before the mesh records, mesh by mesh, unless Teilung shares them.
  std::uint32_t MeshIndizes = 3;
  std::uint32_t MeshFlag = 0;
  Meshteilung Teilung = Meshteilung::Keine;
  // Layouts of "Importer" the stage refuses: support meshes listed before the shape's meshes (offset 32 counts
  // ShapeMeshes, offset 36 all meshes), and the visual's flag bit of an expansion pack (0x01000000 "Soaked!", a
  // 56-byte record with the proxy reference at 52; 0x02000000 "Wild!", 60 bytes with 0xFFFFFFFF at 56).
  std::uint32_t SupportMeshes = 0;
  std::uint32_t VisualErweiterung = 0;
  std::uint32_t ShapeBones = 1;
  // Further BoneShapes "<Name>Shape<k>:bsh" (k = 1, 2, ...), behind the first in the unique file's directory, each
  // of one mesh like the first shape's (its own record, vertices and index list, in Importer's order) and of
  // WeitereBones bones, whose bone list and two matrix lists lie behind their meshes unless Bonelisten lets them
  // name the first shape's (which then needs as many bones). The first shape's two matrix lists are one.
  std::uint32_t WeitereShapes = 0;
  std::uint32_t WeitereBones = 1;
  unsigned Bonelisten = EigeneListen;
  std::uint32_t Fuellbytes = 0;  // bytes that no record names, at the end of the data block
  // The texts the model's records name: the DetailStufe's name, the BoneShape's bones and the animations' bones.
  std::string StufenName = "LOD1";
  std::string ShapeBoneName = "Root";
  std::string AnimBoneName = "Root";
  std::uint32_t StufenArt = 0;  // the DetailStufe's kind word (3: a BoneShape entry, which the track keeps)
  std::uint32_t IdleBones = 1;  // bones of the idle animation (the others have one each)
  std::uint32_t MeshWort16 = 12;
  std::vector<std::array<float, 3>> Positionen = {{0, 0, 0}, {10, 0, 0}, {0, 5, 2}};
  std::vector<RideTextur> Texturen = {{}};
  std::uint32_t Keys = 2;  // translation keys and rotation keys of the idle animation's bone, each
  float Dauer = 1.0f;      // the idle animation's duration
  std::vector<std::string> Animationen = {"Anim1Idle:ban", "Anim2Start:ban", "Anim3Loop:ban", "Anim4Stop:ban",
                                          "AnimationTemplate:ban"};
  std::vector<RideSpline> Splines = {{"Loop:spl", 4, 0.0f, false}, {"Path01:spl", 5, 2.5f, false},
                                     {"PathB:spl", 4, 1.0f, true},  {"Extra:spl", 4, 1.0f, false},
                                     {"path02:spl", 4, 1.0f, false}};
  std::vector<std::string> Weitere;  // further names (structures of no interest, pointing at the visual)
  std::vector<std::string> UniqueReferenzen;
};

struct Ridemodell {
  Modellpaar Paar;
  std::string Vertices;  // the first mesh's vertex bytes
  // Pair addresses of records: the DetailStufe, the BoneShape's bone list and the idle animation's bone list.
  std::uint32_t Stufe = 0, ShapeBoneliste = 0, IdleBoneliste = 0;
  // The BoneShape's record, its mesh list and the mesh records in list order.
  std::uint32_t Shape = 0, Meshliste = 0;
  std::vector<std::uint32_t> Meshes;
  std::vector<std::uint32_t> WeitereShapes;  // the further BoneShapes' records
};

// Builds the model pair; its file names are the caller's (<Name>.common.ovl / .unique.ovl beside the data file).
Ridemodell RidemodellBauen(const Rideangaben& a);

}  // namespace testhilfe

#pragma once
// Model pairs as "Importer" makes them, built byte by byte from the documented layout with the OVL test writer
// (never with the project's writer): the common file holds the string table (file type 0, block 1), its name
// directory (file type 2, block 1) and any data blocks of file type 4; the unique file holds its name directory,
// an empty structure directory and the Symbolliste (file type 2, blocks 1 to 3) and any further data blocks of
// file type 2. Since the string table is the pair's first block, a string's offset in it is its pair address.
//
// Tests change the parts they are about (versions, block counts, a raw string table or Symbolliste, a cut) and
// write the pair into a folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/OvlTestpaar.h"
#include "support/SchienenOVLTestmodell.h"

namespace testhilfe {

struct Modellname {
  std::string Name;        // structure name with its tag, "Curve45:svd"
  std::uint32_t Daten = 0;  // pair address of its record
};

struct Modellsymbol {
  std::uint32_t Feld = 0;  // pair address of the field the game fills
  std::string Name;        // the structure name it refers to
};

struct Modellpaar {
  std::vector<Modellname> CommonNamen;
  std::vector<Modellname> UniqueNamen;
  std::vector<Modellsymbol> Symbole;
  std::vector<std::string> WeitereStrings;   // strings put into the table after the names
  std::vector<std::string> CommonReferenzen;
  std::vector<std::string> UniqueReferenzen;
  std::uint32_t CommonVersion = 1;
  std::uint32_t UniqueVersion = 1;
  std::vector<std::string> CommonDaten;      // blocks of file type 4 of the common file
  std::vector<std::string> UniqueDaten;      // blocks 4 and on of file type 2 of the unique file
  std::optional<std::string> Stringtabelle;  // raw bytes in place of the table built from the names
  std::optional<std::string> Symbolblock;    // raw bytes in place of the Symbolliste built from `Symbole`
  std::optional<std::string> CommonNamensblock;  // raw bytes in place of the common name directory

  // The string table as built (each distinct text once, with its NUL, in order of first use).
  std::string StringtabelleBytes() const;
  // Pair address (table offset) of a text of the table; fails the test when absent.
  std::uint32_t Adresse(const std::string& text) const;

  OvlTestdatei Common() const;
  OvlTestdatei Unique() const;
  // Pair address of the first byte of block b (from 1) of file type `typ` of the common or the unique file.
  std::uint32_t Blockadresse(bool unique, int typ, int b) const;

  // Writes <ordner>/<name>.common.ovl and .unique.ovl.
  void Schreiben(const std::filesystem::path& ordner, const std::string& name) const;
};

// A model that passes every check of the track builder for section `name`: a visual "<name>:svd", one
// StaticShape, one spline, one FlexiTexture, one Symbol.
Modellpaar GueltigesSchienenmodell(const std::string& name);

// A model whose structures the track builder takes over for real, laid out from the documented records in the
// unique file's data block (file type 2, block 4): the visual "<name>:svd" with one entry of kind 0 (distance
// 500.0) naming the StaticShape, the StaticShape "<name>Shape:shs" with one mesh of three vertices at (0,0,0),
// (10,0,0), (0,5,2) and one face, and three Symbols (the entry's shape field, the mesh's two references). It
// references the shared textures instead of having FlexiTextures, and has one spline name.
struct VollesSchienenmodell {
  Modellpaar Paar;
  std::uint32_t Visual = 0;     // pair addresses of the records in the model
  std::uint32_t Shape = 0;
  std::string Vertices;         // the three vertices' 108 bytes
  std::string Indizes;          // the face's 12 bytes
};
// `eckpunkte` (at least 3) gives the mesh that many vertices and a fan of eckpunkte - 2 faces, for models of a
// realistic size.
VollesSchienenmodell VollstaendigesSchienenmodell(const std::string& name, std::uint32_t eckpunkte = 3);

// Appends the spline's record to the unique file as a data block of its own, laid out for that block's address,
// and points the common name of the spline at it; the address is returned (for further names).
std::uint32_t SplineblockAnhaengen(Modellpaar& p, const SchienenTestspline& s);

// The same model in two layouts that "Importer" also writes:
// - a visual for an expansion pack: the flag word holds 0x01000000 ("Soaked!", a 56-byte record with the proxy
//   reference at offset 52, filled through a Symbol naming "<name>Proxy:mam") or 0x02000000 ("Wild!", 60 bytes,
//   0xFFFFFFFF at offset 56), and the entry pointer list lies behind the longer record;
// - a StaticShape with a support mesh: two meshes, the support mesh (three vertices of its own, one face) first,
//   1 at offset 32 (meshes without support) and 2 at offset 36 (all meshes), totals 6 and 6.
enum class Visualerweiterung { Keine, Soaked, Wild };
VollesSchienenmodell ErweiterungsSchienenmodell(const std::string& name, Visualerweiterung erweiterung);
VollesSchienenmodell SupportSchienenmodell(const std::string& name);

// The full track model with the spline names `splines` (at least one), each a real spline shaped as `vorlage`
// (its name replaced, its pattern seed raised by 0x10 from one spline to the next) in a data block of its own at
// the end of the unique file.
VollesSchienenmodell SchienenmodellMitSplines(const std::string& name, const std::vector<std::string>& splines,
                                              const SchienenTestspline& vorlage, std::uint32_t eckpunkte = 3);
// A model the whole track build takes for section `name`: the full model with every spline a TrackSection
// refers to, "<name>SplineL:spl" and "<name>SplineR:spl" and, with `wasser`, "<name>WaterSplineL:spl" and
// "<name>WaterSplineR:spl" (SchienenmodellMitSplines).
VollesSchienenmodell BaubaresSchienenmodell(const std::string& name, const SchienenTestspline& vorlage,
                                            bool wasser = false, std::uint32_t eckpunkte = 3);

// The buildable model (no water splines) with a BoneAnim "<name>Anim:ban" at a duration of 0 in a data block of its
// own at the end of the unique file: its record, `bones` bone records (each named "<name>Anim:ban") and a key area
// of 2 * bones * keys keys (16 bytes each, a pattern). With `eigene`, each bone has `keys` translation and `keys`
// rotation keys of its own in the area, as the modelling tool lays them out; else every bone has the whole area as
// its translation and its rotation keys, both naming its start. The pair is as long either way.
VollesSchienenmodell AnimiertesSchienenmodell(const std::string& name, const SchienenTestspline& vorlage,
                                              std::uint32_t bones, std::uint32_t keys, bool eigene);

// The buildable model (no water splines) whose visual lists `eintraege` entries that all name its one entry record,
// the list in a data block of its own at the end of the unique file; with `felder`, that entry names as many
// animation fields, all the entry's shape field (its one Symbol). Each entry takes 4 bytes of the model, while its
// takeover writes the entry's 72 bytes, its list and a Symbol per field anew: no per-model rule looks at how often
// an entry record is named.
VollesSchienenmodell EintraegeSchienenmodell(const std::string& name, const SchienenTestspline& vorlage,
                                             std::uint32_t eintraege, std::uint32_t felder);

}  // namespace testhilfe

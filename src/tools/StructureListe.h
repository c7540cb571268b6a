#pragma once
// The scenery lister: finds every scenery object that a Structure.dat file names and writes the list of the
// scenery sets and their objects beside the file (" - Scenery List.txt"). It only reads the chosen file.
#include <cstddef>
#include <string>
#include <vector>

#include "shell/Main.h"

namespace tools {

class TForm5;

// One scenery object reference of a Structure.dat file.
struct SceneryObjekt {
  std::string Setname;     // the path's last component, "{...}" for the game's own sets
  std::string Pfad;        // the path text without "\Style"
  std::string Objektname;
};

// At most this many objects are listed.
inline constexpr std::size_t SceneryObjekteMax = 1000;

enum class StructureLesen { Ok, NichtGeoeffnet, KeineStructureDat };

// Reads the file's header and scans its body for scenery object references, in file order. `mehrAlsMax` is
// set when a further object was found after the first 1000 (the scan ends there). A file with the header whose body
// (what follows the 28-byte header) is larger than ovl::StructureDatRumpfHoechstgroesse is NichtGeoeffnet before
// the body is read.
StructureLesen StructureDatLesen(const std::string& pfad, std::vector<SceneryObjekt>& objekte, bool& mehrAlsMax);

// The two sorts: by set name (ignoring case), then the object names within equal set names (ignoring case).
void SceneryObjekteSortieren(std::vector<SceneryObjekt>& objekte);

// The whole text of the list file for the sorted objects; `dateiname` is the chosen file's name.
std::string SceneryListeText(const std::string& dateiname, const std::vector<SceneryObjekt>& objekte);

// The list file's path: the chosen path without its last four characters + " - Scenery List.txt".
std::string SceneryListePfad(const std::string& structurePfad);

// Click handler of ListStructureButton. A list file that cannot be written (the old one then stays as it was) is
// reported as "Info: Cannot write file '<list path>'."
void ListStructureButtonClick(TForm5& form5, shell::TForm1& form1);

}  // namespace tools

#pragma once
// Small .ovl files of the in-place patches, written byte by byte with support/PatchOvlTestdatei: the files whose
// regular contents the Files-And-Lines cut finds the end of, and files whose string table the reflection removal
// reads. The patches' tests and the seeds of the folder walk's fuzz target (WerkzeuglaufFuzzSaatenTest) share them.
#include <cstdint>
#include <string>
#include <vector>

#include "support/OvlTestpaar.h"
#include "support/PatchOvlTestdatei.h"

namespace patchtest {

// A StructureDirectory entry with the kind as a short and the short after it (Files-And-Lines).
inline std::string Eintrag(std::uint32_t art, std::uint32_t zweites = 0) {
  using testhilfe::Le16;
  using testhilfe::Le32;
  return Le32(0) + Le32(0x10) + Le16(art) + Le16(zweites) + Le32(0) + Le32(0);
}

// For the Files-And-Lines cut: a version-1 file with a string table, a name directory and a directory of one
// kind-1 and one kind-0 entry, so that its regular contents end after one extra-data record.
inline testhilfe::PatchOvlDatei Version1() {
  testhilfe::PatchOvlDatei d;
  d.Bloecke[0] = {std::string("Tree:sid\0", 9)};
  d.Bloecke[1] = {std::string(24, '\x5A')};
  d.Bloecke[2] = {testhilfe::Namenseintrag(0, 12), Eintrag(1) + Eintrag(0)};
  d.Relocations = {4, 16};
  d.Nachspann = testhilfe::ExtraV1("extra");
  return d;
}

// Version 4 (Files-And-Lines): three kind-1 entries covered by a short record and one long record with two sub-entries.
inline testhilfe::PatchOvlDatei Version4() {
  testhilfe::PatchOvlDatei d;
  d.HeaderOVLVersion = 4;
  d.Bloecke[0] = {std::string("A:txs\0", 6)};
  d.Bloecke[2] = {std::string(16, '\0'), Eintrag(1) + Eintrag(2) + Eintrag(1) + Eintrag(1)};
  d.Bloecke[5] = {std::string(7, 'q'), ""};
  d.SetByteCount = 20;
  d.SetBereich = testhilfe::Le32(1) + std::string(14, 'S') + "xy";
  d.Relocations = {8};
  d.Nachspann = testhilfe::ExtraV4Kurz() + testhilfe::ExtraV4Lang({2, 19}, "abc");
  return d;
}

// Version 5 (Files-And-Lines) with HeaderUnknown5 = 1 and a long record with a type-18 sub-entry.
inline testhilfe::PatchOvlDatei Version5() {
  testhilfe::PatchOvlDatei d = Version4();
  d.HeaderOVLVersion = 5;
  d.HeaderUnknown5 = 1;
  d.Unknown5Bytes = "12345";
  d.Loader = {{"RCT3", "SceneryItem", 1, "sid"}};
  d.Bloecke[2][1] = Eintrag(1) + Eintrag(1);
  d.Nachspann = testhilfe::ExtraV4Lang({18, 2}, "");
  return d;
}

// A string table of `namen`, each with its NUL.
inline std::string Tabelle(const std::vector<std::string>& namen) {
  std::string t;
  for (const std::string& n : namen) t += n + std::string(1, '\0');
  return t;
}

// A file of header version `version` whose string table is `tabelle`, a texture's name after it in a block the
// reflection removal leaves alone.
inline testhilfe::PatchOvlDatei MitTabelle(std::uint32_t version, const std::string& tabelle) {
  testhilfe::PatchOvlDatei d;
  d.HeaderOVLVersion = version;
  d.Loader = {{"FGDK", "Tex", 1, "txs"}};
  d.Bloecke[0] = {tabelle, "SIOpaqueChrome:txs"};  // only the first block of file type 0 is the string table
  d.Bloecke[2] = {std::string(12, '\0')};
  d.Relocations = {0};
  return d;
}

}  // namespace patchtest

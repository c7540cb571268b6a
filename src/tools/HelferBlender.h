#pragma once
// The Blender helpers of the tools window's group for QBV track models: the prefix rename of every .blend file,
// the "Low" copy of every "Hi" file and the batch file that runs Blender's track-section script on every .blend
// file, all in "C:\Temp\". None of them starts Blender.
#include <string>
#include <vector>

namespace plattform {
class Ui;
}

namespace tools {

inline constexpr const char* BlenderBatchName = "_Automatic_Blender.bat";

// Each gives every .blend file (also a folder of such a name) `praefix` in place of its first four characters,
// taken as it is (any length, also empty). Stops at the first rename that fails.
void BlendPraefixUmbenennen(plattform::Ui& ui, const std::string& praefix);
// Copies every "*.Hi.blend" to "*.Low.blend", replacing an existing copy.
void HiBlendDuplizieren(plattform::Ui& ui);
// Writes "C:\Temp\_Automatic_Blender.bat" with one command line per .blend file.
void BlenderBatchErstellen(plattform::Ui& ui);

// The batch file's text for the names in their order.
std::string BlenderBatchText(const std::vector<std::string>& namen);

}  // namespace tools

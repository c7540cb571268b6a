#pragma once
// The batch file that runs the outside tool ovlmake on every scenery XML file of "C:\Temp\" (the scenery
// template and the texture files left out). The program never starts ovlmake.
#include <string>
#include <string_view>
#include <vector>

namespace plattform {
class Ui;
}

namespace tools {

inline constexpr const char* OvlmakeBatchName = "_Automatic_ovlmake.bat";

// Whether a name of the working folder is a scenery XML file that ovlmake should build.
bool IstSzenerieFuerOvlmake(std::string_view name);
// The batch file's text for the names in their order.
std::string OvlmakeBatchText(const std::vector<std::string>& namen);
// Writes "C:\Temp\_Automatic_ovlmake.bat".
void OvlmakeBatchErstellen(plattform::Ui& ui);

}  // namespace tools

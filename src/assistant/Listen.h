#pragma once
// The fixed entries of the assistant's lists, the same in both languages.
#include <cstddef>
#include <string>
#include <vector>

namespace assistant {

const std::vector<std::string>& Icons();          // 119 ride icons, sorted without regard to case
const std::vector<std::string>& Wagentypen();     // 158 car types, sorted without regard to case
const std::vector<std::string>& Streckentypen();  // 75 track types in the order of the track type list
const std::vector<std::string>& Stationstypen();  // 19 station types
// The layout's (German) texts of the ten categories and the sixteen start modes.
const char* KategorieLayout(std::size_t i);
const char* StartartLayout(std::size_t i);

}  // namespace assistant

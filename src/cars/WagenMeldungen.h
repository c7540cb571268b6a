#pragma once
// The numbered messages of the car data file.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/Meldungen.h"

namespace cars {

// 936: a part-A or part-B model name holds a character other than A-Z, a-z, 0-9, '-', '.' (its text quotes
// the name in place of "<Name>"); 164: the car data file could not be written (nothing of the old file is lost).
std::span<const shell::Meldungstext> WagenMeldungen();

// Message 936 with the refused model name quoted.
std::string Meldung936Text(std::string_view modellname, std::int32_t spracheEnglisch);

}  // namespace cars

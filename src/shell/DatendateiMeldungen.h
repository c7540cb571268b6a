#pragma once
// The numbered messages of the data-file services: structure check and value collectors.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Ui.h"
#include "shell/Meldungen.h"

namespace shell {

std::span<const Meldungstext> DatendateiMeldungen();

// Message 935, with the refused name part quoted between its two parts.
std::string Meldung935Text(std::string_view namensteil, std::int32_t spracheEnglisch);

}  // namespace shell

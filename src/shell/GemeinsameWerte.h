#pragma once
// Values of the main record that several data-file kinds share: whichever of their files was read last
// supplies them to the writers and builders.
#include <cstdint>
#include <string>

namespace shell {

struct GemeinsameWerte {
  std::int32_t ReferenzPfadAnzahl = 0;  // track and car data
  std::int32_t DefaultRecolorNr1 = 0;   // track and flat-ride data
  std::int32_t DefaultRecolorNr2 = 0;
  std::int32_t DefaultRecolorNr3 = 0;
  std::string StuetzenTypGlobal;        // track and flat-ride data
  std::int32_t SIDSceneryType = 0;      // track data
};

}  // namespace shell

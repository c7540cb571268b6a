#pragma once
// Runs a test once with the scan the processor chooses and once with the scan of processors without AVX2, so
// that both paths of the line table and the head search are tested on any machine.
//
//   class MeinTest : public testhilfe::BeideScans {};
//   TEST_P(MeinTest, Etwas) { ... }
//   VELMONTARIS_BEIDE_SCANS(MeinTest);
#include <gtest/gtest.h>

#include <string>

#include "shell/Scanwahl.h"

namespace testhilfe {

class BeideScans : public ::testing::TestWithParam<shell::Scanwahl> {
 protected:
  void SetUp() override { shell::ScanwahlSetzen(GetParam()); }
  void TearDown() override { shell::ScanwahlSetzen(shell::Scanwahl::Automatisch); }
};

inline std::string ScanName(const ::testing::TestParamInfo<shell::Scanwahl>& info) {
  return info.param == shell::Scanwahl::Automatisch ? "Automatisch" : "OhneAvx2";
}

}  // namespace testhilfe

#define VELMONTARIS_BEIDE_SCANS(Testklasse)                                                                  \
  INSTANTIATE_TEST_SUITE_P(Scan, Testklasse,                                                                \
                           ::testing::Values(::shell::Scanwahl::Automatisch, ::shell::Scanwahl::OhneAvx2), \
                           ::testhilfe::ScanName)

#pragma once
// The fixture of the tools' OVL reading tests: a temp folder, a file written there and opened for the walk, and the
// header walk over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/OvlTestpaar.h"
#include "support/TempVerzeichnis.h"
#include "support/ToolsOvlPaar.h"
#include "tools/ToolsOvl.h"

namespace toolsovltest {

class ToolsOvlTest : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis tmp;

  // Writes the file and opens it for the walk.
  ovl::OvlLeseDatei Oeffnen(const std::string& bytes, const std::string& name = "x.common.ovl") {
    const std::filesystem::path pfad = testhilfe::DateiSchreibenBinaer(tmp.pfad() / name, bytes);
    ovl::OvlLeseDatei datei;
    EXPECT_TRUE(datei.Oeffnen(pfad.string()));
    return datei;
  }
  tools::OvlPruefung Walk(const testhilfe::ToolsOvlTestdatei& d, tools::OvlKopf& kopf,
                          const tools::OvlPruefungen& p = {}) {
    ovl::OvlLeseDatei datei = Oeffnen(d.Bytes());
    return tools::OvlHeaderWalk(datei, p, kopf);
  }
  tools::OvlPruefung Walk(const testhilfe::ToolsOvlTestdatei& d, const tools::OvlPruefungen& p = {}) {
    tools::OvlKopf kopf;
    return Walk(d, kopf, p);
  }
};

}  // namespace toolsovltest

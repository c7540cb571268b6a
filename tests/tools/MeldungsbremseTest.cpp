// The limiter of per-entry message boxes: one box per distinct key, the first few keys only, and one closing box
// that counts the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptedUi.h"
#include "tools/Meldungsbremse.h"

namespace {

TEST(Meldungsbremse, OneBoxPerKeyThenOneThatCountsTheRest) {
  struct Fall {
    std::vector<std::string> schluessel;
    std::vector<std::string> erwartet;
  };
  const std::vector<Fall> faelle = {
      {{}, {}},
      {{"a", "a", "a"}, {"a"}},
      {{"a", "b", "a", "c"}, {"a", "b", "c"}},
      {{"a", "b", "c", "d"}, {"a", "b", "c", "Info: 1 more message of this kind not shown."}},
      {{"a", "b", "c", "d", "e", "d", "f", "a"}, {"a", "b", "c", "Info: 3 more messages of this kind not shown."}},
  };
  for (const Fall& fall : faelle) {
    testhilfe::ScriptedUi ui;
    tools::Meldungsbremse bremse(ui, 3);
    for (const std::string& s : fall.schluessel) bremse.Melden(s, s);
    bremse.Abschliessen();
    EXPECT_EQ(ui.Nachrichten(), fall.erwartet) << fall.schluessel.size() << " keys";
  }
}

TEST(Meldungsbremse, ClosingStartsAnew) {
  testhilfe::ScriptedUi ui;
  tools::Meldungsbremse bremse(ui, 1);
  bremse.Melden("a", "a");
  bremse.Melden("b", "b");
  bremse.Abschliessen();
  bremse.Melden("a", "a again");
  bremse.Abschliessen();
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{"a", "Info: 1 more message of this kind not shown.",
                                                         "a again"}));
}

}  // namespace

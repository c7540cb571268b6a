// The limiter of per-entry message boxes: one box per distinct key, the first few keys of each kind only, one
// closing box per kind that counts the rest of that kind and names it, and the messages that must always be seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptedUi.h"
#include "tools/Meldungsbremse.h"

namespace {

// A message of kind A or B: the kind, then the text (its own key).
struct Meldung {
  std::string art;
  std::string text;
};
const std::string A = "Info: A '...'.", B = "Info: B '...'.";
Meldung Von(const std::string& art, const std::string& text) { return {art, text}; }

TEST(Meldungsbremse, FirstFewBoxesOfEachKindThenOneThatCountsTheRestOfThatKind) {
  struct Fall {
    const char* name;
    std::vector<Meldung> meldungen;
    std::vector<std::string> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"nothing", {}, {}},
      {"one key thrice", {Von(A, "a"), Von(A, "a"), Von(A, "a")}, {"a"}},
      {"keys seen before", {Von(A, "a"), Von(A, "b"), Von(A, "a"), Von(A, "c")}, {"a", "b", "c"}},
      {"one past the limit", {Von(A, "a"), Von(A, "b"), Von(A, "c"), Von(A, "d")},
       {"a", "b", "c", "Info: 1 more message of this kind not shown:\r\nInfo: A '...'."}},
      {"counted keys seen before count once",
       {Von(A, "a"), Von(A, "b"), Von(A, "c"), Von(A, "d"), Von(A, "e"), Von(A, "d"), Von(A, "f"), Von(A, "a")},
       {"a", "b", "c", "Info: 3 more messages of this kind not shown:\r\nInfo: A '...'."}},
      // A kind that comes after another has used up its boxes is still shown.
      {"a second kind after the first is cut",
       {Von(A, "a1"), Von(A, "a2"), Von(A, "a3"), Von(A, "a4"), Von(A, "a5"), Von(B, "b1")},
       {"a1", "a2", "a3", "b1", "Info: 2 more messages of this kind not shown:\r\nInfo: A '...'."}},
      // Each kind counts its own; the closing boxes come in the order the kinds first came.
      {"two kinds, each cut",
       {Von(B, "b1"), Von(A, "a1"), Von(B, "b2"), Von(A, "a2"), Von(B, "b3"), Von(A, "a3"), Von(B, "b4"), Von(A, "a4"),
        Von(A, "a5"), Von(B, "b4"), Von(A, "a6")},
       {"b1", "a1", "b2", "a2", "b3", "a3", "Info: 1 more message of this kind not shown:\r\nInfo: B '...'.",
        "Info: 3 more messages of this kind not shown:\r\nInfo: A '...'."}},
      // A key is one message, whatever kind it is given with later.
      {"a key of another kind seen before", {Von(A, "x"), Von(B, "x")}, {"x"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    testhilfe::ScriptedUi ui;
    tools::Meldungsbremse bremse(ui, 3);
    for (const Meldung& m : fall.meldungen) bremse.Melden(m.art, m.text);
    bremse.Abschliessen();
    EXPECT_EQ(ui.Nachrichten(), fall.erwartet);
  }
}

TEST(Meldungsbremse, AMessageAboutANamedEntryHasTheKindOfItsTextWithDotsForTheName) {
  testhilfe::ScriptedUi ui;
  tools::Meldungsbremse bremse(ui, 1);
  for (const char* name : {"x", "y", "x", "z"}) bremse.MeldenUeber("Info: Cannot open file '", name, "'.");
  bremse.MeldenUeber("Info: Cannot cut file '", "w", "'.");
  bremse.Abschliessen();
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{
                                  "Info: Cannot open file 'x'.", "Info: Cannot cut file 'w'.",
                                  "Info: 2 more messages of this kind not shown:\r\nInfo: Cannot open file '...'."}));
}

// A message that leaves part of the run undone is shown where it comes, however many boxes came before, and is
// neither limited nor counted.
TEST(Meldungsbremse, AMessageThatLeavesWorkUndoneIsAlwaysShown) {
  testhilfe::ScriptedUi ui;
  tools::Meldungsbremse bremse(ui, 1);
  bremse.Melden(A, "a1");
  bremse.Melden(A, "a2");
  bremse.Zeigen("Stopped.");
  bremse.Zeigen("Stopped.");
  bremse.Melden(A, "a3");
  bremse.Abschliessen();
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{
                                  "a1", "Stopped.", "Stopped.",
                                  "Info: 2 more messages of this kind not shown:\r\nInfo: A '...'."}));
}

TEST(Meldungsbremse, ClosingStartsAnew) {
  testhilfe::ScriptedUi ui;
  tools::Meldungsbremse bremse(ui, 1);
  bremse.Melden(A, "a");
  bremse.Melden(A, "b");
  bremse.Abschliessen();
  bremse.Melden(A, "a again");
  bremse.Melden(B, "b again");
  bremse.Abschliessen();
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{"a", "Info: 1 more message of this kind not shown:\r\nInfo: A '...'.",
                                      "a again", "b again"}));
}

}  // namespace

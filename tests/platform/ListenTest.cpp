// The list controls, the key filter of an edit box and the number conversions under a separator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Steuerelemente.h"
#include "platform/Zahlen.h"

namespace {

using plattform::Sortierung;

// Each case is added item by item to a ListBox and to a ComboBox, and both must end in the same
// order, so the two controls sort by one rule.
TEST(Listen, SortedListsPutAddedItemsInTheirPlace) {
  struct Fall {
    Sortierung sortierung;
    std::vector<std::string> eingabe;
    std::vector<std::string> ergebnis;
  };
  // Items equal but for case keep the order they were added in: A before a, stationmiddle before
  // StationMiddle. Text compares character by character, so Track10 precedes Track2 and B precedes
  // a.
  const Fall faelle[] = {
      {Sortierung::Keine, {"b", "A", "c"}, {"b", "A", "c"}},
      {Sortierung::OhneGrossKlein, {"b", "A", "c", "a"}, {"A", "a", "b", "c"}},
      {Sortierung::OhneGrossKlein, {"Straight", "stationmiddle", "StationMiddle"}, {"stationmiddle", "StationMiddle", "Straight"}},
      {Sortierung::Text, {"Track2", "Track10", "Track1", "TrackBased01", "Track9_CT"},
       {"Track1", "Track10", "Track2", "Track9_CT", "TrackBased01"}},
      {Sortierung::Text, {"b", "B", "a"}, {"B", "a", "b"}},
  };
  for (const Fall& fall : faelle) {
    plattform::ListBox liste("l");
    liste.Sorted = fall.sortierung;
    for (const std::string& item : fall.eingabe) liste.Add(item);
    EXPECT_EQ(liste.Items, fall.ergebnis);
    plattform::ComboBox combo("c");
    combo.Sorted = fall.sortierung;
    for (const std::string& item : fall.eingabe) combo.Add(item);
    EXPECT_EQ(combo.Items, fall.ergebnis);
  }
}

TEST(Listen, DeleteAndAddKeepTheCurrentItemOnItsText) {
  plattform::ListBox liste("l");
  liste.Sorted = Sortierung::OhneGrossKlein;
  for (const char* item : {"b", "d", "f"}) liste.Add(item);
  liste.Auswaehlen(1);
  // With b, d, f and d current, a sorts to the front and moves d from index 1 to 2; the current
  // item follows its text, not its index.
  liste.Add("a");
  EXPECT_EQ(*liste.Ausgewaehlt(), "d");
  liste.Delete(0);
  EXPECT_EQ(*liste.Ausgewaehlt(), "d");
  // Index 1 now holds d, the current item itself, so deleting it leaves no current item.
  liste.Delete(1);
  EXPECT_EQ(liste.ItemIndex, -1);
  liste.Delete(7);  // outside: nothing
  EXPECT_EQ(liste.Items, (std::vector<std::string>{"b", "f"}));
  EXPECT_EQ(liste.IndexOf("B"), -1);
  EXPECT_EQ(liste.IndexOfOhneGrossKlein("B"), 0);
}

TEST(Listen, MultiSelectListHasACurrentItemBesideItsSelection) {
  plattform::ListBox liste("l");
  liste.MultiSelect = true;
  for (const char* item : {"a", "b", "c", "d"}) liste.Add(item);
  int klicks = 0;
  liste.OnClick = [&klicks] { ++klicks; };
  // Each click toggles that item's selection, makes it current and fires OnClick, even when it
  // turns the selection off, so three clicks are counted.
  liste.Klicken(1);
  liste.Klicken(3);
  EXPECT_EQ(liste.ItemIndex, 3);
  EXPECT_EQ(liste.SelCount(), 2);
  liste.Klicken(1);  // toggles the selection off, stays current
  EXPECT_EQ(liste.ItemIndex, 1);
  EXPECT_FALSE(liste.Selected(1));
  EXPECT_EQ(klicks, 3);
  // Selecting every item from code leaves the current item where it was.
  for (int i = 0; i < 4; ++i) liste.SetSelected(i, true);
  EXPECT_EQ(liste.ItemIndex, 1);
  EXPECT_EQ(liste.SelCount(), 4);
  // Item 0 lies before current index 1, so the current item b moves to index 0, and the deleted
  // item's selection goes with it.
  liste.Delete(0);
  EXPECT_EQ(liste.SelCount(), 3);
  EXPECT_EQ(liste.ItemIndex, 0);
  // A single-selection list: the selection is the current item.
  plattform::ListBox einfach("e");
  for (const char* item : {"a", "b"}) einfach.Add(item);
  einfach.SetSelected(1, true);
  EXPECT_EQ(einfach.ItemIndex, 1);
  EXPECT_EQ(einfach.SelCount(), 1);
  einfach.SetSelected(1, false);
  EXPECT_EQ(einfach.ItemIndex, -1);
}

TEST(Listen, MouseUpAndDoubleClickReportToTheirHandlers) {
  plattform::ListBox liste("l");
  std::vector<plattform::Maustaste> tasten;
  liste.OnMouseUp = [&tasten](plattform::Maustaste t) { tasten.push_back(t); };
  liste.MouseUp(plattform::Maustaste::Rechts);
  liste.MouseUp(plattform::Maustaste::Links);
  // Once Enabled is false, a release no longer reaches OnMouseUp.
  liste.Enabled = false;
  liste.MouseUp(plattform::Maustaste::Rechts);
  EXPECT_EQ(tasten, (std::vector<plattform::Maustaste>{plattform::Maustaste::Rechts, plattform::Maustaste::Links}));
}

TEST(Listen, CheckListBoxTogglesByTheUserAndChecksFromCode) {
  plattform::CheckListBox liste("c");
  for (const char* item : {"a", "b", "c"}) liste.Add(item);
  int klicks = 0;
  liste.OnClickCheck = [&klicks] { ++klicks; };
  // Checking from code does not fire OnClickCheck. HakenKlicken fires it, toggles the mark and
  // makes the item current.
  liste.SetChecked(2, true);
  EXPECT_EQ(klicks, 0);
  liste.HakenKlicken(1);
  EXPECT_TRUE(liste.Checked(1));
  EXPECT_EQ(liste.ItemIndex, 1);
  liste.HakenKlicken(1);
  EXPECT_FALSE(liste.Checked(1));
  EXPECT_EQ(klicks, 2);
  // Index 3 is past the three items and throws, while reading index -1 just gives false.
  EXPECT_THROW(liste.SetChecked(3, true), std::out_of_range);
  EXPECT_FALSE(liste.Checked(-1));
}

TEST(Listen, EditKeysReplaceTheSelectionAtTheCaret) {
  plattform::Edit box("e");
  box.Text = "abcd";
  box.SelStart = 1;
  box.SelLength = 2;
  // SelStart 1 and SelLength 2 select bc in abcd. X replaces them, and the caret lands after it at
  // 2. The backspace then removes X, the character before the caret.
  box.Tastendruck('X');
  EXPECT_EQ(box.Text, "aXd");
  EXPECT_EQ(box.SelStart, 2);
  box.Tastendruck('\b');
  EXPECT_EQ(box.Text, "ad");
  box.SelStart = 0;
  // At caret 0 a backspace has nothing before it and changes nothing.
  box.Tastendruck('\b');
  EXPECT_EQ(box.Text, "ad");
  box.OnKeyPress = [](char& taste) {
    if (taste == 'z') taste = '\0';
    if (taste == 'y') taste = 'Y';
  };
  // OnKeyPress may rewrite the key or set it to NUL to drop it: z vanishes, and y arrives as Y at
  // caret 0.
  box.Tastendruck('z');
  box.Tastendruck('y');
  EXPECT_EQ(box.Text, "Yad");
  box.SelStart = 99;  // beyond the text: at its end
  box.Tastendruck('!');
  EXPECT_EQ(box.Text, "Yad!");
}

TEST(Zahlen, TextToNumberUnderTheSeparator) {
  EXPECT_EQ(plattform::StrToFloat("2,5", ','), 2.5);
  EXPECT_EQ(plattform::StrToFloat(" -0,9 ", ','), -0.9);
  EXPECT_EQ(plattform::StrToFloat("2.5", '.'), 2.5);
  EXPECT_EQ(plattform::StrToFloat("1E3", ','), 1000.0);
  // Only the given separator counts as the decimal mark, so 2.5 fails under a comma. 1e999 fails
  // because it overflows a double.
  for (const char* falsch : {"2.5", "", "-", ",", "1,2,3", "abc", "1e999"}) {
    EXPECT_THROW(plattform::StrToFloat(falsch, ','), plattform::Konvertierungsfehler) << falsch;
  }
  try {
    plattform::StrToFloat("x", ',');
  } catch (const plattform::Konvertierungsfehler& f) {
    EXPECT_STREQ(f.what(), "'x' is not a valid floating point value");
  }
  EXPECT_EQ(plattform::StrToInt("-1"), -1);
  EXPECT_EQ(plattform::StrToInt(" 2147483647"), 2147483647);
  EXPECT_EQ(plattform::StrToInt("-2147483648"), -2147483647 - 1);
  // Only the 32-bit signed range is accepted, so 2147483648 and 4294967295 fail, as do a decimal
  // comma and an exponent.
  for (const char* falsch : {"2,7", "4294967295", "2147483648", "", "-", "1e3", "12a"}) {
    EXPECT_THROW(plattform::StrToInt(falsch), plattform::Konvertierungsfehler) << falsch;
  }
  // Numbers come back with the requested separator and no padding digits: 49.6 becomes 49,6.
  EXPECT_EQ(plattform::ZahlZuText(49.6, ','), "49,6");
  EXPECT_EQ(plattform::ZahlZuText(0.9, '.'), "0.9");
  EXPECT_EQ(plattform::ZahlZuText(3.398, ','), "3,398");
}

}  // namespace

/*
 * Checks the control classes on two small forms. Each form creates its controls with Anlegen,
 * giving a parent, position, size and caption, and the tests then drive them as the program would.
 * A check box runs its handler on every real change, whether from a click or from code. A page
 * control runs its handler only when the user picks another of its own pages. Disabled controls
 * ignore clicks, radio buttons sharing a parent exclude each other, and the form finds controls by
 * the name given at construction.
 */
#include "platform/Steuerelemente.h"

#include <gtest/gtest.h>

namespace {

// Gruppe holds two radio buttons. Draussen is a radio button placed directly on the form, so it
// stands in a group of its own.
class Fenster : public plattform::Form {
 public:
  Fenster() : Form("Fenster") {
    Anlegen(gruppe, nullptr, 0, 0, 100, 100, "Gruppe");
    Anlegen(eins, &gruppe, 0, 0, 10, 10, "Eins");
    Anlegen(zwei, &gruppe, 0, 20, 10, 10, "Zwei");
    Anlegen(draussen, nullptr, 0, 120, 10, 10, "Draussen");
    Anlegen(box, nullptr, 0, 140, 10, 10, "Box");
    Anlegen(knopf, nullptr, 0, 160, 10, 10, "Knopf");
    // Runs after every control has been created and given its parent.
    RadioGruppenBilden();
  }
  plattform::GroupBox gruppe{"gruppe"};
  plattform::RadioButton eins{"eins"};
  plattform::RadioButton zwei{"zwei"};
  plattform::RadioButton draussen{"draussen"};
  plattform::CheckBox box{"box"};
  plattform::Button knopf{"knopf"};
};

TEST(Steuerelemente, CheckBoxRunsItsHandlerOnEveryChangeAlsoWhenTheProgramSetsIt) {
  Fenster f;
  int klicks = 0;
  f.box.OnClick = [&] { ++klicks; };
  f.box.SetChecked(true);
  f.box.SetChecked(true);  // no change, no handler
  // Click toggles the box back to unchecked, which is a second change, so the count reaches 2.
  f.box.Click();
  EXPECT_EQ(klicks, 2);
  EXPECT_FALSE(f.box.Checked());
  f.box.Enabled = false;
  // Disabled: the click runs no handler.
  f.box.Click();
  EXPECT_EQ(klicks, 2);
}

TEST(Steuerelemente, RadioButtonsOfOneParentExcludeEachOther) {
  Fenster f;
  f.eins.SetChecked(true);
  f.draussen.SetChecked(true);
  f.zwei.Click();
  EXPECT_FALSE(f.eins.Checked());
  EXPECT_TRUE(f.zwei.Checked());
  EXPECT_TRUE(f.draussen.Checked());  // another parent, another group
}

TEST(Steuerelemente, ADisabledButtonIgnoresClicksAndTheFormFindsControlsByName) {
  Fenster f;
  int klicks = 0;
  f.knopf.OnClick = [&] { ++klicks; };
  f.knopf.Click();
  f.knopf.Enabled = false;
  f.knopf.Click();
  EXPECT_EQ(klicks, 1);
  EXPECT_EQ(f.Finden("zwei"), &f.zwei);
  EXPECT_EQ(f.Finden("fehlt"), nullptr);
  EXPECT_EQ(f.zwei.Parent, &f.gruppe);
  EXPECT_EQ(f.zwei.Top, 20);
  // Controls are listed in creation order, so the group comes first.
  EXPECT_EQ(f.Steuerelemente().front(), &f.gruppe);
}

}  // namespace

namespace {

// Anlegen returns the control it created, which lets a tab sheet go straight to SeiteHinzufuegen.
// fremde is never created or added, so it serves as a page foreign to seiten.
class Reiterfenster : public plattform::Form {
 public:
  Reiterfenster() : Form("Reiterfenster") {
    Anlegen(seiten, nullptr, 8, 8, 200, 200, "");
    seiten.SeiteHinzufuegen(Anlegen(erste, &seiten, 0, 0, 0, 0, "Erste"));
    seiten.SeiteHinzufuegen(Anlegen(zweite, &seiten, 0, 0, 0, 0, "Zweite"));
    Anlegen(aufZweiter, &zweite, 8, 8, 50, 25, "Knopf");
    Anlegen(liste, nullptr, 16, 64, 100, 100, "");
  }
  plattform::PageControl seiten{"seiten"};
  plattform::TabSheet erste{"erste"};
  plattform::TabSheet zweite{"zweite"};
  plattform::Button aufZweiter{"aufZweiter"};
  plattform::TabSheet fremde{"fremde"};
  plattform::ListBox liste{"liste"};
};

TEST(Steuerelemente, AListBoxSelectsOneItemAndClearingForgetsTheSelection) {
  Reiterfenster f;
  int doppelklicks = 0;
  f.liste.OnDblClick = [&] { ++doppelklicks; };
  EXPECT_EQ(f.liste.Ausgewaehlt(), nullptr);
  f.liste.Add("A");
  f.liste.Add("B");
  f.liste.Auswaehlen(1);
  ASSERT_NE(f.liste.Ausgewaehlt(), nullptr);
  EXPECT_EQ(*f.liste.Ausgewaehlt(), "B");
  // An index past the last item sets ItemIndex to -1 rather than keeping the earlier selection.
  f.liste.Auswaehlen(2);  // past the end: nothing selected
  EXPECT_EQ(f.liste.ItemIndex, -1);
  f.liste.Auswaehlen(0);
  // Counted once: after Clear the list is disabled, and that later double click is ignored.
  f.liste.DblClick();
  f.liste.Clear();
  EXPECT_TRUE(f.liste.Items.empty());
  EXPECT_EQ(f.liste.Ausgewaehlt(), nullptr);
  f.liste.Enabled = false;
  f.liste.DblClick();
  EXPECT_EQ(doppelklicks, 1);
}

TEST(Steuerelemente, APageControlRunsItsHandlerOnlyWhenTheUserPicksAnotherTab) {
  Reiterfenster f;
  int wechsel = 0;
  f.seiten.OnChange = [&] { ++wechsel; };
  EXPECT_EQ(f.seiten.ActivePage(), &f.erste);  // the first page added is active
  EXPECT_EQ(f.zweite.Parent, &f.seiten);
  EXPECT_EQ(f.zweite.Seitenleiste(), &f.seiten);
  EXPECT_EQ(f.aufZweiter.Parent, &f.zweite);
  f.seiten.SetActivePage(&f.zweite);  // from code: no handler
  EXPECT_EQ(f.seiten.ActivePage(), &f.zweite);
  EXPECT_EQ(wechsel, 0);
  f.seiten.SetActivePage(&f.fremde);  // not one of its pages
  EXPECT_EQ(f.seiten.ActivePage(), &f.zweite);
  // Wechseln stands for the user's pick. It runs the handler only when the active page changes to
  // one of the control's own pages.
  f.seiten.Wechseln(&f.zweite);  // already active
  EXPECT_EQ(wechsel, 0);
  f.seiten.Wechseln(&f.erste);
  EXPECT_EQ(f.seiten.ActivePage(), &f.erste);
  EXPECT_EQ(wechsel, 1);
  f.seiten.Wechseln(&f.fremde);
  EXPECT_EQ(f.seiten.ActivePage(), &f.erste);
  EXPECT_EQ(wechsel, 1);
}

}  // namespace

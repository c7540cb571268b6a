#include "platform/Steuerelemente.h"

#include <gtest/gtest.h>

namespace {

class Fenster : public plattform::Form {
 public:
  Fenster() : Form("Fenster") {
    Anlegen(gruppe, nullptr, 0, 0, 100, 100, "Gruppe");
    Anlegen(eins, &gruppe, 0, 0, 10, 10, "Eins");
    Anlegen(zwei, &gruppe, 0, 20, 10, 10, "Zwei");
    Anlegen(draussen, nullptr, 0, 120, 10, 10, "Draussen");
    Anlegen(box, nullptr, 0, 140, 10, 10, "Box");
    Anlegen(knopf, nullptr, 0, 160, 10, 10, "Knopf");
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
  f.box.Click();
  EXPECT_EQ(klicks, 2);
  EXPECT_FALSE(f.box.Checked());
  f.box.Enabled = false;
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
  EXPECT_EQ(f.Steuerelemente().front(), &f.gruppe);
}

}  // namespace

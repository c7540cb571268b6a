// The window's handlers of the track-type menu, the section paste and the list editing: each hands its event
// to the list logic (Abschnittswahl), which works on the window's own list boxes.
#include <cstddef>
#include <vector>

#include "assistant/GUIfuerBahnen.h"

namespace assistant {

namespace {

// Runs a check rule on the checked states of a check list and writes them back.
template <class Regel>
void HakenAnwenden(plattform::CheckListBox& liste, Regel regel) {
  // Copies the checked states into a plain vector, one slot per item, so the rule works only on
  // booleans and never on the control.
  std::vector<bool> haken(liste.Items.size());
  for (std::size_t i = 0; i < haken.size(); ++i) haken[i] = liste.Checked(static_cast<int>(i));
  // The rule may change any slot, not only the current item.
  regel(haken);
  // Writes every state back, including the ones the rule left unchanged.
  for (std::size_t i = 0; i < haken.size(); ++i) liste.SetChecked(static_cast<int>(i), haken[i]);
}

// Only the right button gives true; left, middle and any other button give false.
bool Rechts(plattform::Maustaste taste) { return taste == plattform::Maustaste::Rechts; }

}  // namespace

// Shows the menu at the mouse cursor's current position, taken from the main window's interface,
// not at the button.
void TForm4::Button1Click() { form1_.ui().PopupZeigen(PopupMenu1, form1_.ui().Mauszeiger()); }

// Passes the block bounds through unchanged; choosing and clamping the block is left to the list
// logic.
void TForm4::SelectTrackSection(int first, int end) { abschnittswahl_.SelectTrackSection(first, end); }

// Hands over the window's working clipboard-text field, so the list logic works with the text this
// window holds.
void TForm4::btnInsertTrackSectionsClick() { abschnittswahl_.btnInsertTrackSectionsClick(Zwischenablagetext); }

void TForm4::AddSections() { abschnittswahl_.AddSections(Zwischenablagetext); }

void TForm4::txtWagentypenDblClick() { abschnittswahl_.txtWagentypenDblClick(); }
void TForm4::lstSelWagenDblClick() { abschnittswahl_.lstSelWagenDblClick(); }
// Reduces the released button to a right-button flag before the list logic sees it.
void TForm4::lstSelWagenMouseUp(plattform::Maustaste taste) { abschnittswahl_.lstSelWagenMouseUp(Rechts(taste)); }
void TForm4::txtStreckensektionenDblClick() { abschnittswahl_.txtStreckensektionenDblClick(); }
void TForm4::lstSelSektionenDblClick() { abschnittswahl_.lstSelSektionenDblClick(); }
void TForm4::lstSelSektionenMouseUp(plattform::Maustaste taste) {
  abschnittswahl_.lstSelSektionenMouseUp(Rechts(taste));
}
void TForm4::lstSelSektionenClick() { abschnittswahl_.lstSelSektionenClick(); }
void TForm4::lstStreckensektionskostenClick() { abschnittswahl_.lstStreckensektionskostenClick(); }
void TForm4::lstStreckensektionskostenDblClick() { abschnittswahl_.lstStreckensektionskostenDblClick(); }
void TForm4::lstZusatzTrackListeDblClick() { abschnittswahl_.lstZusatzTrackListeDblClick(); }
void TForm4::SelZusatzTrackListeDblClick() { abschnittswahl_.SelZusatzTrackListeDblClick(); }
void TForm4::SelZusatzTrackListeMouseUp(plattform::Maustaste taste) {
  abschnittswahl_.SelZusatzTrackListeMouseUp(Rechts(taste));
}

// Reads the current item before the rule runs, since the rule receives only the check states and
// this index.
void TForm4::lstPreStartClickCheck() {
  const int aktuell = lstPreStart.ItemIndex;
  // The index is captured by value in the lambda, and the static rule of Abschnittswahl works on
  // the copied states alone.
  HakenAnwenden(lstPreStart, [aktuell](std::vector<bool>& haken) { Abschnittswahl::lstPreStartClickCheck(haken, aktuell); });
}
void TForm4::lstPreStartMouseUp(plattform::Maustaste taste) {
  // The same copy, rule and write-back cycle, driven by whether the right button was released.
  HakenAnwenden(lstPreStart, [taste](std::vector<bool>& haken) { Abschnittswahl::lstPreStartMouseUp(haken, Rechts(taste)); });
}
void TForm4::lstBahnStartArtMouseUp(plattform::Maustaste taste) {
  // Applies the start-mode rule to lstBahnStartArt's checks through the same copy and write-back
  // cycle.
  HakenAnwenden(lstBahnStartArt,
                [taste](std::vector<bool>& haken) { Abschnittswahl::lstBahnStartArtMouseUp(haken, Rechts(taste)); });
}

}  // namespace assistant

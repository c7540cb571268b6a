/*
 * Implements the behaviour of form controls: edit keystrokes, list and combo items kept in sort
 * order, list selection, check marks, radio groups, tab pages, menus and name look-up on a form. A
 * ListBox keeps per-item selection flags in auswahl_ next to Items, and Add and Delete shift those
 * flags and ItemIndex so that they stay with their items. RadioButton::SetChecked clears only the
 * buttons in its Gruppe, which Form::RadioGruppenBilden fills, so that call must come after the
 * radio buttons are on the form.
 */
#include "platform/Steuerelemente.h"

#include <algorithm>
#include <stdexcept>

namespace plattform {

namespace {
// Lowers ASCII letters only; bytes above 127 stay unchanged, so accented letters differ from their
// other case.
char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The position where a sorted list puts a new item: after every item that does not sort after it.
template <class Liste>
std::size_t SortierPlatz(const Liste& items, Sortierung sortierung, const std::string& item) {
  // An unsorted list always appends.
  if (sortierung == Sortierung::Keine) return items.size();
  // upper_bound needs Items already sorted under the same order; it places the new item after
  // equal ones. Example, case-insensitive: adding "b" to ["a","B","c"] gives position 2.
  const auto platz = std::upper_bound(items.begin(), items.end(), item, [sortierung](const std::string& a, const std::string& b) {
    return ItemVergleich(sortierung, a, b) < 0;
  });
  return static_cast<std::size_t>(platz - items.begin());
}
}  // namespace

// Returns only -1, 0 or 1. Case-insensitive, "ab" vs "AB" is 0 and "ab" vs "abc" is -1, because a
// prefix sorts first. Every other Sortierung value compares the bytes exactly.
int ItemVergleich(Sortierung sortierung, const std::string& a, const std::string& b) {
  if (sortierung == Sortierung::OhneGrossKlein) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const auto x = static_cast<unsigned char>(Klein(a[i]));
      const auto y = static_cast<unsigned char>(Klein(b[i]));
      if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  }
  const int v = a.compare(b);
  return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

bool GleichOhneGrossKlein(const std::string& a, const std::string& b) {
  return ItemVergleich(Sortierung::OhneGrossKlein, a, b) == 0;
}

void Edit::Tastendruck(char taste) {
  if (!Enabled) return;
  if (OnKeyPress) OnKeyPress(taste);
  // A '\0' key reaches only the OnKeyPress handler.
  if (taste == '\0') return;
  const int laenge = static_cast<int>(Text.size());
  // Clamps the selection into the text. Example: Text "abc", SelStart 5, SelLength 2 gives anfang
  // 3, auswahl 0.
  const int anfang = std::clamp(SelStart, 0, laenge);
  const int auswahl = std::clamp(SelLength, 0, laenge - anfang);
  std::string neu = Text;
  int caret = anfang;
  if (taste == '\b') {
    // Backspace removes the selection, else the character before the caret. At the start with no
    // selection the text stays, but the selection length is still reset.
    if (auswahl > 0) {
      neu.erase(static_cast<std::size_t>(anfang), static_cast<std::size_t>(auswahl));
    } else if (anfang > 0) {
      neu.erase(static_cast<std::size_t>(anfang - 1), 1);
      caret = anfang - 1;
    }
  } else if (static_cast<unsigned char>(taste) >= 32) {
    // A printable key replaces the selection with one character. Example: "hello", SelStart 1,
    // SelLength 3, key 'a' gives "hao" with the caret at 2.
    neu.replace(static_cast<std::size_t>(anfang), static_cast<std::size_t>(auswahl), 1, taste);
    caret = anfang + 1;
  } else {
    // Other control characters leave the text and the selection untouched.
    return;
  }
  SelStart = caret;
  SelLength = 0;
  SetText(std::move(neu));
}

int ListBox::Add(std::string item) {
  const std::size_t platz = SortierPlatz(Items, Sorted, item);
  Items.insert(Items.begin() + static_cast<std::ptrdiff_t>(platz), std::move(item));
  // auswahl_ may be shorter than Items, since it only grows in SetSelected; a flag is inserted
  // only when the vector reaches the new position. Missing flags read as unselected.
  if (auswahl_.size() >= platz) auswahl_.insert(auswahl_.begin() + static_cast<std::ptrdiff_t>(platz), false);
  // ItemIndex keeps pointing at the same item; -1 stays -1.
  if (ItemIndex >= static_cast<int>(platz)) ++ItemIndex;
  return static_cast<int>(platz);
}

void ListBox::Delete(int index) {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  Items.erase(Items.begin() + index);
  if (index < static_cast<int>(auswahl_.size())) auswahl_.erase(auswahl_.begin() + index);
  // Deleting the current item leaves nothing current.
  if (ItemIndex == index) {
    ItemIndex = -1;
  } else if (ItemIndex > index) {
    --ItemIndex;
  }
}

int ListBox::IndexOf(const std::string& text) const {
  for (std::size_t i = 0; i < Items.size(); ++i) {
    if (Items[i] == text) return static_cast<int>(i);
  }
  return -1;
}

int ListBox::IndexOfOhneGrossKlein(const std::string& text) const {
  for (std::size_t i = 0; i < Items.size(); ++i) {
    if (GleichOhneGrossKlein(Items[i], text)) return static_cast<int>(i);
  }
  return -1;
}

bool ListBox::Selected(int index) const {
  if (index < 0 || index >= static_cast<int>(Items.size())) return false;
  // Without MultiSelect the only selected item is ItemIndex.
  if (!MultiSelect) return index == ItemIndex;
  return index < static_cast<int>(auswahl_.size()) && auswahl_[static_cast<std::size_t>(index)];
}

void ListBox::SetSelected(int index, bool wert) {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  if (!MultiSelect) {
    if (wert) {
      ItemIndex = index;
    } else if (ItemIndex == index) {
      ItemIndex = -1;
    }
    return;
  }
  // Grows the flags to cover every item before one is written.
  if (auswahl_.size() < Items.size()) auswahl_.resize(Items.size(), false);
  auswahl_[static_cast<std::size_t>(index)] = wert;
}

int ListBox::SelCount() const {
  int n = 0;
  for (int i = 0; i < static_cast<int>(Items.size()); ++i) n += Selected(i) ? 1 : 0;
  return n;
}

void ListBox::Klicken(int index) {
  if (!Enabled || index < 0 || index >= static_cast<int>(Items.size())) return;
  ItemIndex = index;
  // With MultiSelect a click moves ItemIndex and toggles that item's flag.
  if (MultiSelect) SetSelected(index, !Selected(index));
  if (OnClick) OnClick();
}

void CheckListBox::SetChecked(int index, bool wert) {
  if (index < 0 || index >= static_cast<int>(Items.size())) {
    // The message carries the index, e.g. "List index out of bounds (7)".
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  }
  checked_[static_cast<std::size_t>(index)] = wert;
}

void CheckListBox::HakenKlicken(int index) {
  if (!Enabled || index < 0 || index >= static_cast<int>(Items.size())) return;
  checked_[static_cast<std::size_t>(index)] = !checked_[static_cast<std::size_t>(index)];
  ItemIndex = index;
  if (OnClickCheck) OnClickCheck();
}

int ComboBox::Add(std::string item) {
  const std::size_t platz = SortierPlatz(Items, Sorted, item);
  Items.insert(Items.begin() + static_cast<std::ptrdiff_t>(platz), std::move(item));
  if (ItemIndex >= static_cast<int>(platz)) ++ItemIndex;
  return static_cast<int>(platz);
}

int ComboBox::IndexOfOhneGrossKlein(const std::string& text) const {
  for (std::size_t i = 0; i < Items.size(); ++i) {
    if (GleichOhneGrossKlein(Items[i], text)) return static_cast<int>(i);
  }
  return -1;
}

void RadioButton::SetChecked(bool wert) {
  // Unchecking checks no other button. Checking clears the siblings' flags directly, without going
  // through their SetChecked.
  if (wert == checked_) return;
  checked_ = wert;
  if (wert) {
    for (RadioButton* anderer : Gruppe) anderer->checked_ = false;
  }
}

PageControl* TabSheet::Seitenleiste() const {
  // nullptr when the sheet is not on a PageControl.
  return Parent != nullptr && Parent->art() == Art::PageControl ? static_cast<PageControl*>(Parent) : nullptr;
}

void PageControl::SeiteHinzufuegen(TabSheet& seite) {
  seite.Parent = this;
  seiten_.push_back(&seite);
  // The first page added becomes the active one.
  if (aktiv_ == nullptr) aktiv_ = &seite;
}

void PageControl::SetActivePage(TabSheet* seite) {
  for (TabSheet* s : seiten_) {
    // A page that is not one of this control's pages, or nullptr, leaves the active page
    // unchanged.
    if (s == seite) aktiv_ = seite;
  }
}

void PageControl::Wechseln(TabSheet* seite) {
  if (!Enabled || seite == aktiv_) return;
  TabSheet* vorher = aktiv_;
  SetActivePage(seite);
  // OnChange fires only when the active page actually changed.
  if (aktiv_ != vorher && OnChange) OnChange();
}

MenuItem& MenuItem::Add(std::string name, std::string caption) {
  items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption)));
  return *items_.back();
}

// Searches depth-first, the item itself first and then its children in the order they were added.
MenuItem* MenuItem::Finden(const std::string& name) {
  if (name_ == name) return this;
  for (const std::unique_ptr<MenuItem>& item : items_) {
    if (MenuItem* gefunden = item->Finden(name)) return gefunden;
  }
  return nullptr;
}

Steuerelement* Form::Finden(const std::string& name) const {
  for (Steuerelement* element : steuerelemente_) {
    if (element->Name() == name) return element;
  }
  return nullptr;
}

void Form::RadioGruppenBilden() {
  std::vector<RadioButton*> radios;
  for (Steuerelement* element : steuerelemente_) {
    if (element->art() == Art::RadioButton) radios.push_back(static_cast<RadioButton*>(element));
  }
  // Each radio's group is rebuilt from scratch: every other radio with the same Parent. Calling
  // this again replaces the groups.
  for (RadioButton* radio : radios) {
    radio->Gruppe.clear();
    for (RadioButton* anderer : radios) {
      if (anderer != radio && anderer->Parent == radio->Parent) radio->Gruppe.push_back(anderer);
    }
  }
}

}  // namespace plattform

#pragma once
// The form library's controls as plain objects. A window is a Form holding its controls as members; the Qt
// front end walks Form::Steuerelemente() and draws each one at its position. Behaviour lives in the handlers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plattform {

enum class Art {
  Button, Label, CheckBox, RadioButton, Edit, GroupBox, ListBox, PageControl, TabSheet,
  LabeledEdit, CheckListBox, ComboBox, Memo, ToolBar, ToolButton
};

// The mouse button of a mouse-up event.
enum class Maustaste { Links, Rechts, Mitte };

// How a list keeps its items: in the order added, alphabetically without regard to letter case, or by the
// plain byte order of the texts ("Track1" < "Track10" < "Track2").
enum class Sortierung { Keine, OhneGrossKlein, Text };

// Compares two item texts under a sort order: <0, 0, >0 (Keine compares as Text).
int ItemVergleich(Sortierung sortierung, const std::string& a, const std::string& b);
// Equal when letter case (A-Z, a-z) is ignored.
bool GleichOhneGrossKlein(const std::string& a, const std::string& b);

class Steuerelement {
 public:
  Steuerelement(Art art, std::string name) : art_(art), name_(std::move(name)) {}
  virtual ~Steuerelement() = default;
  Steuerelement(const Steuerelement&) = delete;
  Steuerelement& operator=(const Steuerelement&) = delete;

  Art art() const { return art_; }
  const std::string& Name() const { return name_; }

  std::string Caption;          // Windows-1252
  bool Enabled = true;
  bool Visible = true;
  int Left = 0, Top = 0, Width = 75, Height = 25;  // relative to the parent's client area
  Steuerelement* Parent = nullptr;                  // a group box or tab sheet, or nullptr for the form itself
  std::string FontName;                             // empty: the form's font
  // Whether Tab stops at the control; without it the control takes the focus only from a click. A kind that
  // takes no focus at all (labels, group boxes, tool buttons) ignores it.
  bool TabStop = true;

  std::function<void()> OnClick;

  void SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
  }
  // What a click does: the handler runs when the control is enabled.
  virtual void Click() {
    if (Enabled && OnClick) OnClick();
  }

 private:
  Art art_;
  std::string name_;
};

// A push button. Under the keyboard, Return presses the button that has the focus, and elsewhere in the window the
// one marked Default; Escape presses the one marked Cancel. A window without such a mark ignores the key.
class Button : public Steuerelement {
 public:
  explicit Button(std::string name) : Steuerelement(Art::Button, std::move(name)) {}
  bool Default = false;
  bool Cancel = false;
};

class Label : public Steuerelement {
 public:
  explicit Label(std::string name) : Steuerelement(Art::Label, std::move(name)) {}
  bool WordWrap = false;
  bool Fett = false;        // bold
  std::uint32_t Farbe = 0;  // text colour 0xRRGGBB (black)
};

class GroupBox : public Steuerelement {
 public:
  explicit GroupBox(std::string name) : Steuerelement(Art::GroupBox, std::move(name)) {}
  bool Fett = false;  // a bold caption; the controls inside keep the regular font
};

// A check box runs its click handler whenever its state changes, also when the program sets it.
class CheckBox : public Steuerelement {
 public:
  explicit CheckBox(std::string name) : Steuerelement(Art::CheckBox, std::move(name)) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool wert) {
    if (wert == checked_) return;
    checked_ = wert;
    if (OnClick) OnClick();
  }
  void Click() override {
    if (Enabled) SetChecked(!checked_);
  }

 private:
  bool checked_ = false;
};

// Radio buttons with the same parent form a group: checking one clears the others (set by the form through
// Gruppe). A click on an unchecked one checks it and runs the handler.
class RadioButton : public Steuerelement {
 public:
  explicit RadioButton(std::string name) : Steuerelement(Art::RadioButton, std::move(name)) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool wert);
  void Click() override {
    if (Enabled) {
      SetChecked(true);
      if (OnClick) OnClick();
    }
  }
  std::vector<RadioButton*> Gruppe;  // the other buttons of its group

 private:
  bool checked_ = false;
};

class Edit : public Steuerelement {
 public:
  explicit Edit(std::string name) : Steuerelement(Art::Edit, std::move(name)) {}
  std::string Text;
  std::function<void()> OnChange;
  void SetText(std::string neu) {
    if (neu == Text) return;
    Text = std::move(neu);
    if (OnChange) OnChange();
  }

  // Caret and selection, in characters from the start of the text.
  int SelStart = 0;
  int SelLength = 0;
  // The key filter: runs for every typed character before it reaches the text and may replace it; the null
  // character drops the key.
  std::function<void(char&)> OnKeyPress;
  // A character typed by the user: the filter runs, then the character replaces the selection at the caret
  // (backspace removes the selection or the character before the caret; other control characters change
  // nothing).
  void Tastendruck(char taste);

 protected:
  Edit(Art art, std::string name) : Steuerelement(art, std::move(name)) {}
};

// An edit box with its label above it; Caption is the label's text.
class LabeledEdit : public Edit {
 public:
  explicit LabeledEdit(std::string name) : Edit(Art::LabeledEdit, std::move(name)) {}
};

// A list box. ItemIndex is the selected item (0-based), -1 when none is; in a list that allows several selected
// items (MultiSelect) it is the current item, besides the selection. The program fills Items (a sorted list
// puts an added item at its place); the user selects with Auswaehlen or Klicken and double-clicks with DblClick.
class ListBox : public Steuerelement {
 public:
  explicit ListBox(std::string name) : Steuerelement(Art::ListBox, std::move(name)) {}
  std::vector<std::string> Items;  // Windows-1252
  int ItemIndex = -1;
  Sortierung Sorted = Sortierung::Keine;
  bool MultiSelect = false;
  std::function<void()> OnDblClick;
  std::function<void(Maustaste)> OnMouseUp;

  // Removes every item; nothing is selected afterwards.
  void Clear() {
    Items.clear();
    ItemIndex = -1;
    auswahl_.clear();
  }
  // Appends the item, or in a sorted list inserts it after the items that do not sort after it. Gives its
  // position.
  int Add(std::string item);
  // Removes item `index` (an index outside the items does nothing); a later current item moves up with it.
  void Delete(int index);
  // The first item equal to `text` (exactly, or without regard to letter case), -1 when none is.
  int IndexOf(const std::string& text) const;
  int IndexOfOhneGrossKlein(const std::string& text) const;
  // Selects item `index` and makes it the current item; an index outside the items selects nothing (in a
  // MultiSelect list the other selected items stay selected).
  void Auswaehlen(int index) {
    ItemIndex = index >= 0 && index < static_cast<int>(Items.size()) ? index : -1;
    if (MultiSelect && ItemIndex >= 0) SetSelected(ItemIndex, true);
  }
  // The selection of one item. In a single-selection list only the current item is selected; selecting one
  // makes it current there, deselecting it leaves none.
  bool Selected(int index) const;
  void SetSelected(int index, bool wert);
  int SelCount() const;
  // The user clicked item `index`: it becomes current (in a MultiSelect list its selection toggles), then
  // the click handler runs.
  void Klicken(int index);
  void MouseUp(Maustaste taste) {
    if (Enabled && OnMouseUp) OnMouseUp(taste);
  }
  // The selected item's text, nullptr when none is selected.
  const std::string* Ausgewaehlt() const {
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(Items.size())) return nullptr;
    return &Items[static_cast<std::size_t>(ItemIndex)];
  }
  // A double click runs the handler when the control is enabled (with or without a selection, as the form
  // library does: the handler looks at ItemIndex itself).
  void DblClick() {
    if (Enabled && OnDblClick) OnDblClick();
  }

 private:
  std::vector<bool> auswahl_;  // MultiSelect only; shorter than Items where the rest is unselected
};

// A check-list box: items with a check box each and a current item. The program checks without events; the
// user's toggle (HakenKlicken) makes the item current and runs OnClickCheck.
class CheckListBox : public Steuerelement {
 public:
  explicit CheckListBox(std::string name) : Steuerelement(Art::CheckListBox, std::move(name)) {}
  std::vector<std::string> Items;
  int ItemIndex = -1;
  std::function<void()> OnClickCheck;
  std::function<void(Maustaste)> OnMouseUp;

  void Add(std::string item) {
    Items.push_back(std::move(item));
    checked_.push_back(false);
  }
  void Clear() {
    Items.clear();
    checked_.clear();
    ItemIndex = -1;
  }
  bool Checked(int index) const {
    return index >= 0 && index < static_cast<int>(checked_.size()) && checked_[static_cast<std::size_t>(index)];
  }
  // Throws std::out_of_range for an index outside the items, as the form library's list raises an index
  // failure.
  void SetChecked(int index, bool wert);
  void HakenKlicken(int index);
  void MouseUp(Maustaste taste) {
    if (Enabled && OnMouseUp) OnMouseUp(taste);
  }

 private:
  std::vector<bool> checked_;
};

// A drop-down list without free text. Setting ItemIndex from code runs no handler; the user's choice
// (Waehlen) runs OnChange.
class ComboBox : public Steuerelement {
 public:
  explicit ComboBox(std::string name) : Steuerelement(Art::ComboBox, std::move(name)) {}
  std::vector<std::string> Items;
  int ItemIndex = -1;
  Sortierung Sorted = Sortierung::Keine;
  std::function<void()> OnChange;

  int Add(std::string item);
  void Clear() {
    Items.clear();
    ItemIndex = -1;
  }
  int IndexOfOhneGrossKlein(const std::string& text) const;
  void Auswaehlen(int index) { ItemIndex = index >= 0 && index < static_cast<int>(Items.size()) ? index : -1; }
  const std::string* Ausgewaehlt() const {
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(Items.size())) return nullptr;
    return &Items[static_cast<std::size_t>(ItemIndex)];
  }
  void Waehlen(int index) {
    if (!Enabled) return;
    Auswaehlen(index);
    if (OnChange) OnChange();
  }
};

// A multi-line text box; its lines are Windows-1252 texts.
class Memo : public Steuerelement {
 public:
  explicit Memo(std::string name) : Steuerelement(Art::Memo, std::move(name)) {}
  std::vector<std::string> Lines;
  bool ReadOnly = false;
};

// An image of an image list: Breite x Hoehe pixels, row by row from the top, each 0xAARRGGBB.
struct Bild {
  int Breite = 0;
  int Hoehe = 0;
  std::vector<std::uint32_t> Pixel;
};

// A list of images of one size, which tool bars show by index.
struct ImageList {
  int Width = 24;
  int Height = 24;
  std::vector<Bild> Bilder;
};

// A tool bar: its tool buttons are the controls whose Parent it is, left to right in the order registered.
// With ShowCaptions each button shows its caption under its image.
class ToolBar : public Steuerelement {
 public:
  explicit ToolBar(std::string name) : Steuerelement(Art::ToolBar, std::move(name)) {}
  const ImageList* Images = nullptr;
  bool ShowCaptions = true;
  bool Flat = true;
  int ButtonHeight = 46;
};

// A button of a tool bar, or a separator (Trenner) of Width pixels that does nothing.
class ToolButton : public Steuerelement {
 public:
  explicit ToolButton(std::string name) : Steuerelement(Art::ToolButton, std::move(name)) {}
  int ImageIndex = -1;
  bool Trenner = false;
  void Click() override {
    if (!Trenner) Steuerelement::Click();
  }
};

class PageControl;

// One page of a page control; its Caption is the tab's text. Controls whose Parent is a tab sheet lie on it.
class TabSheet : public Steuerelement {
 public:
  explicit TabSheet(std::string name) : Steuerelement(Art::TabSheet, std::move(name)) {}
  PageControl* Seitenleiste() const;
};

// A page control with its tab sheets in tab order. Setting the active page from code runs no handler; a tab
// the user picks (Wechseln) makes its page active and then runs OnChange.
class PageControl : public Steuerelement {
 public:
  explicit PageControl(std::string name) : Steuerelement(Art::PageControl, std::move(name)) {}
  std::function<void()> OnChange;
  bool MultiLine = false;  // tabs wrap into several rows instead of scrolling

  // Adds a tab sheet as the last page (and makes it the page control's child); the first page added is active.
  void SeiteHinzufuegen(TabSheet& seite);
  const std::vector<TabSheet*>& Seiten() const { return seiten_; }
  TabSheet* ActivePage() const { return aktiv_; }
  // From code: no handler runs. A sheet that is not a page of this control is ignored.
  void SetActivePage(TabSheet* seite);
  // By the user: a different page becomes active and the handler runs; picking the active page does nothing.
  void Wechseln(TabSheet* seite);

 private:
  std::vector<TabSheet*> seiten_;
  TabSheet* aktiv_ = nullptr;
};

// An item of a menu: its component name, its caption and the items of its submenu. A click runs the handler of
// an enabled item; an item without a handler (a submenu, an item left without action) does nothing.
class MenuItem {
 public:
  explicit MenuItem(std::string name = {}, std::string caption = {})
      : Caption(std::move(caption)), name_(std::move(name)) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  std::string Caption;  // Windows-1252; the same in both languages unless a window sets it
  bool Enabled = true;
  bool Visible = true;
  std::function<void()> OnClick;

  // Appends an item to this item's submenu; the item stays at its address while the menu lives.
  MenuItem& Add(std::string name, std::string caption);
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // This item or the first one below it with the component name `name`, nullptr when none is.
  MenuItem* Finden(const std::string& name);
  void Click() {
    if (Enabled && OnClick) OnClick();
  }

 private:
  std::string name_;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

// Where a popup menu lies against the point it opens at: its top left corner there, its top edge centred on
// it, or its top right corner there.
enum class PopupAusrichtung { Links, Mitte, Rechts };

// A popup menu: never drawn with the window; Ui::PopupZeigen shows it at a point of the screen, and the item the
// user chooses is clicked.
class PopupMenu {
 public:
  explicit PopupMenu(std::string name) : Items(name) {}
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;

  const std::string& Name() const { return Items.Name(); }
  PopupAusrichtung Alignment = PopupAusrichtung::Links;
  MenuItem Items;  // the top items are its submenu
};

class Form {
 public:
  explicit Form(std::string name) : name_(std::move(name)) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  std::string Caption;
  int ClientWidth = 300, ClientHeight = 200;
  std::string FontName = "Arial Narrow";

  // Set by a handler to end a modal display.
  int ModalResult = 0;
  // Runs when the form is shown modally and when it closes (FormShow/FormClose of the form library).
  virtual void BeimAnzeigen() {}
  virtual void BeimSchliessen() {}

  // The controls in the order of the form's field list; parents come before their children.
  const std::vector<Steuerelement*>& Steuerelemente() const { return steuerelemente_; }
  Steuerelement* Finden(const std::string& name) const;

 protected:
  template <class T>
  T& Registrieren(T& element) {
    steuerelemente_.push_back(&element);
    return element;
  }
  // Places a control in its parent (nullptr: the form) with its design caption and registers it.
  template <class T>
  T& Anlegen(T& element, Steuerelement* parent, int left, int top, int width, int height, const char* caption) {
    element.Parent = parent;
    element.SetBounds(left, top, width, height);
    element.Caption = caption;
    return Registrieren(element);
  }
  // Groups every radio button by parent; call after all controls are registered.
  void RadioGruppenBilden();

 private:
  std::string name_;
  std::vector<Steuerelement*> steuerelemente_;
};

}  // namespace plattform

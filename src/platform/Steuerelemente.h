#pragma once
// The form library's controls as plain objects. A window is a Form holding its controls as members; the Qt
// front end walks Form::Steuerelemente() and draws each one at its position. Behaviour lives in the handlers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plattform {

enum class Art { Button, Label, CheckBox, RadioButton, Edit, GroupBox, ListBox, PageControl, TabSheet };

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

class Button : public Steuerelement {
 public:
  explicit Button(std::string name) : Steuerelement(Art::Button, std::move(name)) {}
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
};

// A single-selection, unsorted list box. ItemIndex is the selected item (0-based), -1 when none is. The program
// fills Items; the user selects with Auswaehlen and double-clicks with DblClick.
class ListBox : public Steuerelement {
 public:
  explicit ListBox(std::string name) : Steuerelement(Art::ListBox, std::move(name)) {}
  std::vector<std::string> Items;  // Windows-1252
  int ItemIndex = -1;
  std::function<void()> OnDblClick;

  // Removes every item; nothing is selected afterwards.
  void Clear() {
    Items.clear();
    ItemIndex = -1;
  }
  void Add(std::string item) { Items.push_back(std::move(item)); }
  // Selects item `index`; an index outside the items selects nothing.
  void Auswaehlen(int index) { ItemIndex = index >= 0 && index < static_cast<int>(Items.size()) ? index : -1; }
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

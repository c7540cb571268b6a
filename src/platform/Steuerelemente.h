#pragma once
// The form library's controls as plain objects. A window is a Form holding its controls as members; the Qt
// front end walks Form::Steuerelemente() and draws each one at its position. Behaviour lives in the handlers.
#include <functional>
#include <string>
#include <vector>

namespace plattform {

enum class Art { Button, Label, CheckBox, RadioButton, Edit, GroupBox };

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
  Steuerelement* Parent = nullptr;                  // a group box, or nullptr for the form itself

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
};

class GroupBox : public Steuerelement {
 public:
  explicit GroupBox(std::string name) : Steuerelement(Art::GroupBox, std::move(name)) {}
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

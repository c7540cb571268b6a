#include "platform/Steuerelemente.h"

namespace plattform {

void RadioButton::SetChecked(bool wert) {
  if (wert == checked_) return;
  checked_ = wert;
  if (wert) {
    for (RadioButton* anderer : Gruppe) anderer->checked_ = false;
  }
}

PageControl* TabSheet::Seitenleiste() const {
  return Parent != nullptr && Parent->art() == Art::PageControl ? static_cast<PageControl*>(Parent) : nullptr;
}

void PageControl::SeiteHinzufuegen(TabSheet& seite) {
  seite.Parent = this;
  seiten_.push_back(&seite);
  if (aktiv_ == nullptr) aktiv_ = &seite;
}

void PageControl::SetActivePage(TabSheet* seite) {
  for (TabSheet* s : seiten_) {
    if (s == seite) aktiv_ = seite;
  }
}

void PageControl::Wechseln(TabSheet* seite) {
  if (!Enabled || seite == aktiv_) return;
  TabSheet* vorher = aktiv_;
  SetActivePage(seite);
  if (aktiv_ != vorher && OnChange) OnChange();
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
  for (RadioButton* radio : radios) {
    radio->Gruppe.clear();
    for (RadioButton* anderer : radios) {
      if (anderer != radio && anderer->Parent == radio->Parent) radio->Gruppe.push_back(anderer);
    }
  }
}

}  // namespace plattform

#include "platform/Steuerelemente.h"

namespace plattform {

void RadioButton::SetChecked(bool wert) {
  if (wert == checked_) return;
  checked_ = wert;
  if (wert) {
    for (RadioButton* anderer : Gruppe) anderer->checked_ = false;
  }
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

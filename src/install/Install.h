#pragma once
// The install/uninstall window. Its tabs, list and installers come with the installation work; until then the
// window exists from start-up with its captions and can be opened and closed.
#include "platform/Steuerelemente.h"
#include "shell/Main.h"

namespace install {

class TForm3 : public plattform::Form {
 public:
  explicit TForm3(shell::TForm1& form1);

  plattform::Button CloseButton{"CloseButton"};

  void CloseButtonClick() { ModalResult = 2; }  // mrCancel

 private:
  shell::TForm1& form1_;
};

}  // namespace install

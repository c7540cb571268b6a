#include "install/Install.h"

namespace install {

TForm3::TForm3(shell::TForm1& form1) : Form("Form3"), form1_(form1) {
  Caption = "QBVs installieren/deinstallieren";
  ClientWidth = 417;
  ClientHeight = 465;
  FontName = "MS Sans Serif";
  CloseButton.SetBounds(268, 418, 129, 25);
  CloseButton.Caption = "Close";
  CloseButton.OnClick = [this] { CloseButtonClick(); };
  Registrieren(CloseButton);
  // The language is read once, here: a change shows in this window at the next start.
  if (form1_.Daten.Optionen.SpracheEnglisch == 1) Caption = "Install/Uninstall QBVs";
}

}  // namespace install

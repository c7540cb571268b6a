#include "assistant/GUIfuerBahnen.h"

namespace assistant {

TForm4::TForm4(shell::TForm1& form1) : Form("Form4"), form1_(form1) {
  Caption = "Velmontaris Assistent";
  ClientWidth = 800;
  ClientHeight = 600;
  BahnNeustart();
}

void TForm4::BahnNeustart() { form1_.NeustartButtonClick(); }

}  // namespace assistant

#pragma once
// The coaster-data assistant window. Its pages and actions come with the assistant work; what start-up relies on
// is here already: the window exists from start-up, and creating it runs the main window's restart operation,
// so every start deletes the working files left in the temp folder.
#include "platform/Steuerelemente.h"
#include "shell/Main.h"

namespace assistant {

class TForm4 : public plattform::Form {
 public:
  explicit TForm4(shell::TForm1& form1);

  // Restart of the main window, then a new ride in the assistant's controls.
  void BahnNeustart();

  void BeimSchliessen() override { BahnNeustart(); }

 private:
  shell::TForm1& form1_;
};

}  // namespace assistant

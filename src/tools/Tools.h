#pragma once
// The tools window (English only). Its repair, listing and recovery tools come with their own work; until then
// the window exists from start-up with its caption and can be opened and closed.
#include "platform/Steuerelemente.h"
#include "shell/Main.h"

namespace tools {

class TForm5 : public plattform::Form {
 public:
  // The tools reach the main record through the main window; the caption does not follow the language.
  explicit TForm5(shell::TForm1& form1);
};

}  // namespace tools

#include "tools/Tools.h"

namespace tools {

TForm5::TForm5(shell::TForm1& /*form1*/) : Form("Form5") {
  Caption = "Tools";
  ClientWidth = 640;
  ClientHeight = 480;
}

}  // namespace tools

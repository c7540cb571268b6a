#include "app/Anwendung.h"

#include "assistant/GUIfuerBahnen.h"
#include "install/Install.h"
#include "tools/Tools.h"

namespace app {

// The regions of the main record owned by the subsystems above the shell.
struct Anwendung::Datenbereiche {};

Anwendung::Anwendung(plattform::Ui& ui) : ui_(ui), daten_(std::make_unique<Datenbereiche>()) {
  form1_ = std::make_unique<shell::TForm1>(ui_);
  form3_ = std::make_unique<install::TForm3>(*form1_);
  form1_->Form3 = form3_.get();
  form4_ = std::make_unique<assistant::TForm4>(*form1_);
  form1_->Form4 = form4_.get();
  form5_ = std::make_unique<tools::TForm5>(*form1_);
  form1_->Form5 = form5_.get();
}

Anwendung::~Anwendung() = default;

}  // namespace app

#pragma once
// The application object: owns the five windows and the regions of the main record that belong to the
// subsystems above the shell, and wires the main window's operations to them. Start-up creates the windows in
// the program's fixed order: main window, options, install/uninstall, assistant, tools.
#include <memory>

#include "platform/Ui.h"
#include "platform/Zahlen.h"
#include "shell/Main.h"

namespace install { class TForm3; }
namespace assistant { class TForm4; }
namespace tools { class TForm5; }

namespace app {

class Anwendung {
 public:
  explicit Anwendung(plattform::Ui& ui);
  ~Anwendung();
  Anwendung(const Anwendung&) = delete;
  Anwendung& operator=(const Anwendung&) = delete;

  static constexpr const char* Titel = "Velmontaris";

  shell::TForm1& Form1() { return *form1_; }
  plattform::Form* Form2() { return form1_->Form2; }
  install::TForm3& Form3() { return *form3_; }
  assistant::TForm4& Form4() { return *form4_; }
  tools::TForm5& Form5() { return *form5_; }
  // The program's decimal separator for every locale-dependent conversion.
  const plattform::Zahlenformat& Zahlen() const { return zahlen_; }

 private:
  struct Datenbereiche;
  // Connects the main window's operation slots to the subsystems and their records.
  void Verdrahten();
  // Connects the tools window's buttons to their tools.
  void WerkzeugeVerdrahten();
  plattform::Ui& ui_;
  plattform::Zahlenformat zahlen_;
  std::unique_ptr<Datenbereiche> daten_;
  std::unique_ptr<shell::TForm1> form1_;
  std::unique_ptr<plattform::Form> form2_;
  std::unique_ptr<install::TForm3> form3_;
  std::unique_ptr<assistant::TForm4> form4_;
  std::unique_ptr<tools::TForm5> form5_;
};

}  // namespace app

#pragma once
// The Qt application object of one test: made when none exists and destroyed with the test, so that none is
// left for the exit handlers (destroyed there, after Qt's own globals are gone, it crashes the program).
#include <QApplication>
#include <memory>

namespace testhilfe {

class GuiAnwendung {
 public:
  GuiAnwendung() {
    if (QApplication::instance() == nullptr) eigene_ = std::make_unique<QApplication>(argc_, argv_);
  }

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "tests_gui";
  static inline char* argv_[] = {name_, nullptr};
  std::unique_ptr<QApplication> eigene_;
};

}  // namespace testhilfe

#pragma once
// The Qt application object of one test: made when none exists and destroyed with the test, so that none is
// left for the exit handlers (destroyed there, after Qt's own globals are gone, it crashes the program).
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "support/TempVerzeichnis.h"

namespace testhilfe {

class GuiAnwendung {
 public:
  GuiAnwendung() {
    if (QApplication::instance() == nullptr) {
      Einstellungen();
      eigene_ = std::make_unique<QApplication>(argc_, argv_);
    }
  }

  // Qt keeps the state of its own dialogs (the file dialog's last folders) in the user's settings folder
  // ($XDG_CONFIG_HOME, else ~/.config). The tests keep theirs in a temporary folder of their own, one per test
  // program and set before the first application object, so that a test run leaves the user's settings alone.
  struct Ordner {
    std::filesystem::path benutzer;  // the user's settings folder, as it was before
    std::filesystem::path tests;
  };
  static const Ordner& Einstellungen() {
    static const TempVerzeichnis temp;
    static const Ordner ordner = [] {
      Ordner o;
      const char* xdg = std::getenv("XDG_CONFIG_HOME");
      const char* heim = std::getenv("HOME");
      if (xdg != nullptr && *xdg == '/') {
        o.benutzer = xdg;
      } else if (heim != nullptr && *heim != '\0') {
        o.benutzer = std::filesystem::path(heim) / ".config";
      }
      o.tests = temp.pfad();
      ::setenv("XDG_CONFIG_HOME", o.tests.c_str(), 1);
      return o;
    }();
    return ordner;
  }

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "tests_gui";
  static inline char* argv_[] = {name_, nullptr};
  std::unique_ptr<QApplication> eigene_;
};

}  // namespace testhilfe

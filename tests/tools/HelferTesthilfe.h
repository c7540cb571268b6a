#pragma once
// A Wine prefix of its own for the helper tools' tests, so that "C:\Temp\" resolves into a temp folder, with
// small file helpers for that working folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TempVerzeichnis.h"

namespace helfertest {

namespace fs = std::filesystem;

class Arbeitsordner {
 public:
  // With `anlegen` false the prefix has no "C:\Temp" folder.
  explicit Arbeitsordner(bool anlegen = true) : temp_(prefix_.pfad() / "drive_c" / "Temp") {
    fs::create_directories(prefix_.pfad() / "drive_c");
    if (anlegen) fs::create_directories(temp_);
  }

  const fs::path& pfad() const { return temp_; }
  // The prefix folder (the parent of "drive_c").
  const fs::path& prefix() const { return prefix_.pfad(); }
  // Lets an ordinary user reach and write the working folder (the test folders belong to the one running them).
  void FuerAlleOeffnen() const {
    for (const fs::path& p : {prefix_.pfad(), prefix_.pfad() / "drive_c", temp_}) fs::permissions(p, fs::perms::all);
  }

  void Datei(const std::string& name, const std::string& inhalt) const {
    std::ofstream aus(temp_ / name, std::ios::binary);
    aus << inhalt;
  }
  void Ordner(const std::string& name) const { fs::create_directories(temp_ / name); }
  bool Existiert(const std::string& name) const { return fs::exists(temp_ / name); }
  std::string Inhalt(const std::string& name) const {
    std::ifstream ein(temp_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  }
  // The names in the folder, sorted.
  std::vector<std::string> Namen() const {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(temp_)) namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

 private:
  testhilfe::TempVerzeichnis prefix_;
  testhilfe::UmgebungSetzen wine_{"WINEPREFIX", prefix_.text()};
  fs::path temp_;
};

}  // namespace helfertest

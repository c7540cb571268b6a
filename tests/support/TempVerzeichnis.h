#pragma once
// Temporary folders for tests, the current folder and the Wine prefix, each restored when the object ends.
#include <filesystem>
#include <optional>
#include <string>

namespace testhilfe {

// A fresh empty folder below the system's temp folder, removed with everything in it at the end.
class TempVerzeichnis {
 public:
  TempVerzeichnis();
  ~TempVerzeichnis();
  TempVerzeichnis(const TempVerzeichnis&) = delete;
  TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;
  const std::filesystem::path& pfad() const { return pfad_; }
  std::string text() const { return pfad_.string(); }  // ASCII only, so also a valid path text
  // Writes a file (creating folders) relative to the folder; returns its full path.
  std::filesystem::path Datei(const std::string& relativ, const std::string& inhalt) const;

 private:
  std::filesystem::path pfad_;
};

// Changes the process's current folder and changes it back at the end.
class OrdnerWechsel {
 public:
  explicit OrdnerWechsel(const std::filesystem::path& ziel);
  ~OrdnerWechsel();
  OrdnerWechsel(const OrdnerWechsel&) = delete;
  OrdnerWechsel& operator=(const OrdnerWechsel&) = delete;

 private:
  std::filesystem::path vorher_;
};

// Sets an environment variable (WINEPREFIX) and restores it at the end.
class UmgebungSetzen {
 public:
  UmgebungSetzen(std::string name, const std::string& wert);
  ~UmgebungSetzen();
  UmgebungSetzen(const UmgebungSetzen&) = delete;
  UmgebungSetzen& operator=(const UmgebungSetzen&) = delete;

 private:
  std::string name_;
  std::optional<std::string> vorher_;
};

}  // namespace testhilfe

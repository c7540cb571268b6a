/*
 * Three scope guards, each of which takes something in its constructor and undoes it in its
 * destructor. The destructors use the error_code overloads, so a cleanup that fails is ignored
 * rather than thrown.
 */
#include "support/TempVerzeichnis.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace testhilfe {

TempVerzeichnis::TempVerzeichnis() {
  std::random_device zufall;
  // create_directory returns false when the name already exists, so a collision draws another
  // number; other failures throw out of the constructor.
  for (;;) {
    pfad_ = std::filesystem::temp_directory_path() / ("velmontaris-test-" + std::to_string(zufall()));
    if (std::filesystem::create_directory(pfad_)) break;
  }
}

TempVerzeichnis::~TempVerzeichnis() {
  std::error_code fehler;
  // Make everything writable first so read-only folders made by a test can be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(pfad_, fehler);
       !fehler && it != std::filesystem::recursive_directory_iterator(); it.increment(fehler)) {
    // Every entry shares one error code, so the first failure to iterate or to change permissions
    // ends the loop; removal is still attempted.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 fehler);
  }
  // The iterator does not visit the root folder itself, so it needs its own call.
  std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, fehler);
  std::filesystem::remove_all(pfad_, fehler);
}

std::filesystem::path TempVerzeichnis::Datei(const std::string& relativ, const std::string& inhalt) const {
  std::filesystem::path ziel = pfad_ / relativ;
  std::filesystem::create_directories(ziel.parent_path());
  // Truncated and binary, so an existing file ends up holding exactly inhalt, byte for byte.
  std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
  aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  return ziel;
}

// vorher_ is taken in the initializer, before the change. If changing the folder throws, no object
// exists and nothing is restored.
OrdnerWechsel::OrdnerWechsel(const std::filesystem::path& ziel) : vorher_(std::filesystem::current_path()) {
  std::filesystem::current_path(ziel);
}

OrdnerWechsel::~OrdnerWechsel() {
  std::error_code fehler;
  std::filesystem::current_path(vorher_, fehler);
}

UmgebungSetzen::UmgebungSetzen(std::string name, const std::string& wert) : name_(std::move(name)) {
  // The value is copied before setenv, which may overwrite getenv's string. A variable that was
  // unset is removed again at the end rather than set to empty.
  if (const char* alt = std::getenv(name_.c_str())) vorher_ = alt;
  setenv(name_.c_str(), wert.c_str(), 1);
}

UmgebungSetzen::~UmgebungSetzen() {
  if (vorher_) {
    setenv(name_.c_str(), vorher_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

}  // namespace testhilfe

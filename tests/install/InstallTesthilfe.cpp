#include "install/InstallTesthilfe.h"

#include <fstream>
#include <iterator>

namespace installtest {

void InstallUmgebung::Starten(std::int32_t englisch, std::int32_t ueberschreiben) {
  form1 = std::make_unique<shell::TForm1>(ui, [englisch, ueberschreiben](shell::TForm1& f) {
    f.Daten.Optionen.OptionenFehlerhaft = 0;
    f.Daten.Optionen.SpracheEnglisch = englisch;
    f.Daten.Optionen.Ueberschreiben = ueberschreiben;
    f.Daten.Optionen.RCT3Pfad = "C:\\Spiele\\RCT3";
  });
}

void InstallUmgebung::SpielordnerAnlegen(bool tracks, bool cars, bool style) const {
  fs::create_directories(Spiel());
  if (tracks) fs::create_directories(Spiel() / "tracks" / "TrackedRides");
  if (cars) fs::create_directories(Spiel() / "Cars" / "TrackedRideCars");
  if (style) fs::create_directories(Spiel() / "Style");
}

void InstallUmgebung::Datei(const fs::path& pfad, const std::string& inhalt) const {
  fs::create_directories(pfad.parent_path());
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  const std::string text = inhalt.empty() ? pfad.filename().string() : inhalt;
  aus.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::set<std::string> InstallUmgebung::Inhalt(const fs::path& ordner) {
  std::set<std::string> namen;
  std::error_code fehler;
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    namen.insert(it->path().filename().string());
  }
  return namen;
}

std::string InstallUmgebung::Lesen(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

}  // namespace installtest

// libFuzzer target for the install tab's folder installation: one input becomes a prepared folder, and its
// install button copies what the folder holds into the game folder.
//   byte 0: bit 0 makes a "QBV_" folder (a ride or a car set: its kind comes from the unique file), else a
//           "TrackQBV_" folder (a track type and its sections' "_data" pairs);
//   then four pieces, each but the last after its length (a little-endian word taken modulo the rest): the
//   object's common file, its unique file, and the common and the unique file every "_data" pair of the track
//   type gets. The "_data" pairs are laid out for each distinct section name the track type's string table
//   names (at most 64, as the install reads the table), so a table may name one section any number of times.
// Whatever the bytes, the install ends with a message: its success or its refusal. Every run is cost-checked
// (FuzzKosten.h) against the files laid out: an install copies in proportion to the bytes of the folder, however
// its names repeat.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "FuzzEingabe.h"
#include "FuzzKosten.h"
#include "install/Install.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t DatenpaareHoechstens = 64;

// The "_data" pairs of the section names the track type at `common` names, each distinct name once.
void DatenpaareVorlegen(fuzzkosten::Kostenpruefung& kosten, const fs::path& ordner, const fs::path& common,
                        std::string_view datenCommon, std::string_view datenUnique) {
  std::set<std::string> namen;
  for (const std::string& s : install::TrackSectionListeLesen(common.string()).namen) {
    if (namen.size() == DatenpaareHoechstens) break;
    if (s.size() > 200 || !install::SichererAbschnittsname(s) || !namen.insert(s).second) continue;
    fuzzeingabe::Vorlegen(kosten, ordner / (s + "_data.common.ovl"), datenCommon);
    fuzzeingabe::Vorlegen(kosten, ordner / (s + "_data.unique.ovl"), datenUnique);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const fuzzeingabe::Arbeitsordner arbeitsordner("fuzz_ordnerinstallation");
  const fs::path& wurzel = arbeitsordner.pfad();
  fuzzkosten::Kostenpruefung kosten("fuzz_ordnerinstallation", wurzel, groesse);
  if (groesse < 1) return 0;
  fuzzeingabe::Leser leser(daten, groesse);
  const bool bahnOderWagen = (leser.Byte() & 1) != 0;
  const std::string_view common = leser.Stueck();
  const std::string_view unique = leser.Stueck();
  const std::string_view datenCommon = leser.Stueck();
  const std::string_view datenUnique = leser.Rest();

  const std::string n = bahnOderWagen ? "QBV_F" : "TrackQBV_F";
  const fs::path ordner = wurzel / "Install" / n;
  fuzzeingabe::Vorlegen(kosten, ordner / (n + ".common.ovl"), common);
  fuzzeingabe::Vorlegen(kosten, ordner / (n + ".unique.ovl"), unique);
  if (!bahnOderWagen) DatenpaareVorlegen(kosten, ordner, ordner / (n + ".common.ovl"), datenCommon, datenUnique);
  const fs::path spiel = wurzel / "RCT3";
  for (const char* eltern : {"tracks/TrackedRides", "Cars/TrackedRideCars", "Style/Custom"})
    fs::create_directories(spiel / eltern);

  plattform::StilleUi ui;
  shell::TForm1 form1{ui, [&spiel](shell::TForm1& f) {
                        f.Daten.Optionen.OptionenFehlerhaft = 0;
                        f.Daten.Optionen.RCT3Pfad = spiel.string();
                      }};
  install::TForm3 form3{form1};
  form3.InstallOrdnerPfad = (wurzel / "Install").string() + "/";
  form3.ListBox.Items = {n};
  form3.ListBox.Auswaehlen(0);
  form3.OrdnerInstallButtonClick();
  if (ui.nachrichten == 0) std::abort();
  return 0;
}

#pragma once
// The install/uninstall window. Its install tab browses the disk for a prepared folder (a ride, car set or track
// type as its builder left it) and installs it into the game; its three uninstall tabs list the rides, track
// types and car sets installed in the game folder and remove the selected one. One list box serves all four
// tabs. The window reaches the main record only through the main window.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "install/InstallMeldungen.h"
#include "platform/Steuerelemente.h"
#include "shell/Main.h"

namespace install {

// What the unique file of a "QBV_" folder holds: the loader entry of a ride ("TrackedRide" ... "trr") or of a
// car set ("RideTrain" ... "rit"), looked for at the start offsets 0 .. W - 1 (W = 1000 for a file longer than
// 1024 bytes, else its size - 25). `anfang` holds the file's first bytes (at least min(groesse, 1024)).
enum class OrdnerArt { Keine, Bahn, Wagen };
OrdnerArt OrdnerArtPruefung(std::string_view anfang, std::uint64_t groesse);

// The section names of a track type: every string of its common file's string table that ends in ":tks",
// without those four characters, in table order. A file that cannot be opened gives NichtGeoeffnet and no list.
// One that is not version 1, ends before its string table begins, or whose header counts more references or
// loaders than the rest of the file can hold gives NichtVersion1 and no list, before the rest of the file is read;
// so does a table cut short by the end of the file (a file that ends before the table's size is consumed), after
// its strings are read. A reference or loader count the file could hold but no builder writes (more than
// ovl::OvlKopflisteHoechstens) gives KopflisteZuLang and no list, before the rest of the file is read. The list
// holds at most TrackSectionListeKapazitaet names: a file that names more gives ZuVieleAbschnitte and no list (the
// read stops at the name one past the capacity).
inline constexpr std::size_t TrackSectionListeKapazitaet = 5000;
struct TrackSectionListe {
  enum class Ergebnis { Gelesen, NichtGeoeffnet, NichtVersion1, KopflisteZuLang, ZuVieleAbschnitte };
  Ergebnis ergebnis = Ergebnis::NichtGeoeffnet;
  std::vector<std::string> namen;
};
TrackSectionListe TrackSectionListeLesen(const std::string& pfad);

// The exact, case-sensitive prefix test of the lists and installers ("QBV_", "TrackQBV_").
bool Beginnt(std::string_view text, std::string_view praefix);

// A name that may stand as one component of a path inside a game folder: not empty, not "." or "..", no "\"
// or "/".
bool SichererName(std::string_view name);
// A section name, always followed by "_data" in a file name: safe when it holds no "\" or "/" (an empty one
// names the plain file "_data.common.ovl").
bool SichererAbschnittsname(std::string_view name);

class TForm3 : public plattform::Form {
 public:
  explicit TForm3(shell::TForm1& form1);

  static constexpr const char* VerzeichnisHoch = ".. <DIRECTORY LEVEL UP>";

  plattform::PageControl TabSheetKomplett{"TabSheetKomplett"};
  plattform::TabSheet InstallOrdnerTab{"InstallOrdnerTab"};
  plattform::Label Label1{"Label1"};
  plattform::Button OrdnerInstallButton{"OrdnerInstallButton"};
  plattform::TabSheet DeinstallBahnTab{"DeinstallBahnTab"};
  plattform::Label Label2{"Label2"};
  plattform::Button BahnDeinstallButton{"BahnDeinstallButton"};
  plattform::TabSheet DeinstallSchienenTab{"DeinstallSchienenTab"};
  plattform::Label Label3{"Label3"};
  plattform::Button SchienenDeinstallButton{"SchienenDeinstallButton"};
  plattform::TabSheet DeinstallWagenTab{"DeinstallWagenTab"};
  plattform::Label Label4{"Label4"};
  plattform::Button WagenDeinstallButton{"WagenDeinstallButton"};
  plattform::ListBox ListBox{"ListBox"};
  plattform::Button CloseButton{"CloseButton"};

  // The folder shown on the install tab, ending with "\".
  std::string InstallOrdnerPfad;

  // Refills the list: 1 the install folder, 2 the installed rides, 3 the installed track types, 4 the installed
  // car sets. A folder that cannot be read shows 730 (mode 1) or 729 and leaves the list as it was.
  void ListenboxAktualisieren(int modus);

  // Handlers.
  void FormActivate();
  void TabSheetKomplettChange();
  void ListBoxDblClick();
  void FormClose() { ModalResult = 1; }  // mrOk
  void CloseButtonClick() { ModalResult = 1; }
  void OrdnerInstallButtonClick();
  void BahnDeinstallButtonClick();
  void SchienenDeinstallButtonClick();
  void WagenDeinstallButtonClick();

  void BeimAnzeigen() override { FormActivate(); }
  void BeimSchliessen() override { FormClose(); }

 private:
  // The list mode of the active page.
  int Modus() const;
  std::int32_t Sprache() const { return form1_.Daten.Optionen.SpracheEnglisch; }
  // Shows `nummer` (its `stelle`-th text: GrenzText for a bound of ours) in the window's language.
  void Melden(int nummer, const Einsaetze& einsaetze = {}, std::size_t stelle = 0);

  // Folder installation of a "QBV_" folder (ride or car set) and of a "TrackQBV_" folder.
  void BahnOderWagenInstallieren(const std::string& n);
  void SchienenInstallieren(const std::string& n);
  // Removal of the selected ride, track type or car set.
  void Deinstallieren(Objektart art);

  shell::TForm1& form1_;
};

}  // namespace install

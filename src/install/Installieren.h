#pragma once
// The game folder layout and the four install buttons of the main window. Each installer copies what the last
// build of its kind left in its output folder (the data file's folder + the object name) into the object's
// folder below the game folder, and switches only its own install button.
#include <string>
#include <vector>

#include "cars/WagenDaten.h"
#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "install/InstallMeldungen.h"
#include "platform/Dateien.h"
#include "shell/Main.h"
#include "track/SchienenDaten.h"

namespace install {

// The parent folder of a kind, appended to the game folder: "\tracks\TrackedRides\" (rides and track types),
// "\Cars\TrackedRideCars\" (car sets), "\Style\Custom\" (flat rides).
const char* Elternordner(Objektart art);

// The file names of an installed object in the order they are copied (N = the object name, `sektionen` = the
// track type's section names; ignored for the other kinds), each with whether the object needs it: the shared
// texture pairs are optional.
struct Objektdatei {
  std::string name;
  bool noetig;
};
std::vector<Objektdatei> Objektdateien(Objektart art, const std::string& n, const std::vector<std::string>& sektionen = {});

// Whether copying `dateien` from the folder `quellordner` (ending with a separator) stays within
// ovl::InstallKopierBudget: the bytes the copies would write, each file as often as a name leads to it, against the
// bytes the files hold, each file once however many names lead to it (links, names equal but for case). A name that
// leads to no regular file counts nothing: its copy writes nothing. Checked before the first copy, so a folder past
// the budget leaves nothing in the game.
bool ImKopierbudget(const std::string& quellordner, const std::vector<Objektdatei>& dateien);

// Creates the object's folder T in the game and settles what an existing one means. Weiter: T is there and may
// be filled. NichtAngelegt: the folder message of the kind (717..720) with the last-error code was shown.
// Abgelehnt: T existed, Ueberschreiben is 0 and the user did not answer Yes to the kind's overwrite question.
// A T that is a link, or a parent folder below the game folder that is one, is not filled (message 722 and
// NichtAngelegt, checked before anything is made): the copies would land wherever it leads, outside the game.
enum class Zielordner { Weiter, NichtAngelegt, Abgelehnt };
Zielordner ZielordnerVorbereiten(shell::TForm1& form1, Objektart art, const std::string& ziel);

// Copies a file into an object folder of the game, replacing a file of the same name. A link standing under
// that name is replaced by the file, never written through, so nothing outside the object folder changes; a
// source that is no regular file (a FIFO, a device, a link to one) is not copied.
plattform::Fehlercode InsSpielKopieren(const std::string& quelle, const std::string& ziel);

// Copies an optional file (a shared texture pair) into the game. False only when something stands at the source
// name and the copy failed: a missing optional file is no fault, a texture that exists but did not arrive is.
bool OptionalKopieren(const std::string& quelle, const std::string& ziel);

// The click handlers' work of BahnOVLsInstallierenButton, SchienenOVLsInstallierenButton,
// WagenOVLsInstallierenButton and FlatrideOVLsInstallierenButton. The track installer takes the section list
// held in the coaster record (shared by the coaster and the track data; the track build that enables its button
// follows a track read).
void BahnOVLsInstallieren(shell::TForm1& form1, const coaster::BahnDaten& bahn);
void SchienenOVLsInstallieren(shell::TForm1& form1, const track::SchienenDaten& schienen, const coaster::BahnDaten& bahn);
void WagenOVLsInstallieren(shell::TForm1& form1, const cars::WagenDaten& wagen);
void FlatrideOVLsInstallieren(shell::TForm1& form1, const flatride::CFRDaten& cfr);

}  // namespace install

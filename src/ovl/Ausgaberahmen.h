// The frame every OVL build shares: the output folder, the overwrite question for the output files and the
// clean-up of the working files.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "shell/Main.h"

namespace ovl {

// True when the output may be written: the overwrite option is set, none of the files exists, or the user
// agrees. The English question is the same for every build; the German one names the kind of ride.
bool UeberschreibenErlaubt(shell::TForm1& form, bool vorhanden, const char* frageDeutsch);

// Makes the output folder `datenOrdner` + `name` (`datenOrdner` ends with its separator). When it neither exists
// nor can be made, `ordnerMeldung` shows the build's own message and the result is false; when it exists already,
// the overwrite question decides for `dateien`. A link at the folder's name (also one to a folder) is refused
// with `verknuepfungMeldung` before anything is made or written: the build would write wherever it leads.
bool AusgabeordnerBereit(shell::TForm1& form, const std::string& datenOrdner, const std::string& name,
                         const std::vector<std::string>& dateien, const char* frageDeutsch,
                         const std::function<void()>& ordnerMeldung, const std::function<void()>& verknuepfungMeldung);

// Copies the shared texture files of `datenOrdner` (ending with its separator) into `ausgabeordner`, each
// replacing a file of the same name. A name with nothing at it is passed over; a texture that stands there but
// did not arrive (a folder in the way, a full disk, a source that is no regular file) shows message 938 naming
// the copy, and the result is false: the pairs that refer to it would be incomplete. The copies after a failed
// one are not made.
bool TexturdateienKopieren(plattform::Ui& ui, std::int32_t spracheEnglisch, const std::string& datenOrdner,
                           const std::string& ausgabeordner, std::initializer_list<const char*> dateien);

// The working files go, then the temp folder; a missing file is no error and nothing here is reported.
void ArbeitsdateienLoeschen(const std::string& tempOrdner, bool hilfsdatei, bool icondatei);

struct OvlArbeitsbereich;

// Made once a build has made its temp folder: whatever ends the build from then on (its end, a refusal, a fault,
// an exception such as memory running out), the slots are closed and every working file goes, so that no build
// leaves a file behind in Temp. The folder itself stays after a stop, empty, until "Neustart" (or the next start)
// removes it, as it always did; a build that succeeds removes it with its working files (ArbeitsdateienLoeschen).
class Arbeitsdateiwache {
 public:
  Arbeitsdateiwache(OvlArbeitsbereich& ws, std::string tempOrdner) : ws_(ws), tempOrdner_(std::move(tempOrdner)) {}
  Arbeitsdateiwache(const Arbeitsdateiwache&) = delete;
  Arbeitsdateiwache& operator=(const Arbeitsdateiwache&) = delete;
  ~Arbeitsdateiwache();

 private:
  OvlArbeitsbereich& ws_;
  std::string tempOrdner_;
};

}  // namespace ovl

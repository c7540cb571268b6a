// The frame every OVL build shares: the output folder, the overwrite question for the output files and the
// clean-up of the working files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/Main.h"

namespace ovl {

// True when the output may be written: the overwrite option is set, none of the files exists, or the user
// agrees. The English question is the same for every build; the German one names the kind of ride.
bool UeberschreibenErlaubt(shell::TForm1& form, bool vorhanden, const char* frageDeutsch);

// Makes the output folder. When it neither exists nor can be made, `ordnerMeldung` shows the build's own
// message and the result is false; when it exists already, the overwrite question decides for `dateien`.
bool AusgabeordnerBereit(shell::TForm1& form, const std::string& ordner, const std::vector<std::string>& dateien,
                         const char* frageDeutsch, const std::function<void()>& ordnerMeldung);

// The working files go, then the temp folder; a missing file is no error and nothing here is reported.
void ArbeitsdateienLoeschen(const std::string& tempOrdner, bool hilfsdatei, bool icondatei);

}  // namespace ovl

#pragma once
// What the sources of the file functions share (Dateien.cpp, Dateiersatz.cpp, BinaerDatei.cpp); nothing outside
// them uses it.
#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/Dateien.h"

namespace plattform::intern {

// ---- Dateien.cpp

// The entry at a name itself, a link not followed.
bool EintragStat(const std::filesystem::path& p, struct stat& info);
// A regular file whose owner may not write: the read-only attribute, which no write of ours overrides.
bool Schreibgeschuetzt(const struct stat& info);
// The Windows error code of a failure with `fehlerNr` about `p`.
Fehlercode Abbilden(int fehlerNr, const std::filesystem::path& p);
// Writes everything; the errno of the failure, or 0.
int AllesSchreiben(int fd, const char* daten, std::size_t n);
// Closes `fd`; the errno of a failed close (a late write error), or 0.
int DeskriptorSchliessen(int fd);
// Opens an existing file for reading without blocking on a FIFO or a device, and keeps it only when it is a
// regular file; -1 with errno set otherwise (EACCES for anything but a regular file or a link to one).
int RegulaerOeffnen(const std::filesystem::path& p, int flags);
// The entry a path text names: its native path and whether it exists, with its status (`folgen`: through a
// link). An entry found under the text as written is the one the case look-up would give, so the look-up is only
// made when that fails; a missing entry gets the look-up's path.
bool EintragSuchen(const std::string& pfad, bool folgen, std::filesystem::path& nativ, struct stat& info);

// ---- Dateiersatz.cpp

// A new, exclusively created file beside `ziel`; nothing else ever has this name open.
struct Tempdatei {
  int fd = -1;
  std::filesystem::path pfad;
};

int TempAnlegen(const std::filesystem::path& ziel, Tempdatei& temp);
// A new file under a temporary name beside `p`, renamed over `p` at once: what stood there (a link, a FIFO, a
// device node or an old file) is replaced, never opened. The replaced regular file's permissions stay. The
// descriptor of the new file, or -1 with errno set.
int ErsetzendAnlegen(const std::filesystem::path& p);

}  // namespace plattform::intern

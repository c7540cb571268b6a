/*
 * Wraps a stdio stream over a descriptor opened according to the mode, and tracks error state and
 * the direction of the last transfer. Oeffnen closes any earlier file, opens the descriptor and
 * wraps it with fdopen. For Schreiben it replaces the entry; otherwise it takes only a regular
 * file. Lesen and Schreiben switch direction through a seek, while Setzen clears the direction.
 * Schliessen flushes and reports any earlier write error. Moves hand over the stream and leave the
 * source empty.
 */
#include "platform/Dateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>

#include "platform/DateienIntern.h"
#include "platform/Pfade.h"

namespace plattform {

namespace fs = std::filesystem;
using namespace intern;

BinaerDatei::~BinaerDatei() { Schliessen(); }

BinaerDatei::BinaerDatei(BinaerDatei&& other) noexcept
    : datei_(std::exchange(other.datei_, nullptr)),
      fehler_(std::exchange(other.fehler_, false)),
      schreibfehler_(std::exchange(other.schreibfehler_, false)),
      richtung_(std::exchange(other.richtung_, Richtung::Keine)) {}

BinaerDatei& BinaerDatei::operator=(BinaerDatei&& other) noexcept {
  if (this != &other) {
    Schliessen();
    datei_ = std::exchange(other.datei_, nullptr);
    fehler_ = std::exchange(other.fehler_, false);
    schreibfehler_ = std::exchange(other.schreibfehler_, false);
    richtung_ = std::exchange(other.richtung_, Richtung::Keine);
  }
  return *this;
}

bool BinaerDatei::Oeffnen(const std::string& pfad, Modus modus) {
  Schliessen();
  fehler_ = false;
  schreibfehler_ = false;
  richtung_ = Richtung::Keine;
  int flags = 0;
  const char* fmodus = "rb";
  switch (modus) {
    case Modus::Lesen:
      flags = O_RDONLY;
      fmodus = "rb";
      break;
    case Modus::Schreiben:
      flags = O_WRONLY;
      fmodus = "wb";
      break;
    case Modus::LesenSchreiben:
      flags = O_RDWR;
      fmodus = "r+b";
      break;
    case Modus::Anhaengen:
      flags = O_WRONLY | O_APPEND;
      fmodus = "ab";
      break;
  }
  const fs::path p = NativerPfad(pfad);
  const EintragsAenderung aenderung(p, modus == Modus::Schreiben || modus == Modus::Anhaengen);
  int fd = -1;
  if (modus == Modus::Schreiben) {
    // A new file replaces whatever has the name, so a link there is never written through.
    fd = ErsetzendAnlegen(p);
  } else {
    // Only a regular file, opened without blocking; a file that is written in place is never reached through a
    // link.
    if (modus != Modus::Lesen) flags |= O_NOFOLLOW;
    fd = RegulaerOeffnen(p, flags);
    // Appending to a missing file creates it, as "ab" would.
    if (fd < 0 && modus == Modus::Anhaengen && errno == ENOENT) fd = ErsetzendAnlegen(p);
  }
  if (fd < 0) return false;
  // When fdopen fails no stream owns the descriptor yet, so it is closed here.
  datei_ = ::fdopen(fd, fmodus);
  if (datei_ == nullptr) {
    ::close(fd);
    return false;
  }
  // O_APPEND already sends every write to the end; the seek makes Position report the end right
  // after opening.
  if (modus == Modus::Anhaengen) ::fseeko(datei_, 0, SEEK_END);
  return true;
}

bool BinaerDatei::Schliessen() {
  if (datei_ == nullptr) return true;
  // A write error seen earlier makes the close fail even when flush and fclose succeed.
  bool ok = !schreibfehler_;
  if (std::fflush(datei_) != 0) ok = false;
  if (std::fclose(datei_) != 0) ok = false;
  datei_ = nullptr;
  richtung_ = Richtung::Keine;
  if (!ok) fehler_ = true;
  return ok;
}

bool BinaerDatei::RichtungWechseln(Richtung neu) {
  // stdio needs a positioning call between a read and a write on the same stream; seeking by 0
  // from the current position switches without moving.
  if (richtung_ != Richtung::Keine && richtung_ != neu && ::fseeko(datei_, 0, SEEK_CUR) != 0) return false;
  richtung_ = neu;
  return true;
}

std::size_t BinaerDatei::Lesen(void* ziel, std::size_t n) {
  if (datei_ == nullptr || !RichtungWechseln(Richtung::Lesen)) {
    fehler_ = true;
    return 0;
  }
  // The direction is switched even for n == 0, so a following write still seeks first.
  if (n == 0) return 0;
  const std::size_t gelesen = std::fread(ziel, 1, n, datei_);
  // A short read at end of file is no error; only ferror marks one, and clearerr lets later reads
  // try again.
  if (gelesen < n && std::ferror(datei_)) {
    fehler_ = true;
    std::clearerr(datei_);
  }
  return gelesen;
}

bool BinaerDatei::Schreiben(const void* quelle, std::size_t n) {
  if (datei_ == nullptr || !RichtungWechseln(Richtung::Schreiben)) {
    fehler_ = true;
    schreibfehler_ = true;
    return false;
  }
  if (n == 0) return true;
  if (std::fwrite(quelle, 1, n, datei_) != n) {
    fehler_ = true;
    schreibfehler_ = true;
    return false;
  }
  return true;
}

bool BinaerDatei::Setzen(std::uint64_t position) {
  // Positions beyond off_t's range are refused before the cast turns them negative.
  if (datei_ == nullptr || position > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) ||
      ::fseeko(datei_, static_cast<off_t>(position), SEEK_SET) != 0) {
    fehler_ = true;
    return false;
  }
  // After an explicit seek either direction may follow without another seek.
  richtung_ = Richtung::Keine;
  return true;
}

std::uint64_t BinaerDatei::Position() const {
  if (datei_ == nullptr) return 0;
  const off_t position = ::ftello(datei_);
  return position < 0 ? 0 : static_cast<std::uint64_t>(position);
}

std::uint64_t BinaerDatei::Groesse() const {
  if (datei_ == nullptr) return 0;
  // Buffered writes are flushed first so that fstat sees them; a failed flush counts as a write
  // error.
  if (richtung_ == Richtung::Schreiben && std::fflush(datei_) != 0) {
    fehler_ = true;
    schreibfehler_ = true;
  }
  struct stat info {};
  if (::fstat(::fileno(datei_), &info) != 0) return 0;
  return static_cast<std::uint64_t>(info.st_size);
}
}  // namespace plattform

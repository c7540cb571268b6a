#include "platform/Dateien.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>

#include "platform/Codec.h"
#include "platform/DateienIntern.h"
#include "platform/Pfade.h"

namespace plattform {

namespace fs = std::filesystem;
using namespace intern;

namespace {

bool Existiert(const fs::path& p) {
  struct stat info {};
  return lstat(p.c_str(), &info) == 0;
}

bool IstOrdner(const fs::path& p) {
  struct stat info {};
  return stat(p.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Windows tells a missing file (2) from a missing folder on the way to it (3).
Fehlercode FehltCode(const fs::path& p) {
  return IstOrdner(p.parent_path()) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

}  // namespace

namespace intern {

bool EintragStat(const fs::path& p, struct stat& info) { return ::lstat(p.c_str(), &info) == 0; }

bool Schreibgeschuetzt(const struct stat& info) { return S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0; }

Fehlercode Abbilden(int fehlerNr, const fs::path& p) {
  switch (fehlerNr) {
    case 0:
      return ERROR_SUCCESS;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:  // opening or deleting a folder as a file
      return ERROR_ACCESS_DENIED;
    case ENOENT:
      return FehltCode(p);
    case ENOTDIR:  // a file stands where the path needs a folder
      return ERROR_PATH_NOT_FOUND;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
      return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
      return ERROR_DISK_FULL;
    default:
      return ERROR_WRITE_FAULT;
  }
}

int AllesSchreiben(int fd, const char* daten, std::size_t n) {
  while (n > 0) {
    const ssize_t geschrieben = ::write(fd, daten, n);
    if (geschrieben < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    daten += geschrieben;
    n -= static_cast<std::size_t>(geschrieben);
  }
  return 0;
}

int DeskriptorSchliessen(int fd) { return ::close(fd) == 0 ? 0 : errno; }

int RegulaerOeffnen(const fs::path& p, int flags) {
  const int fd = ::open(p.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

bool EintragSuchen(const std::string& pfad, bool folgen, fs::path& nativ, struct stat& info) {
  auto status = [&](const fs::path& p) { return (folgen ? ::stat(p.c_str(), &info) : ::lstat(p.c_str(), &info)) == 0; };
  nativ = LexikalischerPfad(pfad);
  if (status(nativ)) return true;
  nativ = NativerPfad(pfad);
  return status(nativ);
}

}  // namespace intern

namespace {

// Opened file descriptor that closes itself.
class Deskriptor {
 public:
  explicit Deskriptor(int fd) : fd_(fd) {}
  ~Deskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  int fd() const { return fd_; }
  bool gueltig() const { return fd_ >= 0; }
  // Closes now and reports the errno of a failed close (a late write error), or 0.
  int Schliessen() {
    const int ergebnis = DeskriptorSchliessen(fd_);
    fd_ = -1;
    return ergebnis;
  }

 private:
  int fd_;
};

// Renames without replacing: EEXIST when the target exists. Falls back to a hard link where the file system
// knows no exclusive rename.
int UmbenennenOhneErsetzen(const fs::path& alt, const fs::path& neu) {
  if (::renameat2(AT_FDCWD, alt.c_str(), AT_FDCWD, neu.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  if (Existiert(neu)) return EEXIST;
  return ::rename(alt.c_str(), neu.c_str()) == 0 ? 0 : errno;
}

bool StatusVon(const std::string& pfad, bool folgen, struct stat& info) {
  fs::path nativ;
  return EintragSuchen(pfad, folgen, nativ, info);
}

}  // namespace

Fehlercode OrdnerAnlegen(const std::string& pfad) {
  const fs::path p = NativerPfad(pfad);
  const EintragsAenderung aenderung(p);
  if (::mkdir(p.c_str(), 0777) == 0) return ERROR_SUCCESS;
  return Abbilden(errno, p);
}

Fehlercode OrdnerEntfernen(const std::string& pfad) {
  const fs::path p = NativerPfad(pfad);
  const EintragsAenderung aenderung(p);
  if (::rmdir(p.c_str()) == 0) return ERROR_SUCCESS;
  const int fehlerNr = errno;
  if (fehlerNr == EEXIST) return ERROR_DIR_NOT_EMPTY;
  if (fehlerNr == ENOTDIR && Existiert(p) && !IstOrdner(p)) return ERROR_DIRECTORY;
  return Abbilden(fehlerNr, p);
}

Fehlercode DateiKopieren(const std::string& quelle, const std::string& ziel, bool ueberschreiben) {
  const fs::path q = NativerPfad(quelle);
  const fs::path z = NativerPfad(ziel);
  const EintragsAenderung aenderung(z);
  // Only a regular file is copied: a FIFO would block the program and a device would give endless or no data.
  Deskriptor ein(RegulaerOeffnen(q, O_RDONLY));
  if (!ein.gueltig()) return Abbilden(errno, q);
  struct stat quellInfo {};
  if (::fstat(ein.fd(), &quellInfo) != 0) return Abbilden(errno, q);

  // The entry at the target name itself: a link there is replaced by the copy, never written through.
  struct stat zielInfo {};
  if (EintragStat(z, zielInfo)) {
    if (!ueberschreiben) return ERROR_FILE_EXISTS;
    if (S_ISDIR(zielInfo.st_mode)) return ERROR_ACCESS_DENIED;
    if (zielInfo.st_dev == quellInfo.st_dev && zielInfo.st_ino == quellInfo.st_ino) return ERROR_SHARING_VIOLATION;
    // A read-only target is not replaced, as with the Windows read-only attribute.
    if (Schreibgeschuetzt(zielInfo)) return ERROR_ACCESS_DENIED;
  }

  Tempdatei temp;
  if (const int fehlerNr = TempAnlegen(z, temp); fehlerNr != 0) return Abbilden(fehlerNr, z);
  Deskriptor aus(temp.fd);
  int fehlerNr = 0;
  char puffer[1 << 16];
  for (;;) {
    const ssize_t gelesen = ::read(ein.fd(), puffer, sizeof puffer);
    if (gelesen < 0) {
      if (errno == EINTR) continue;
      fehlerNr = errno;
      break;
    }
    if (gelesen == 0) break;
    fehlerNr = AllesSchreiben(aus.fd(), puffer, static_cast<std::size_t>(gelesen));
    if (fehlerNr != 0) break;
  }
  if (fehlerNr == 0) {
    ::fchmod(aus.fd(), quellInfo.st_mode & 07777);
    const struct timespec zeiten[2] = {quellInfo.st_atim, quellInfo.st_mtim};
    ::futimens(aus.fd(), zeiten);
  }
  if (const int beimSchliessen = aus.Schliessen(); fehlerNr == 0) fehlerNr = beimSchliessen;
  if (fehlerNr == 0) {
    if (ueberschreiben) {
      fehlerNr = ::rename(temp.pfad.c_str(), z.c_str()) == 0 ? 0 : errno;
    } else {
      fehlerNr = UmbenennenOhneErsetzen(temp.pfad, z);
      if (fehlerNr == EEXIST) {
        ::unlink(temp.pfad.c_str());
        return ERROR_FILE_EXISTS;
      }
    }
  }
  if (fehlerNr != 0) {
    ::unlink(temp.pfad.c_str());
    return fehlerNr == ENOENT ? ERROR_WRITE_FAULT : Abbilden(fehlerNr, z);
  }
  return ERROR_SUCCESS;
}

Fehlercode DateiUmbenennen(const std::string& alt, const std::string& neu) {
  const fs::path a = NativerPfad(alt);
  fs::path n = NativerPfad(neu);
  const EintragsAenderung aenderungAlt(a), aenderungNeu(n);
  if (!Existiert(a)) return FehltCode(a);
  if (n == a) {
    // The new text names the same entry, in the same or another case: renaming only the case is allowed.
    const std::string neuerName = Cp1252ZuUtf8(DateinameVon(neu));
    if (neuerName.empty() || neuerName == a.filename().string()) return ERROR_SUCCESS;
    n = a.parent_path() / neuerName;
    return ::rename(a.c_str(), n.c_str()) == 0 ? ERROR_SUCCESS : Abbilden(errno, n);
  }
  const int fehlerNr = UmbenennenOhneErsetzen(a, n);
  if (fehlerNr == 0) return ERROR_SUCCESS;
  if (fehlerNr == ENOENT) return Existiert(a) ? ERROR_PATH_NOT_FOUND : FehltCode(a);
  return Abbilden(fehlerNr, n);
}

Fehlercode DateiErsetzen(const std::string& quelle, const std::string& ziel) {
  const fs::path q = NativerPfad(quelle);
  const fs::path z = NativerPfad(ziel);
  const EintragsAenderung aenderungQuelle(q), aenderungZiel(z);
  if (!Existiert(q)) return FehltCode(q);
  if (::rename(q.c_str(), z.c_str()) == 0) return ERROR_SUCCESS;
  const int fehlerNr = errno;
  if (fehlerNr == ENOENT) return ERROR_PATH_NOT_FOUND;
  if (fehlerNr == EEXIST || fehlerNr == ENOTEMPTY) return ERROR_ACCESS_DENIED;  // a folder in the way
  return Abbilden(fehlerNr, z);
}

Fehlercode DateiLoeschen(const std::string& pfad) {
  const fs::path p = NativerPfad(pfad);
  const EintragsAenderung aenderung(p);
  if (::unlink(p.c_str()) == 0) return ERROR_SUCCESS;
  return Abbilden(errno, p);
}

Fehlercode DateiKuerzen(const std::string& pfad, std::uint64_t neueLaenge) {
  const fs::path p = NativerPfad(pfad);
  if (neueLaenge > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return ERROR_WRITE_FAULT;
  // The file itself: a link is not followed, and only a regular file is changed.
  Deskriptor datei(RegulaerOeffnen(p, O_WRONLY | O_NOFOLLOW));
  if (!datei.gueltig()) return Abbilden(errno == ELOOP ? EACCES : errno, p);
  if (::ftruncate(datei.fd(), static_cast<off_t>(neueLaenge)) != 0) return Abbilden(errno, p);
  return Abbilden(datei.Schliessen(), p);
}

bool EintragExistiert(const std::string& pfad) {
  struct stat info {};
  return StatusVon(pfad, false, info);
}

bool DateiExistiert(const std::string& pfad) {
  struct stat info {};
  return StatusVon(pfad, true, info) && S_ISREG(info.st_mode);
}

bool OrdnerExistiert(const std::string& pfad) {
  struct stat info {};
  return StatusVon(pfad, true, info) && S_ISDIR(info.st_mode);
}

bool IstVerknuepfung(const std::string& pfad) {
  struct stat info {};
  return StatusVon(pfad, false, info) && S_ISLNK(info.st_mode);
}

bool OrdnerDarunterEcht(const std::string& basis, const std::string& unterpfad) {
  // The names of the folders below the base, from the top down; separators in a row name nothing.
  std::vector<std::string> namen;
  for (std::string::size_type anfang = 0; anfang <= unterpfad.size();) {
    std::string::size_type ende = unterpfad.find_first_of("\\/", anfang);
    if (ende == std::string::npos) ende = unterpfad.size();
    if (ende > anfang) namen.push_back(unterpfad.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  // "." is the folder it stands in and ".." the one above: neither, and no name at all, is a folder below.
  const auto punkte = [](const std::string& name) { return name == "." || name == ".."; };
  if (namen.empty() || std::any_of(namen.begin(), namen.end(), punkte)) return false;
  std::string pfad = basis;
  for (const std::string& name : namen) {
    if (!pfad.empty() && pfad.back() != '\\' && pfad.back() != '/') pfad += '\\';
    pfad += name;
    struct stat info {};
    // Nothing there (or nothing that can be looked at): the rest is made, not used.
    if (!StatusVon(pfad, false, info)) return true;
    if (!S_ISDIR(info.st_mode)) return false;
  }
  return true;
}

std::vector<Ordnereintrag> OrdnerAuflisten(const std::string& ordner) {
  const fs::path p = NativerPfad(ordner);
  std::vector<Ordnereintrag> eintraege;
  DIR* verzeichnis = ::opendir(p.c_str());
  if (verzeichnis == nullptr) return eintraege;
  while (const dirent* eintrag = ::readdir(verzeichnis)) {
    const std::string name = eintrag->d_name;
    if (name == "." || name == "..") continue;
    Ordnereintrag neu;
    neu.name = Utf8ZuCp1252(name);
    struct stat info {};
    const fs::path voll = p / name;
    if (::stat(voll.c_str(), &info) == 0 || ::lstat(voll.c_str(), &info) == 0) {
      neu.istOrdner = S_ISDIR(info.st_mode);
      if (!neu.istOrdner) neu.groesse = static_cast<std::uint64_t>(info.st_size);
    }
    eintraege.push_back(std::move(neu));
  }
  ::closedir(verzeichnis);

  // Ordered as Windows' file system lists them: by the upper-case form of the name.
  std::vector<std::pair<std::string, Ordnereintrag>> sortiert;
  sortiert.reserve(eintraege.size());
  for (Ordnereintrag& e : eintraege) sortiert.emplace_back(Vergleichsform(e.name), std::move(e));
  std::sort(sortiert.begin(), sortiert.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second.name < b.second.name;
  });

  std::vector<Ordnereintrag> ergebnis;
  ergebnis.reserve(sortiert.size() + 2);
  ergebnis.push_back({".", true, 0});
  ergebnis.push_back({"..", true, 0});
  for (auto& [_, e] : sortiert) ergebnis.push_back(std::move(e));
  return ergebnis;
}

namespace {

// A file that tells a size of 0 is read as empty when it is: its first read ends at once.
GanzLesenErgebnis LeereDateiPruefen(int fd) {
  char probe = 0;
  for (;;) {
    const ssize_t gelesen = ::read(fd, &probe, 1);
    if (gelesen == 0) return GanzLesenErgebnis::Gelesen;
    if (gelesen < 0 && errno == EINTR) continue;
    return GanzLesenErgebnis::Fehler;
  }
}

// The whole-file read behind both forms of DateiGanzLesen; `Bytes` is std::string or a vector of bytes.
template <typename Bytes, typename Nach>
GanzLesenErgebnis GanzLesen(const std::string& pfad, std::uint64_t hoechstens, Bytes& inhalt, std::size_t platzDahinter,
                            Nach&& nachSchritt) {
  inhalt.clear();
  // A regular file never blocks, so the descriptor keeps O_NONBLOCK. A file that opens under its text as
  // written needs no case look-up: that is the path the look-up would give.
  constexpr int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(LexikalischerPfad(pfad).c_str(), flags);
  if (fd < 0) fd = ::open(NativerPfad(pfad).c_str(), flags);
  Deskriptor ein(fd);
  if (!ein.gueltig()) return GanzLesenErgebnis::Fehler;
  struct stat info {};
  if (::fstat(ein.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return GanzLesenErgebnis::Fehler;
  const std::uint64_t groesse = static_cast<std::uint64_t>(info.st_size);
  if (groesse > hoechstens) return GanzLesenErgebnis::ZuGross;
  // The bytes the file has when it is opened. A file that tells a size of 0 yet delivers a byte is none on disk
  // but one the kernel makes up as it is read (some of them without end): it is refused like a device, before
  // anything is allocated for it.
  if (groesse == 0) return LeereDateiPruefen(ein.fd());
  inhalt.reserve(static_cast<std::size_t>(groesse) + platzDahinter);
  inhalt.resize(static_cast<std::size_t>(groesse));
  // Steps of the size the kernel reads ahead: one read() of a whole large file that is not in the page cache
  // waits for the disk in pieces, while steps let the kernel fetch the next piece during the copy of this one
  // (about twice as fast for a file of some megabytes).
  constexpr std::size_t Schritt = std::size_t{1} << 17;
  // A file of more than one step is read front to back: the kernel may then read further ahead (as cat asks).
  if (groesse > Schritt) ::posix_fadvise(ein.fd(), 0, 0, POSIX_FADV_SEQUENTIAL);
  std::size_t gefuellt = 0;
  while (gefuellt < inhalt.size()) {
    const std::size_t anzahl = std::min(inhalt.size() - gefuellt, Schritt);
    const ssize_t gelesen = ::read(ein.fd(), inhalt.data() + gefuellt, anzahl);
    if (gelesen < 0) {
      if (errno == EINTR) continue;
      inhalt.clear();
      return GanzLesenErgebnis::Fehler;
    }
    if (gelesen == 0) break;
    gefuellt += static_cast<std::size_t>(gelesen);
    nachSchritt(gefuellt);
  }
  inhalt.resize(gefuellt);
  return GanzLesenErgebnis::Gelesen;
}

}  // namespace

GanzLesenErgebnis DateiGanzLesen(const std::string& pfad, std::uint64_t hoechstens, std::string& inhalt) {
  return GanzLesen(pfad, hoechstens, inhalt, 0, [](std::size_t) {});
}

GanzLesenErgebnis DateiGanzLesen(const std::string& pfad, std::uint64_t hoechstens, Bytepuffer& inhalt,
                                 std::size_t platzDahinter) {
  return GanzLesen(pfad, hoechstens, inhalt, platzDahinter, [](std::size_t) {});
}

GanzLesenErgebnis DateiGanzLesen(const std::string& pfad, std::uint64_t hoechstens, Bytepuffer& inhalt,
                                 std::size_t platzDahinter, const std::function<void(std::size_t)>& nachSchritt) {
  return GanzLesen(pfad, hoechstens, inhalt, platzDahinter, nachSchritt);
}

std::optional<std::string> DateiLesen(const std::string& pfad) {
  std::string inhalt;
  if (DateiGanzLesen(pfad, std::numeric_limits<std::size_t>::max() / 2, inhalt) != GanzLesenErgebnis::Gelesen)
    return std::nullopt;
  return inhalt;
}

std::string AktuellerOrdner() {
  std::error_code fehler;
  const fs::path aktuell = fs::current_path(fehler);
  if (fehler) return {};
  return PfadText(aktuell);
}

Fehlercode AktuellenOrdnerSetzen(const std::string& pfad) {
  const fs::path p = NativerPfad(pfad);
  if (::chdir(p.c_str()) == 0) return ERROR_SUCCESS;
  const int fehlerNr = errno;
  if (fehlerNr == ENOTDIR && Existiert(p) && !IstOrdner(p)) return ERROR_DIRECTORY;
  return Abbilden(fehlerNr, p);
}

}  // namespace plattform

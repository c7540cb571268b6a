#include "platform/Dateien.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <utility>

#include "platform/Codec.h"
#include "platform/Pfade.h"

namespace plattform {

namespace fs = std::filesystem;

namespace {

bool Existiert(const fs::path& p) {
  struct stat info {};
  return lstat(p.c_str(), &info) == 0;
}

bool IstOrdner(const fs::path& p) {
  struct stat info {};
  return stat(p.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The entry at a name itself, a link not followed.
bool EintragStat(const fs::path& p, struct stat& info) { return ::lstat(p.c_str(), &info) == 0; }

// A regular file whose owner may not write: the read-only attribute, which no write of ours overrides.
bool Schreibgeschuetzt(const struct stat& info) { return S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0; }

// Windows tells a missing file (2) from a missing folder on the way to it (3).
Fehlercode FehltCode(const fs::path& p) {
  return IstOrdner(p.parent_path()) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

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

// Writes everything; the errno of the failure, or 0.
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

// A new, exclusively created file beside `ziel`; nothing else ever has this name open.
struct Tempdatei {
  int fd = -1;
  fs::path pfad;
};

constexpr std::string_view TempPraefix = "~vtmp";
constexpr std::string_view TempEndung = ".tmp";

// The process id in a temporary name of ours ("~vtmp<pid>-<n>.tmp"), or 0 for any other name.
pid_t TempProzess(std::string_view name) {
  if (name.size() <= TempPraefix.size() + TempEndung.size() || name.substr(0, TempPraefix.size()) != TempPraefix ||
      name.substr(name.size() - TempEndung.size()) != TempEndung)
    return 0;
  name = name.substr(TempPraefix.size(), name.size() - TempPraefix.size() - TempEndung.size());
  const std::string_view::size_type strich = name.find('-');
  if (strich == 0 || strich == std::string_view::npos || strich + 1 == name.size() || strich > 9) return 0;
  pid_t pid = 0;
  for (std::string_view::size_type i = 0; i < name.size(); ++i) {
    if (i == strich) continue;
    if (name[i] < '0' || name[i] > '9') return 0;
    if (i < strich) pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

// Temporary files a killed write of ours left in `ordner`: those of this process id (a live write of this
// process never leaves one behind between calls) and those of a process that no longer runs. Another running
// copy of the program keeps its own. Each folder is looked through once per run, so writing many files into one
// folder does not list it again for every file.
void AlteTempdateienEntfernen(const fs::path& ordner) {
  static std::mutex sperre;
  static std::set<std::string> erledigt;
  {
    std::lock_guard<std::mutex> halten(sperre);
    if (!erledigt.insert(ordner.string()).second) return;
  }
  const fs::path liste = ordner.empty() ? fs::path(".") : ordner;
  DIR* verzeichnis = ::opendir(liste.c_str());
  if (verzeichnis == nullptr) return;
  const pid_t eigene = ::getpid();
  std::vector<std::string> alt;
  while (const dirent* eintrag = ::readdir(verzeichnis)) {
    const pid_t pid = TempProzess(eintrag->d_name);
    if (pid <= 0) continue;
    if (pid != eigene && !(::kill(pid, 0) != 0 && errno == ESRCH)) continue;
    alt.emplace_back(eintrag->d_name);
  }
  ::closedir(verzeichnis);
  for (const std::string& name : alt) {
    struct stat info {};
    const fs::path pfad = liste / name;
    if (EintragStat(pfad, info) && S_ISREG(info.st_mode)) ::unlink(pfad.c_str());
  }
}

int TempAnlegen(const fs::path& ziel, Tempdatei& temp) {
  const fs::path ordner = ziel.parent_path();
  AlteTempdateienEntfernen(ordner);
  // Numbers run on through the process, so that files written together (a pair) do not try the same name.
  static std::atomic<unsigned> naechste{0};
  const std::string praefix = "~vtmp" + std::to_string(::getpid()) + "-";
  for (int versuch = 0; versuch < 1000; ++versuch) {
    const unsigned nummer = naechste.fetch_add(1, std::memory_order_relaxed) % 1000000u;
    temp.pfad = ordner / (praefix + std::to_string(nummer) + ".tmp");
    // A new name only: whatever stands there, a link included, is never opened.
    temp.fd = ::open(temp.pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (temp.fd >= 0) return 0;
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Opens an existing file for reading without blocking on a FIFO or a device, and keeps it only when it is a
// regular file; -1 with errno set otherwise (EACCES for anything but a regular file or a link to one).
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

// Where a replacing write may go: not onto a folder and not over a read-only file; 0 or the errno to report.
int ErsetzenErlaubt(const fs::path& p) {
  struct stat info {};
  if (!EintragStat(p, info)) return 0;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (Schreibgeschuetzt(info)) return EACCES;
  return 0;
}

// A new file under a temporary name beside `p`, renamed over `p` at once: what stood there (a link, a FIFO, a
// device node or an old file) is replaced, never opened. The replaced regular file's permissions stay. The
// descriptor of the new file, or -1 with errno set.
int ErsetzendAnlegen(const fs::path& p) {
  if (const int fehlerNr = ErsetzenErlaubt(p); fehlerNr != 0) {
    errno = fehlerNr;
    return -1;
  }
  Tempdatei temp;
  if (const int fehlerNr = TempAnlegen(p, temp); fehlerNr != 0) {
    errno = fehlerNr;
    return -1;
  }
  struct stat alt {};
  if (EintragStat(p, alt) && S_ISREG(alt.st_mode)) ::fchmod(temp.fd, alt.st_mode & 07777);
  if (::rename(temp.pfad.c_str(), p.c_str()) != 0) {
    const int fehlerNr = errno;
    ::close(temp.fd);
    ::unlink(temp.pfad.c_str());
    errno = fehlerNr == ENOENT ? EIO : fehlerNr;
    return -1;
  }
  return temp.fd;
}

// Renames without replacing: EEXIST when the target exists. Falls back to a hard link where the file system
// knows no exclusive rename.
int UmbenennenOhneErsetzen(const fs::path& alt, const fs::path& neu) {
  if (::renameat2(AT_FDCWD, alt.c_str(), AT_FDCWD, neu.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  if (Existiert(neu)) return EEXIST;
  return ::rename(alt.c_str(), neu.c_str()) == 0 ? 0 : errno;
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

namespace {

// The entry a path text names: its native path and whether it exists, with its status (`folgen`: through a
// link). An entry found under the text as written is the one the case look-up would give, so the look-up is only
// made when that fails; a missing entry gets the look-up's path.
bool EintragSuchen(const std::string& pfad, bool folgen, fs::path& nativ, struct stat& info) {
  auto status = [&](const fs::path& p) { return (folgen ? ::stat(p.c_str(), &info) : ::lstat(p.c_str(), &info)) == 0; };
  nativ = LexikalischerPfad(pfad);
  if (status(nativ)) return true;
  nativ = NativerPfad(pfad);
  return status(nativ);
}

bool StatusVon(const std::string& pfad, bool folgen, struct stat& info) {
  fs::path nativ;
  return EintragSuchen(pfad, folgen, nativ, info);
}

}  // namespace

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
  auto schluessel = [](const std::string& name) {
    std::u32string gross;
    gross.reserve(name.size());
    for (const char c : name) gross.push_back(UnicodeGross(Cp1252ZuUnicode(static_cast<unsigned char>(c))));
    return gross;
  };
  std::vector<std::pair<std::u32string, Ordnereintrag>> sortiert;
  sortiert.reserve(eintraege.size());
  for (Ordnereintrag& e : eintraege) sortiert.emplace_back(schluessel(e.name), std::move(e));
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

namespace {

// Files written together, each to a new temporary file beside its target, then renamed over the targets in
// order; with `sichern` each reaches the disk before the renames.
Fehlercode GemeinsamErsetzen(const std::vector<ErsatzInhalt>& dateien, std::size_t& fehlerIndex, bool sichern) {
  struct Ersatz {
    fs::path ziel;
    Tempdatei temp;
    mode_t rechte = 0;  // of the regular file replaced, else 0
  };
  std::vector<Ersatz> ersatz(dateien.size());
  auto aufgeben = [&](std::size_t i, Fehlercode code) {
    for (Ersatz& e : ersatz) {
      if (e.temp.fd >= 0) ::close(e.temp.fd);
      if (!e.temp.pfad.empty()) ::unlink(e.temp.pfad.c_str());
    }
    fehlerIndex = i;
    return code;
  };
  // A file that vanished under its own write is a write fault, not a missing path.
  auto verwerfen = [&](std::size_t i, int fehlerNr) {
    return aufgeben(i, fehlerNr == ENOENT ? ERROR_WRITE_FAULT : Abbilden(fehlerNr, ersatz[i].ziel));
  };
  // Every target is looked at before anything is written.
  for (std::size_t i = 0; i < dateien.size(); ++i) {
    struct stat info {};
    if (!EintragSuchen(dateien[i].pfad, /*folgen=*/false, ersatz[i].ziel, info)) continue;
    if (Schreibgeschuetzt(info)) return verwerfen(i, EACCES);
    if (S_ISREG(info.st_mode)) ersatz[i].rechte = info.st_mode & 07777;
  }
  for (std::size_t i = 0; i < dateien.size(); ++i) {
    Ersatz& e = ersatz[i];
    if (const int fehlerNr = TempAnlegen(e.ziel, e.temp); fehlerNr != 0) {
      e.temp.pfad.clear();
      return aufgeben(i, Abbilden(fehlerNr, e.ziel));  // a missing folder is a missing path
    }
    const std::string leer;
    const std::string& inhalt = dateien[i].inhalt != nullptr ? *dateien[i].inhalt : leer;
    int fehlerNr = AllesSchreiben(e.temp.fd, inhalt.data(), inhalt.size());
    if (sichern && fehlerNr == 0 && ::fsync(e.temp.fd) != 0 && errno != EINVAL && errno != EROFS) fehlerNr = errno;
    // The replaced file keeps its permissions.
    if (fehlerNr == 0 && e.rechte != 0) ::fchmod(e.temp.fd, e.rechte);
    if (const int beimSchliessen = DeskriptorSchliessen(e.temp.fd); fehlerNr == 0) fehlerNr = beimSchliessen;
    e.temp.fd = -1;
    if (fehlerNr != 0) return verwerfen(i, fehlerNr);
  }
  for (std::size_t i = 0; i < dateien.size(); ++i) {
    Ersatz& e = ersatz[i];
    const EintragsAenderung aenderung(e.ziel);
    if (::rename(e.temp.pfad.c_str(), e.ziel.c_str()) != 0) return verwerfen(i, errno);
    e.temp.pfad.clear();
  }
  return ERROR_SUCCESS;
}

// The whole-file write of DateiSchreiben and DateiSicherSchreiben: one file written that way.
Fehlercode ErsetzendSchreiben(const std::string& pfad, const std::string& inhalt, bool sichern) {
  std::size_t fehlerIndex = 0;
  return GemeinsamErsetzen({{pfad, &inhalt}}, fehlerIndex, sichern);
}

}  // namespace

Fehlercode DateienGemeinsamErsetzen(const std::vector<ErsatzInhalt>& dateien, std::size_t& fehlerIndex) {
  return GemeinsamErsetzen(dateien, fehlerIndex, /*sichern=*/false);
}

Fehlercode DateiSchreiben(const std::string& pfad, const std::string& inhalt) {
  return ErsetzendSchreiben(pfad, inhalt, /*sichern=*/false);
}

Fehlercode DateiSicherSchreiben(const std::string& pfad, const std::string& inhalt) {
  return ErsetzendSchreiben(pfad, inhalt, /*sichern=*/true);
}

Ersatzdatei::~Ersatzdatei() { Verwerfen(); }

void Ersatzdatei::Verwerfen() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
  fd_ = -1;
  temp_.clear();
  puffer_.clear();
}

Fehlercode Ersatzdatei::Oeffnen(const std::string& pfad) {
  Verwerfen();
  fehler_ = 0;
  rechte_ = 0;
  fs::path ziel;
  struct stat info {};
  if (EintragSuchen(pfad, /*folgen=*/false, ziel, info)) {
    if (S_ISDIR(info.st_mode) || Schreibgeschuetzt(info)) return ERROR_ACCESS_DENIED;
    if (S_ISREG(info.st_mode)) rechte_ = info.st_mode & 07777;
  }
  Tempdatei temp;
  if (const int fehlerNr = TempAnlegen(ziel, temp); fehlerNr != 0) return Abbilden(fehlerNr, ziel);
  fd_ = temp.fd;
  temp_ = temp.pfad.string();
  ziel_ = ziel.string();
  return ERROR_SUCCESS;
}

bool Ersatzdatei::Schreiben(std::string_view bytes) {
  constexpr std::size_t Puffergroesse = std::size_t{1} << 16;
  if (fd_ < 0 && fehler_ == 0) fehler_ = EBADF;
  if (fehler_ != 0) return false;
  if (puffer_.size() + bytes.size() <= Puffergroesse) {
    puffer_ += bytes;
    return true;
  }
  fehler_ = AllesSchreiben(fd_, puffer_.data(), puffer_.size());
  puffer_.clear();
  if (fehler_ == 0 && bytes.size() > Puffergroesse) {
    fehler_ = AllesSchreiben(fd_, bytes.data(), bytes.size());
  } else {
    puffer_ += bytes;
  }
  return fehler_ == 0;
}

Fehlercode Ersatzdatei::Abschliessen() {
  if (fd_ < 0) return ERROR_WRITE_FAULT;
  int fehlerNr = fehler_ != 0 ? fehler_ : AllesSchreiben(fd_, puffer_.data(), puffer_.size());
  if (fehlerNr == 0 && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) fehlerNr = errno;
  if (fehlerNr == 0 && rechte_ != 0) ::fchmod(fd_, static_cast<mode_t>(rechte_));
  if (const int beimSchliessen = DeskriptorSchliessen(fd_); fehlerNr == 0) fehlerNr = beimSchliessen;
  fd_ = -1;
  const fs::path ziel = ziel_;
  if (fehlerNr == 0) {
    const EintragsAenderung aenderung(ziel);
    if (::rename(temp_.c_str(), ziel.c_str()) == 0) {
      temp_.clear();
      puffer_.clear();
      return ERROR_SUCCESS;
    }
    fehlerNr = errno;
  }
  Verwerfen();
  // A file that vanished under its own write is a write fault, not a missing path.
  return fehlerNr == ENOENT ? ERROR_WRITE_FAULT : Abbilden(fehlerNr, ziel);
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

// ---- BinaerDatei ----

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
    if (fd < 0 && modus == Modus::Anhaengen && errno == ENOENT) fd = ErsetzendAnlegen(p);
  }
  if (fd < 0) return false;
  datei_ = ::fdopen(fd, fmodus);
  if (datei_ == nullptr) {
    ::close(fd);
    return false;
  }
  if (modus == Modus::Anhaengen) ::fseeko(datei_, 0, SEEK_END);
  return true;
}

bool BinaerDatei::Schliessen() {
  if (datei_ == nullptr) return true;
  bool ok = !schreibfehler_;
  if (std::fflush(datei_) != 0) ok = false;
  if (std::fclose(datei_) != 0) ok = false;
  datei_ = nullptr;
  richtung_ = Richtung::Keine;
  if (!ok) fehler_ = true;
  return ok;
}

bool BinaerDatei::RichtungWechseln(Richtung neu) {
  if (richtung_ != Richtung::Keine && richtung_ != neu && ::fseeko(datei_, 0, SEEK_CUR) != 0) return false;
  richtung_ = neu;
  return true;
}

std::size_t BinaerDatei::Lesen(void* ziel, std::size_t n) {
  if (datei_ == nullptr || !RichtungWechseln(Richtung::Lesen)) {
    fehler_ = true;
    return 0;
  }
  if (n == 0) return 0;
  const std::size_t gelesen = std::fread(ziel, 1, n, datei_);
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
  if (datei_ == nullptr || position > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) ||
      ::fseeko(datei_, static_cast<off_t>(position), SEEK_SET) != 0) {
    fehler_ = true;
    return false;
  }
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
  if (richtung_ == Richtung::Schreiben && std::fflush(datei_) != 0) {
    fehler_ = true;
    schreibfehler_ = true;
  }
  struct stat info {};
  if (::fstat(::fileno(datei_), &info) != 0) return 0;
  return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace plattform

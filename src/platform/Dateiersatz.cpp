#include "platform/Dateien.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateienIntern.h"
#include "platform/Pfade.h"

namespace plattform {

// Writes that replace their targets: each goes to a new temporary file beside its target, which is renamed over the
// target once it is complete.

namespace fs = std::filesystem;
using namespace intern;

namespace {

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

// Where a replacing write may go: not onto a folder and not over a read-only file; 0 or the errno to report.
int ErsetzenErlaubt(const fs::path& p) {
  struct stat info {};
  if (!EintragStat(p, info)) return 0;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (Schreibgeschuetzt(info)) return EACCES;
  return 0;
}

}  // namespace

namespace intern {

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

}  // namespace intern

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

}  // namespace plattform

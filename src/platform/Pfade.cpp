#include "platform/Pfade.h"

#include <pwd.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/Codec.h"

namespace plattform {

namespace fs = std::filesystem;

namespace {

bool IstTrenner(char c) { return c == '\\' || c == '/'; }

bool IstLaufwerksbuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The components of a path text; empty ones (doubled or trailing separators) are dropped, as Windows does.
std::vector<std::string> Komponenten(std::string_view text) {
  std::vector<std::string> teile;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || IstTrenner(text[i])) {
      if (i > anfang) teile.emplace_back(text.substr(anfang, i - anfang));
      anfang = i + 1;
    }
  }
  return teile;
}

bool Existiert(const fs::path& p) {
  std::error_code fehler;
  return fs::symlink_status(p, fehler).type() != fs::file_type::not_found && !fehler;
}

std::u32string Gefaltet(const std::u32string& text) {
  std::u32string ergebnis = text;
  for (char32_t& c : ergebnis) c = UnicodeGross(c);
  return ergebnis;
}

// What tells whether a folder's entries may have changed since it was listed: an entry created, renamed or
// removed sets the folder's change times (and on most file systems its size).
struct Ordnerstand {
  dev_t geraet = 0;
  ino_t knoten = 0;
  timespec geaendert{};  // mtime
  timespec status{};     // ctime
  off_t groesse = 0;

  bool operator==(const Ordnerstand& b) const {
    return geraet == b.geraet && knoten == b.knoten && geaendert.tv_sec == b.geaendert.tv_sec &&
           geaendert.tv_nsec == b.geaendert.tv_nsec && status.tv_sec == b.status.tv_sec &&
           status.tv_nsec == b.status.tv_nsec && groesse == b.groesse;
  }
};

std::optional<Ordnerstand> StandVon(const fs::path& ordner) {
  struct stat info {};
  if (::stat(ordner.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  return Ordnerstand{info.st_dev, info.st_ino, info.st_mtim, info.st_ctim, info.st_size};
}

bool Vor(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The clock the file system takes its change times from (it reads the coarse clock, never ahead of it).
timespec Grobzeit() {
  timespec jetzt{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &jetzt);
  return jetzt;
}

// The names of one folder by their upper-case form.
struct Ordnerindex {
  Ordnerstand stand;
  // The folder was changed in the same clock tick as it was listed: a later change in that tick would leave
  // its times as they are, so the index is not trusted and the folder is listed again on its next use.
  bool unsicher = true;
  // The folder's state right after the program's own last change of it. A change in the same tick by another
  // process could hide behind it as behind any look-up made a moment earlier; the program's own changes
  // therefore never make a listing untrusted.
  std::optional<Ordnerstand> eigenerStand;
  std::unordered_map<std::u32string, std::vector<std::string>> namen;  // upper case -> names (UTF-8)
};

// More folders than this and the indexes start over (a build touches a handful).
constexpr std::size_t HoechstensOrdner = 256;

struct Indexspeicher {
  std::mutex sperre;
  std::unordered_map<std::string, Ordnerindex> ordner;  // by native folder path
  std::uint64_t listungen = 0;
};

Indexspeicher& Speicher() {
  static Indexspeicher speicher;
  return speicher;
}

void NameEintragen(Ordnerindex& index, std::string name) {
  std::vector<std::string>& namen = index.namen[Gefaltet(Utf8ZuUnicode(name))];
  if (std::find(namen.begin(), namen.end(), name) == namen.end()) namen.push_back(std::move(name));
}

void NameAustragen(Ordnerindex& index, const std::string& name) {
  const auto it = index.namen.find(Gefaltet(Utf8ZuUnicode(name)));
  if (it == index.namen.end()) return;
  std::erase(it->second, name);
  if (it->second.empty()) index.namen.erase(it);
}

// Lists `ordner` into `index`; false when it cannot be read. The folder's state is taken before and after: a
// folder that changed meanwhile is listed again (a few times, then the listing is kept but not trusted).
bool Auflisten(const fs::path& ordner, Ordnerindex& index, std::uint64_t& listungen) {
  for (int versuch = 0; versuch < 3; ++versuch) {
    const timespec beginn = Grobzeit();
    const std::optional<Ordnerstand> vorher = StandVon(ordner);
    if (!vorher) return false;
    index.namen.clear();
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
      NameEintragen(index, it->path().filename().string());
    }
    ++listungen;
    if (fehler) return false;
    const std::optional<Ordnerstand> nachher = StandVon(ordner);
    if (!nachher) return false;
    index.stand = *nachher;
    index.unsicher = !(Vor(nachher->geaendert, beginn) && Vor(nachher->status, beginn)) &&
                     !(index.eigenerStand && *index.eigenerStand == *nachher);
    if (*vorher == *nachher) return true;
  }
  index.unsicher = true;
  return true;
}

// The name of an entry of `ordner` equal to `gesucht` (UTF-8) ignoring case; the first by byte order when
// several are, so the choice does not depend on the order the file system lists them in.
std::optional<std::string> OhneGrossKleinSuchen(const fs::path& ordner, const std::string& gesucht) {
  const std::u32string ziel = Gefaltet(Utf8ZuUnicode(gesucht));
  Indexspeicher& speicher = Speicher();
  const std::lock_guard<std::mutex> gesperrt(speicher.sperre);
  const std::optional<Ordnerstand> stand = StandVon(ordner);
  auto it = speicher.ordner.find(ordner.native());
  if (!stand) {
    if (it != speicher.ordner.end()) speicher.ordner.erase(it);
    return std::nullopt;
  }
  if (it == speicher.ordner.end() || it->second.unsicher || !(it->second.stand == *stand)) {
    if (it == speicher.ordner.end()) {
      if (speicher.ordner.size() >= HoechstensOrdner) speicher.ordner.clear();
      it = speicher.ordner.try_emplace(ordner.native()).first;
    }
    if (!Auflisten(ordner, it->second, speicher.listungen)) {
      speicher.ordner.erase(it);
      return std::nullopt;
    }
  }
  const auto treffer = it->second.namen.find(ziel);
  if (treffer == it->second.namen.end()) return std::nullopt;
  return *std::min_element(treffer->second.begin(), treffer->second.end());
}

fs::path HeimOrdner() {
  if (const char* heim = std::getenv("HOME"); heim != nullptr && *heim != '\0') return heim;
  if (const passwd* eintrag = getpwuid(getuid()); eintrag != nullptr && eintrag->pw_dir != nullptr) {
    return eintrag->pw_dir;
  }
  return "/";
}

// The folder a drive letter stands for. A drive Wine does not know keeps its dosdevices path, so that the
// file call that follows fails as it would on a missing drive.
fs::path Laufwerk(char buchstabe) {
  const char klein = static_cast<char>(buchstabe | 0x20);
  const fs::path prefix = WinePrefix();
  const fs::path geraet = prefix / "dosdevices" / (std::string(1, klein) + ":");
  std::error_code fehler;
  if (fs::exists(geraet, fehler)) return geraet;
  if (klein == 'c') {
    const fs::path laufwerkC = prefix / "drive_c";
    if (fs::exists(laufwerkC, fehler)) return laufwerkC;
  }
  return geraet;
}

}  // namespace

fs::path WinePrefix() {
  if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') return prefix;
  return HeimOrdner() / ".wine";
}

namespace {

// A path text taken apart without touching the entries it names: the root, the components below it (UTF-8),
// and the index of the first component that came from the text (those before it are the current folder's).
struct Zerlegung {
  fs::path wurzel;
  std::vector<std::string> teile;
  std::size_t erste = 0;
};

Zerlegung Zerlegen(const std::string& pfadText) {
  Zerlegung z;
  // The file functions of Windows take C strings: a text ends at its first NUL.
  std::string_view rest(pfadText.c_str());
  if (rest.size() >= 2 && IstLaufwerksbuchstabe(rest[0]) && rest[1] == ':') {
    z.wurzel = Laufwerk(rest[0]);
    rest.remove_prefix(2);
  } else if (!rest.empty() && IstTrenner(rest[0])) {
    z.wurzel = "/";
  } else {
    std::error_code fehler;
    const fs::path aktuell = fs::current_path(fehler);
    z.wurzel = "/";
    for (const fs::path& teil : aktuell.relative_path()) {
      if (!teil.empty()) z.teile.push_back(teil.string());
    }
  }
  // ".." and "." are taken lexically, as Windows does before it touches the file system; ".." never climbs
  // above the drive (or the root). Names are converted to the file system's UTF-8 here.
  z.erste = z.teile.size();
  for (const std::string& roh : Komponenten(rest)) {
    if (roh == ".") continue;
    if (roh == "..") {
      if (!z.teile.empty()) z.teile.pop_back();
      z.erste = std::min(z.erste, z.teile.size());
      continue;
    }
    z.teile.push_back(Cp1252ZuUtf8(roh));
  }
  return z;
}

}  // namespace

fs::path LexikalischerPfad(const std::string& pfadText) {
  Zerlegung z = Zerlegen(pfadText);
  fs::path pfad = std::move(z.wurzel);
  for (const std::string& teil : z.teile) pfad /= teil;
  return pfad;
}

fs::path NativerPfad(const std::string& pfadText) {
  const Zerlegung z = Zerlegen(pfadText);
  const fs::path& wurzel = z.wurzel;
  const std::vector<std::string>& teile = z.teile;
  const std::size_t erste = z.erste;

  // The longest prefix that exists with the exact case needs no matching: an existing path costs one status
  // call, a new file in an existing folder two. Every shorter prefix of an existing one exists as well.
  std::vector<fs::path> stufen;  // stufen[i]: wurzel with the first i components
  stufen.reserve(teile.size() + 1);
  stufen.push_back(wurzel);
  for (const std::string& teil : teile) stufen.push_back(stufen.back() / teil);
  std::size_t exakt = teile.size();
  while (exakt > 0 && !Existiert(stufen[exakt])) --exakt;
  if (exakt == teile.size() || exakt < erste || (exakt == 0 && !Existiert(wurzel))) return stufen.back();

  // Below the exact prefix each component is matched against what exists; below one that matches nothing there
  // is nothing to match, and the rest stays as written.
  fs::path aktuell = stufen[exakt];
  for (std::size_t i = exakt; i < teile.size(); ++i) {
    const std::string& name = teile[i];
    if (i > exakt && Existiert(aktuell / name)) {
      aktuell /= name;
      continue;
    }
    std::optional<std::string> treffer = OhneGrossKleinSuchen(aktuell, name);
    if (!treffer) {
      for (std::size_t j = i; j < teile.size(); ++j) aktuell /= teile[j];
      return aktuell;
    }
    aktuell /= *treffer;
  }
  return aktuell;
}

EintragsAenderung::~EintragsAenderung() {
  if (!aktiv_) return;
  try {
    const fs::path ordner = nativ_.parent_path();
    const std::string name = nativ_.filename().string();
    Indexspeicher& speicher = Speicher();
    const std::lock_guard<std::mutex> gesperrt(speicher.sperre);
    // A folder that was itself removed or replaced loses its index (one the program only tried to create again
    // keeps it).
    if (const auto eigener = speicher.ordner.find(nativ_.native()); eigener != speicher.ordner.end()) {
      const std::optional<Ordnerstand> jetzt = StandVon(nativ_);
      if (!jetzt || jetzt->geraet != eigener->second.stand.geraet || jetzt->knoten != eigener->second.stand.knoten) {
        speicher.ordner.erase(eigener);
      }
    }
    const auto it = speicher.ordner.find(ordner.native());
    if (it == speicher.ordner.end() || name.empty()) return;
    const std::optional<Ordnerstand> stand = StandVon(ordner);
    if (!stand) {
      speicher.ordner.erase(it);
      return;
    }
    if (Existiert(nativ_)) {
      NameEintragen(it->second, name);
    } else {
      NameAustragen(it->second, name);
    }
    it->second.stand = *stand;
    it->second.eigenerStand = *stand;
  } catch (...) {
    // Without memory the indexes are dropped; the next look-up lists the folder again.
    Indexspeicher& speicher = Speicher();
    const std::lock_guard<std::mutex> gesperrt(speicher.sperre);
    speicher.ordner.clear();
  }
}

std::uint64_t OrdnerlistungenBisher() {
  Indexspeicher& speicher = Speicher();
  const std::lock_guard<std::mutex> gesperrt(speicher.sperre);
  return speicher.listungen;
}

std::string PfadText(const fs::path& nativ) { return Utf8ZuCp1252(nativ.string()); }

namespace {

bool BeginntWort(char vorher) {
  return vorher == ' ' || vorher == '\t' || vorher == '\r' || vorher == '\n' || vorher == '\'' || vorher == '"' ||
         vorher == '(' || vorher == '[' || vorher == '<';
}

bool EndetWort(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One path of a message in one style.
std::string PfadZurAnzeige(std::string pfad) {
  std::replace(pfad.begin(), pfad.end(), '\\', '/');
  std::string laufwerkC = PfadText(WinePrefix() / "drive_c");
  while (laufwerkC.size() > 1 && laufwerkC.back() == '/') laufwerkC.pop_back();
  const bool imPrefix = pfad.compare(0, laufwerkC.size(), laufwerkC) == 0 &&
                        (pfad.size() == laufwerkC.size() || pfad[laufwerkC.size()] == '/');
  if (!imPrefix) return pfad;
  std::string windows = "C:" + pfad.substr(laufwerkC.size());
  std::replace(windows.begin(), windows.end(), '/', '\\');
  if (windows.size() == 2) windows += '\\';
  return windows;
}

}  // namespace

std::string PfadeZurAnzeige(const std::string& meldung) {
  std::string ergebnis;
  ergebnis.reserve(meldung.size());
  std::size_t i = 0;
  while (i < meldung.size()) {
    const bool pfadAnfang = meldung[i] == '/' && (i == 0 || BeginntWort(meldung[i - 1])) && i + 1 < meldung.size() &&
                            !EndetWort(meldung[i + 1]) && meldung[i + 1] != '/';
    if (!pfadAnfang) {
      ergebnis += meldung[i++];
      continue;
    }
    // The path runs to the end of its word; a closing quote that matches the opening one ends it as well.
    const char anfuehrung = i > 0 && (meldung[i - 1] == '\'' || meldung[i - 1] == '"') ? meldung[i - 1] : '\0';
    auto wortEnde = [&](std::size_t ab) {
      while (ab < meldung.size() && !EndetWort(meldung[ab]) && meldung[ab] != anfuehrung) ++ab;
      return ab;
    };
    std::size_t ende = wortEnde(i);
    // Words after a single blank that hold a backslash continue the path.
    while (ende + 1 < meldung.size() && meldung[ende] == ' ' && !EndetWort(meldung[ende + 1])) {
      const std::size_t naechstes = wortEnde(ende + 1);
      if (meldung.find('\\', ende + 1) >= naechstes) break;
      ende = naechstes;
    }
    ergebnis += PfadZurAnzeige(meldung.substr(i, ende - i));
    i = ende;
  }
  return ergebnis;
}

std::string OrdnerMitTrenner(const std::string& pfadText) {
  const std::size_t pos = pfadText.find_last_of("\\/");
  if (pos == std::string::npos) return {};
  return pfadText.substr(0, pos + 1);
}

std::string DateinameVon(const std::string& pfadText) {
  const std::size_t pos = pfadText.find_last_of("\\/");
  if (pos == std::string::npos) return pfadText;
  return pfadText.substr(pos + 1);
}

}  // namespace plattform

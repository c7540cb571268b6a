#include "platform/Pfade.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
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

// The name of an entry of `ordner` equal to `gesucht` (UTF-8) ignoring case; the first by byte order when
// several are, so the choice does not depend on the order the file system lists them in.
std::optional<std::string> OhneGrossKleinSuchen(const fs::path& ordner, const std::string& gesucht) {
  const std::u32string ziel = Gefaltet(Utf8ZuUnicode(gesucht));
  std::optional<std::string> treffer;
  std::error_code fehler;
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    std::string name = it->path().filename().string();
    if (Gefaltet(Utf8ZuUnicode(name)) != ziel) continue;
    if (!treffer || name < *treffer) treffer = std::move(name);
  }
  return treffer;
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

fs::path NativerPfad(const std::string& pfadText) {
  fs::path wurzel;
  std::vector<std::string> teile;  // already resolved components below `wurzel` (UTF-8)
  // The file functions of Windows take C strings: a text ends at its first NUL.
  std::string_view rest(pfadText.c_str());
  if (rest.size() >= 2 && IstLaufwerksbuchstabe(rest[0]) && rest[1] == ':') {
    wurzel = Laufwerk(rest[0]);
    rest.remove_prefix(2);
  } else if (!rest.empty() && IstTrenner(rest[0])) {
    wurzel = "/";
  } else {
    std::error_code fehler;
    const fs::path aktuell = fs::current_path(fehler);
    wurzel = "/";
    for (const fs::path& teil : aktuell.relative_path()) {
      if (!teil.empty()) teile.push_back(teil.string());
    }
  }

  // ".." and "." are taken lexically, as Windows does before it touches the file system; ".." never climbs
  // above the drive (or the root).
  fs::path aktuell = wurzel;
  for (const std::string& teil : teile) aktuell /= teil;
  bool gibtEsNoch = Existiert(aktuell);  // only below an existing folder is case matching worth trying
  for (const std::string& roh : Komponenten(rest)) {
    if (roh == ".") continue;
    if (roh == "..") {
      if (!teile.empty()) teile.pop_back();
      aktuell = wurzel;
      for (const std::string& teil : teile) aktuell /= teil;
      gibtEsNoch = Existiert(aktuell);
      continue;
    }
    std::string name = Cp1252ZuUtf8(roh);
    if (gibtEsNoch && !Existiert(aktuell / name)) {
      if (std::optional<std::string> treffer = OhneGrossKleinSuchen(aktuell, name)) {
        name = std::move(*treffer);
      } else {
        gibtEsNoch = false;
      }
    }
    aktuell /= name;
    teile.push_back(std::move(name));
  }
  return aktuell;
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

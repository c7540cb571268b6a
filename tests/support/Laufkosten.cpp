#include "support/Laufkosten.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <system_error>

#include "support/Speichermessung.h"

namespace testhilfe {

namespace {

struct EinUndAusgabe {
  std::uint64_t gelesen = 0, geschrieben = 0;
};

// rchar and wchar of /proc/self/io; nullopt when the file or either field is missing.
std::optional<EinUndAusgabe> EinUndAusgabeJetzt() {
  std::ifstream io("/proc/self/io");
  std::string feld;
  std::uint64_t wert = 0;
  bool r = false, w = false;
  EinUndAusgabe ergebnis;
  while (io >> feld >> wert) {
    if (feld == "rchar:") {
      ergebnis.gelesen = wert;
      r = true;
    } else if (feld == "wchar:") {
      ergebnis.geschrieben = wert;
      w = true;
    }
  }
  if (!r || !w) return std::nullopt;
  return ergebnis;
}

void DateienZaehlen(const std::filesystem::path& ordner, Laufkosten& kosten) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  for (fs::recursive_directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    std::error_code f;
    if (!it->is_regular_file(f)) continue;
    const std::uintmax_t groesse = it->file_size(f);
    if (f) continue;
    ++kosten.Dateien;
    kosten.Dateibytes += groesse;
  }
}

}  // namespace

bool EinUndAusgabeGezaehlt() { return EinUndAusgabeJetzt().has_value(); }

std::optional<Laufkosten> MitLaufkosten(const std::filesystem::path& ordner, const std::function<long()>& arbeit) {
  // The child hands its counts back through a small file beside the system's temp files, written after the
  // measure ends (MitSpeichermessung brings back one value).
  static std::atomic<int> laeufe{0};
  const std::filesystem::path bericht = std::filesystem::temp_directory_path() /
                                        ("laufkosten_" + std::to_string(::getpid()) + "_" + std::to_string(++laeufe));
  const std::optional<Speicherlauf> lauf = MitSpeichermessung([&] {
    const std::optional<EinUndAusgabe> vorher = EinUndAusgabeJetzt();
    const long ergebnis = arbeit();
    const std::optional<EinUndAusgabe> nachher = EinUndAusgabeJetzt();
    std::ofstream aus(bericht);
    if (vorher && nachher)
      aus << nachher->gelesen - vorher->gelesen << ' ' << nachher->geschrieben - vorher->geschrieben << '\n';
    return ergebnis;
  });
  std::ifstream ein(bericht);
  Laufkosten kosten;
  const bool gezaehlt = static_cast<bool>(ein >> kosten.Gelesen >> kosten.Geschrieben);
  ein.close();
  std::error_code fehler;
  std::filesystem::remove(bericht, fehler);
  if (!lauf || !gezaehlt) return std::nullopt;
  kosten.Ergebnis = lauf->Ergebnis;
  kosten.SpeicherKiB = lauf->ZuwachsKiB;
  DateienZaehlen(ordner, kosten);
  return kosten;
}

}  // namespace testhilfe

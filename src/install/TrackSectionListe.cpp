// The section list of a track type, read from its common file: the header is passed over and the string table
// walked string by string, all through one buffer that is filled in steps of 64 KiB.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "install/Install.h"
#include "ovl/OvlGrenzen.h"
#include "ovl/OvlKopflisten.h"
#include "ovl/Pufferleser.h"
#include "platform/Dateien.h"

namespace install {

namespace {

// The NUL-terminated strings of a table, one after the other. Of a string only its first 4096 bytes and its last
// four (where a tag stands) are kept, however long it is: a section name longer than a file name can be names no
// file, and cut it names none either.
class Stringleser {
 public:
  static constexpr std::size_t Schluss = 4;

  explicit Stringleser(ovl::Pufferleser& leser) : leser_(leser) {}

  // Reads the next string; false when the file ends before its 0 (such a string is dropped).
  bool Naechster() {
    anfang_.clear();
    schluss_.clear();
    laenge_ = 0;
    for (std::string_view vorrat = leser_.Vorrat(); !vorrat.empty(); vorrat = leser_.Vorrat()) {
      const std::size_t null = std::min(vorrat.find('\0'), vorrat.size());
      Anhaengen(vorrat.substr(0, null));
      if (null < vorrat.size()) {
        leser_.Verbrauchen(null + 1);
        return true;
      }
      leser_.Verbrauchen(null);
    }
    return false;
  }
  // The string's length, without its 0.
  std::uint64_t Laenge() const { return laenge_; }
  bool EndetAuf(std::string_view tag) const { return schluss_ == tag; }
  // Its first `n` bytes, as far as they are kept.
  std::string Anfang(std::uint64_t n) const {
    return anfang_.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(n, anfang_.size())));
  }

 private:
  void Anhaengen(std::string_view stueck) {
    laenge_ += stueck.size();
    anfang_.append(stueck.substr(0, ovl::InstallStringBehalten - anfang_.size()));
    schluss_.append(stueck.substr(stueck.size() - std::min(stueck.size(), Schluss)));
    if (schluss_.size() > Schluss) schluss_.erase(0, schluss_.size() - Schluss);
  }

  ovl::Pufferleser& leser_;
  std::string anfang_;
  std::string schluss_;
  std::uint64_t laenge_ = 0;
};

// Passes over a version-1 header (reference list, reserved word, loader table, the nine block counts) and reads
// the size word of the first block. NichtVersion1 for another version, a file that ends first, or a reference or
// loader count beyond what the rest of the file can hold; KopflisteZuLang for one the rest could hold beyond
// ovl::OvlKopflisteHoechstens.
TrackSectionListe::Ergebnis KopfUeberspringen(ovl::Pufferleser& leser, std::uint32_t& tabellengroesse) {
  using Ergebnis = TrackSectionListe::Ergebnis;
  std::uint32_t wert = 0;
  std::uint32_t version = 0;
  if (!leser.Wort(wert) || !leser.Wort(wert) || !leser.Wort(version) || version != 1) return Ergebnis::NichtVersion1;
  ovl::OvlKopflistenWahl wahl;
  wahl.Hoechstens = ovl::OvlKopflisteHoechstens;
  ovl::OvlKopflisten listen;
  const ovl::OvlKopflistenErgebnis kopf = ovl::OvlKopflistenLesen(leser, wahl, listen);
  if (kopf.UeberGrenze) return Ergebnis::KopflisteZuLang;
  return kopf.Gelesen && leser.Ueberspringen(9 * 4) && leser.Wort(tabellengroesse) ? Ergebnis::Gelesen
                                                                                   : Ergebnis::NichtVersion1;
}

}  // namespace

TrackSectionListe TrackSectionListeLesen(const std::string& pfad) {
  TrackSectionListe liste;
  plattform::BinaerDatei datei;
  if (!datei.Oeffnen(pfad, plattform::BinaerDatei::Modus::Lesen)) return liste;
  ovl::Pufferleser leser(datei);
  std::uint32_t tabellengroesse = 0;
  liste.ergebnis = KopfUeberspringen(leser, tabellengroesse);
  if (liste.ergebnis != TrackSectionListe::Ergebnis::Gelesen) return liste;

  // The strings up to the table's size. A file that ends before the table's size is consumed is cut short: a
  // name behind the cut would be left out of the list (not installed, or left behind by the uninstall), so the
  // track type is refused as one whose file is no readable version-1 file, nothing listed. The walk stops at the
  // name one past the list's capacity (the track type is refused), and after the 50000th string: a build stops
  // before its string table holds 50000 texts, so a longer block is no builder's string table, and the walk ends
  // there as at the table's end.
  constexpr std::string_view Tag = ":tks";
  Stringleser strings(leser);
  std::uint64_t verbraucht = 0;
  for (std::uint64_t n = 1; ovl::InstallStringsHoechstens.Haelt(n) && verbraucht < tabellengroesse; ++n) {
    if (!strings.Naechster()) {
      liste.ergebnis = TrackSectionListe::Ergebnis::NichtVersion1;
      liste.namen.clear();
      return liste;
    }
    verbraucht += strings.Laenge() + 1;
    if (!strings.EndetAuf(Tag)) continue;
    if (liste.namen.size() == TrackSectionListeKapazitaet) {
      liste.ergebnis = TrackSectionListe::Ergebnis::ZuVieleAbschnitte;
      liste.namen.clear();
      return liste;
    }
    liste.namen.push_back(strings.Anfang(strings.Laenge() - Tag.size()));
  }
  return liste;
}

}  // namespace install

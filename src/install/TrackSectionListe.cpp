// The section list of a track type, read from its common file: the header is passed over and the string table
// walked string by string, all through one buffer that is filled in steps of 64 KiB.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "install/Install.h"
#include "platform/Dateien.h"

namespace install {

namespace {

// Reads a file front to back through one buffer: numbers, skips and runs of bytes are served from memory, and the
// file is asked once per step of 64 KiB (a skip beyond the buffer is one seek), never once per field.
class Pufferleser {
 public:
  explicit Pufferleser(plattform::BinaerDatei& datei) : datei_(datei), groesse_(datei.Groesse()) {}

  // The bytes from the position to the end of the file.
  std::uint64_t Rest() const { return groesse_ > position_ ? groesse_ - position_ : 0; }

  // The buffered bytes from the position on, after reading the next step when none are left; empty at the end
  // of the file.
  std::string_view Vorrat() {
    if (anfang_ == ende_) {
      ende_ = datei_.Lesen(puffer_.data(), puffer_.size());
      anfang_ = 0;
    }
    return {puffer_.data() + anfang_, ende_ - anfang_};
  }
  // Moves on by n bytes of Vorrat().
  void Verbrauchen(std::size_t n) {
    anfang_ += n;
    position_ += n;
  }

  bool Ueberspringen(std::uint64_t n) {
    if (n > Rest()) return false;
    if (n <= ende_ - anfang_) {
      Verbrauchen(static_cast<std::size_t>(n));
      return true;
    }
    position_ += n;
    anfang_ = ende_ = 0;
    return datei_.Setzen(position_);
  }
  bool Wort(std::uint32_t& wert) { return Zahl(wert, 4); }
  bool Halbwort(std::uint32_t& wert) { return Zahl(wert, 2); }

 private:
  // A little-endian number of `bytes` bytes.
  bool Zahl(std::uint32_t& wert, int bytes) {
    wert = 0;
    for (int i = 0; i < bytes; ++i) {
      const std::string_view vorrat = Vorrat();
      if (vorrat.empty()) return false;
      wert |= static_cast<std::uint32_t>(static_cast<unsigned char>(vorrat.front())) << (8 * i);
      Verbrauchen(1);
    }
    return true;
  }

  plattform::BinaerDatei& datei_;
  std::uint64_t groesse_;
  std::uint64_t position_ = 0;
  std::vector<char> puffer_ = std::vector<char>(std::size_t{1} << 16);
  std::size_t anfang_ = 0;  // the unread bytes of the buffer: anfang_ .. ende_ - 1
  std::size_t ende_ = 0;
};

// The NUL-terminated strings of a table, one after the other. Of a string only its first 4096 bytes and its last
// four (where a tag stands) are kept, however long it is: a section name longer than a file name can be names no
// file, and cut it names none either.
class Stringleser {
 public:
  static constexpr std::size_t Behalten = 4096;
  static constexpr std::size_t Schluss = 4;

  explicit Stringleser(Pufferleser& leser) : leser_(leser) {}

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
    anfang_.append(stueck.substr(0, Behalten - anfang_.size()));
    schluss_.append(stueck.substr(stueck.size() - std::min(stueck.size(), Schluss)));
    if (schluss_.size() > Schluss) schluss_.erase(0, schluss_.size() - Schluss);
  }

  Pufferleser& leser_;
  std::string anfang_;
  std::string schluss_;
  std::uint64_t laenge_ = 0;
};

// The longest reference list and loader table a track type's common file is taken with. The track builder writes
// no reference and three loaders there, and no builder writes more than three references or seven loaders into
// any file; 64 leaves room beyond every one of them, and a longer list is no builder's.
constexpr std::uint32_t KopflisteHoechstens = 64;

bool Text16Ueberspringen(Pufferleser& leser) {
  std::uint32_t laenge = 0;
  return leser.Halbwort(laenge) && leser.Ueberspringen(laenge);
}

// Passes over a version-1 header (reference list, reserved word, loader table, the nine block counts) and reads
// the size word of the first block. False for another version, a file that ends first, or a reference or loader
// count beyond KopflisteHoechstens or beyond what the rest of the file can hold (a reference takes at least its
// 2-byte length, a loader at least 10 bytes).
bool KopfUeberspringen(Pufferleser& leser, std::uint32_t& tabellengroesse) {
  std::uint32_t wert = 0;
  std::uint32_t version = 0;
  std::uint32_t anzahl = 0;
  if (!leser.Wort(wert) || !leser.Wort(wert) || !leser.Wort(version) || version != 1) return false;
  if (!leser.Wort(anzahl) || anzahl > KopflisteHoechstens || anzahl > leser.Rest() / 2) return false;
  for (std::uint32_t r = 0; r < anzahl; ++r) {
    if (!Text16Ueberspringen(leser)) return false;
  }
  if (!leser.Wort(wert) || !leser.Wort(anzahl) || anzahl > KopflisteHoechstens || anzahl > leser.Rest() / 10)
    return false;
  for (std::uint32_t c = 0; c < anzahl; ++c) {
    if (!Text16Ueberspringen(leser) || !Text16Ueberspringen(leser) || !leser.Wort(wert) ||
        !Text16Ueberspringen(leser))
      return false;
  }
  return leser.Ueberspringen(9 * 4) && leser.Wort(tabellengroesse);
}

}  // namespace

TrackSectionListe TrackSectionListeLesen(const std::string& pfad) {
  TrackSectionListe liste;
  plattform::BinaerDatei datei;
  if (!datei.Oeffnen(pfad, plattform::BinaerDatei::Modus::Lesen)) return liste;
  Pufferleser leser(datei);
  std::uint32_t tabellengroesse = 0;
  if (!KopfUeberspringen(leser, tabellengroesse)) {
    liste.ergebnis = TrackSectionListe::Ergebnis::NichtVersion1;
    return liste;
  }
  liste.ergebnis = TrackSectionListe::Ergebnis::Gelesen;

  // The strings up to the table's size (a string cut off by the end of the file is dropped). The walk stops at
  // the name one past the list's capacity (the track type is refused), and after the 50000th string: a build
  // stops before its string table holds 50000 texts, so a longer block is no builder's string table, and the walk
  // ends there as at the table's end.
  constexpr std::string_view Tag = ":tks";
  constexpr std::uint64_t KeinBuilderAb = 50000;
  Stringleser strings(leser);
  std::uint64_t verbraucht = 0;
  for (std::uint64_t n = 0; n < KeinBuilderAb && verbraucht < tabellengroesse && strings.Naechster(); ++n) {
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

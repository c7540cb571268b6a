#pragma once
// The four kinds of data file (coaster, track, car, flat ride), their loaded texts with the shared line table,
// and the structure check every reader runs before it looks up a single key.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dateien.h"
#include "shell/Sammler.h"

namespace plattform {
class Ui;
}  // namespace plattform

namespace shell {

class TForm1;
struct Hauptdatensatz;
struct Programmoptionen;

// A loaded data file: its bytes, then CR, LF, 48 zeros, CR, LF, 48 zeros. The tail lets every scan along a line
// stop at a CR, also when the file's last line has no CR LF. One byte per file byte keeps the largest files
// small enough to scan at memory speed.
using DatenZeichen = plattform::Bytepuffer;
inline constexpr std::size_t DatenZeichenAnhang = 100;

// Room of the line table: entries 1 .. 155000 (element 0 unused).
inline constexpr std::int32_t ZeilenAnfangKapazitaet = 155000;

// The main record's region of the data-file services: the text of each kind read last, the line table of the
// file read last (of any kind) and the result area of the value collectors.
struct Datendateibereich {
  DatenZeichen BahnDatenZeichen;
  DatenZeichen WagenDatenZeichen;
  DatenZeichen SchienenDatenZeichen;
  DatenZeichen FlatrideDatenZeichen;
  // Entry k (1-based) is the buffer position of the first character after the k-th CR LF; the file's first
  // line has no entry. Holds ZeilenAnfangKapazitaet + 1 elements once a table has been built.
  std::vector<std::int32_t> ZeilenAnfang;
  std::int32_t ZeilenAnzahl = 0;
  SammelErgebnis Sammel;
  // The first eight bytes of each line (entry k as in ZeilenAnfang, the first byte lowest, bytes past the
  // buffer 0), taken while the table is built: a look-up over many lines compares its key with this compact
  // list and reads the text only at the lines whose head fits. Valid only for the buffer it was taken from
  // (`ZeilenKopfQuelle`, at the address and size it then had); a failed build and the structure check's
  // replacing of a buffer set the source to none, and look-ups without a valid list compare in the text.
  std::vector<std::uint64_t, plattform::OhneVorbelegung<std::uint64_t>> ZeilenKopf;
  const DatenZeichen* ZeilenKopfQuelle = nullptr;
  const std::uint8_t* ZeilenKopfDaten = nullptr;
  std::size_t ZeilenKopfGroesse = 0;
  // The heads of line-table entries erste .. letzte, when they were taken from `text` as it is now; else empty.
  std::span<const std::uint64_t> Zeilenkoepfe(const DatenZeichen& text, std::int32_t erste, std::int32_t letzte) const {
    if (ZeilenKopfQuelle != &text || ZeilenKopfDaten != text.data() || ZeilenKopfGroesse != text.size()) return {};
    if (erste < 1 || letzte < erste || static_cast<std::size_t>(letzte) >= ZeilenKopf.size()) return {};
    return std::span<const std::uint64_t>(ZeilenKopf).subspan(static_cast<std::size_t>(erste),
                                                               static_cast<std::size_t>(letzte - erste) + 1);
  }
};

// What the head of a line (see ZeilenKopf) must hold for the line to begin with a key: the key's first up to
// eight bytes and the mask of those bytes. A head that does not fit rules the line out; one that fits leaves
// the rest of the key to be compared in the text.
struct Kopfmuster {
  std::uint64_t Wert = 0;
  std::uint64_t Maske = 0;
  bool Passt(std::uint64_t kopf) const { return ((kopf ^ Wert) & Maske) == 0; }
  // The index of the first head from `ab` on that fits, or koepfe.size(). Most heads do not fit: they are
  // tested four at a time without a branch for each.
  std::size_t Naechster(std::span<const std::uint64_t> koepfe, std::size_t ab) const {
    if (koepfe.size() >= ab + 64) return NaechsterInVielen(koepfe, ab);
    return NaechsterEinzeln(koepfe, ab);
  }
  // The same over a long list: sixteen at a time where the processor has AVX2.
  std::size_t NaechsterInVielen(std::span<const std::uint64_t> koepfe, std::size_t ab) const;
  std::size_t NaechsterEinzeln(std::span<const std::uint64_t> koepfe, std::size_t ab) const {
    const std::uint64_t wert = Wert;
    const std::uint64_t maske = Maske;
    const std::size_t n = koepfe.size();
    std::size_t i = ab;
    // A head fits when its masked difference is 0: the least of the four differences is 0 when one fits.
    for (; i + 4 <= n; i += 4) {
      const std::uint64_t a = std::min((koepfe[i] ^ wert) & maske, (koepfe[i + 1] ^ wert) & maske);
      const std::uint64_t b = std::min((koepfe[i + 2] ^ wert) & maske, (koepfe[i + 3] ^ wert) & maske);
      if (std::min(a, b) == 0) break;
    }
    for (; i < n; ++i) {
      if (((koepfe[i] ^ wert) & maske) == 0) return i;
    }
    return n;
  }
};
inline Kopfmuster KopfmusterVon(std::string_view schluessel) {
  Kopfmuster muster;
  if (std::endian::native == std::endian::little && schluessel.size() >= sizeof muster.Wert) {
    std::memcpy(&muster.Wert, schluessel.data(), sizeof muster.Wert);
    muster.Maske = ~std::uint64_t{0};
    return muster;
  }
  for (std::size_t i = 0; i < schluessel.size() && i < sizeof muster.Wert; ++i) {
    muster.Wert |= static_cast<std::uint64_t>(static_cast<unsigned char>(schluessel[i])) << (8 * i);
    muster.Maske |= std::uint64_t{0xFF} << (8 * i);
  }
  return muster;
}

enum class Datendateiart : std::uint8_t { Bahn, Schienen, Wagen, Flatride };

// What differs between the kinds.
struct Datendatei {
  Datendateiart Art;
  const char* Dialog;             // "OpenDialog1" ..
  const char* Muster;             // the open dialog's pattern, also its description
  const char* Dateipraefix;       // "QBV_BahnDaten_" ..; file names are cut by its length, never compared
  std::int32_t PraefixLaenge;
  const char* Dateikopf;          // the comment header the writer emits, CR LF line ends
  std::int32_t Schluesselspalte;  // the writers pad keys to this column
  std::int32_t Zeilengrenze;      // the CR LF pair at which a read stops
  int MeldungOeffnen;
  int MeldungGroesse;
  int MeldungKopfsumme;
  int MeldungZeilen;
  int MeldungTexte;               // the text collectors' limit message
  const char* NamePraefix;        // prefix of the internal name
  const char* StandardName;       // internal name for an empty name part; nullptr: none (track)
  std::span<const std::int32_t> KopfsummenAlleBytes;   // `KopfsummenListe`, first list
  std::span<const std::int32_t> KopfsummenJedes5Byte;  // `KopfsummenListe`, second list
  DatenZeichen Datendateibereich::* Puffer;
  std::string Programmoptionen::* Ordnerfeld;
};

const Datendatei& DatendateiVon(Datendateiart art);

// The file must be at least this long; the header sums cover positions 1 .. 389 of it.
inline constexpr std::size_t Mindestgroesse = 392;
// A file longer than this is refused before it is read, with the kind's size message. A file the reader takes
// has fewer CR LF pairs than the kind's line limit, so at most `Zeilengrenze` lines, and its lines are short: a
// key padded to its column (at most 41 characters) and values, the longest of which is a name (at most 255
// characters, the longest file name) or a kind's whole list on one line (up to 5000 names of a few dozen
// characters, the collectors' limit). 2048 bytes per line on average hold all of that with room to spare:
// 4999 * 2048 = 10 237 952 bytes for the coaster, car and flat-ride kinds, 154999 * 2048 = 317 437 952 for the
// track kind; both far below the 2^31 positions the line table can address.
inline constexpr std::uint64_t HoechstgroesseProZeile = 2048;
constexpr std::uint64_t Hoechstgroesse(const Datendatei& datei) {
  return static_cast<std::uint64_t>(datei.Zeilengrenze) * HoechstgroesseProZeile;
}

// Pure pieces of the check.
DatenZeichen DatenZeichenAufbauen(std::string_view dateiinhalt);
std::int32_t KopfsummeAlleBytes(const DatenZeichen& zeichen);   // positions 1 .. 389
std::int32_t KopfsummeJedes5Byte(const DatenZeichen& zeichen);  // positions 1, 6, .., 386
// Builds the line table of `zeichen` (a file of `groesse` bytes in the DatenZeichen layout) into `bereich`:
// entries from 1 with their heads, `ZeilenAnzahl` set at the end. Returns 0 when the CR LF pair number
// `zeilengrenze` is reached (the entries up to it are then overwritten, `ZeilenAnzahl` is unchanged and no heads
// are kept), else 1.
std::int32_t ZeilentabelleAufbauen(Datendateibereich& bereich, const DatenZeichen& zeichen, std::size_t groesse,
                                   std::int32_t zeilengrenze);
// The same table built in steps while the text is still arriving: `Weiter` enters the pairs among the bytes
// already in place, `Abschluss` the rest once the whole text with its tail is there. The result and the area's
// final state are those of ZeilentabelleAufbauen over the whole text; the area's table is taken over from the
// construction on.
class Zeilentabellenaufbau {
 public:
  Zeilentabellenaufbau(Datendateibereich& bereich, std::int32_t zeilengrenze);
  // The first `verfuegbar` bytes at `text` are the text's first bytes.
  void Weiter(const std::uint8_t* text, std::size_t verfuegbar);
  std::int32_t Abschluss(const DatenZeichen& zeichen, std::size_t groesse);

 private:
  std::int32_t Gescheitert();

  Datendateibereich& bereich_;
  std::int32_t grenze_;
  std::int32_t k_ = 0;
  std::size_t p_ = 1;  // position 0 is never examined
  bool gescheitert_ = false;
};
// The name part: the file name after the last '\' or '/', without its first `praefixLaenge` characters and
// its last 4; empty when the name is shorter.
std::string Dateinamenteil(std::string_view pfad, std::int32_t praefixLaenge);
// Only A-Z, a-z, 0-9 (an empty name part passes).
bool NamensteilZulaessig(std::string_view namensteil);
// The kind's name field: its prefix followed by the name part, or its default name when the name part is
// empty (the track kind has no default: "TrackQBV_" alone). The flat ride's `CFRObjektName`; its
// `CFRModellName` is the name part itself.
std::string InternerName(Datendateiart art, std::string_view namensteil);

// What the structure check leaves for the reader.
struct Strukturergebnis {
  std::int32_t Ergebnis = 0;       // 1: every step passed; 0: stopped (after a message, or cancelled)
  bool Abgebrochen = false;        // the user cancelled the open dialog
  std::string Pfad;                // the chosen path
  bool NamensteilBekannt = false;  // the name part was taken from the path (also when its check failed)
  std::string Dateinamenteil;
};

// Open dialog, load into the kind's buffer, size, header sums, line table, folder field, name part and its
// characters. Shows the step's message when one fails. The internal name is left to the reader (each kind
// sets it at its own point, see InternerName).
Strukturergebnis Strukturpruefung(Hauptdatensatz& daten, plattform::Ui& ui, Datendateiart art);
Strukturergebnis Strukturpruefung(TForm1& form, Datendateiart art);


}  // namespace shell

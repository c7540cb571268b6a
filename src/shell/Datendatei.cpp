#include "shell/Datendatei.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// Wider scans chosen at run time where the processor has AVX2; the program itself stays built for every x86-64.
#define VELMONTARIS_AVX2_WAHL 1
#else
#define VELMONTARIS_AVX2_WAHL 0
#endif

#include "platform/Dateien.h"
#include "platform/Ui.h"
#include "shell/DatendateiMeldungen.h"
#include "shell/Hauptdaten.h"
#include "shell/Main.h"
#include "shell/Scanwahl.h"

namespace shell {

namespace {

#define VELMONTARIS_STRICHZEILE "// -----------------------------------------------------------------------------------\r\n"
#define VELMONTARIS_KOPFENDE                                                \
  "// zur Verwendung mit der Software 'Velmontaris' von Orvane Falbeck\r\n" \
  "// Datei erstellt mit Velmontaris Version 1.00 (31.Okt.2013)\r\n" VELMONTARIS_STRICHZEILE "\r\n"

constexpr const char BahnKopf[] =
    VELMONTARIS_STRICHZEILE
    "// 'QBV_BahnDaten' fuer QuobvanMirtelzoxes (QBV) im Spiel RollerCoaster Tycoon 3 (RCT3)\r\n" VELMONTARIS_KOPFENDE;
constexpr const char SchienenKopf[] =
    VELMONTARIS_STRICHZEILE
    "// 'QBV_SchienenDaten' fuer QuobvanMirtelzoxes (QBV) im Spiel RollerCoaster Tycoon 3 (RCT3)\r\n" VELMONTARIS_KOPFENDE;
constexpr const char WagenKopf[] =
    VELMONTARIS_STRICHZEILE
    "// 'QBV_WagenDaten' fuer QuobvanMirtelzoxes (QBV) im Spiel RollerCoaster Tycoon 3 (RCT3)\r\n" VELMONTARIS_KOPFENDE;
constexpr const char FlatrideKopf[] =
    VELMONTARIS_STRICHZEILE
    "// 'CFR_Daten' fuer CustomFlatrides (CFR) im Spiel RollerCoaster Tycoon 3 (RCT3)\r\n" VELMONTARIS_KOPFENDE;

#undef VELMONTARIS_KOPFENDE
#undef VELMONTARIS_STRICHZEILE

// The two sums of each writer's header above (only the current header exists; no earlier one is known).
constexpr std::int32_t BahnSummeAlle[] = {26130};
constexpr std::int32_t BahnSummeJedes5[] = {5230};
constexpr std::int32_t SchienenSummeAlle[] = {26386};
constexpr std::int32_t SchienenSummeJedes5[] = {5375};
constexpr std::int32_t WagenSummeAlle[] = {26206};
constexpr std::int32_t WagenSummeJedes5[] = {5110};
constexpr std::int32_t FlatrideSummeAlle[] = {25580};
constexpr std::int32_t FlatrideSummeJedes5[] = {5146};

const Datendatei Arten[] = {
    {Datendateiart::Bahn, "OpenDialog1", "QBV_BahnDaten_*.txt", "QBV_BahnDaten_", 14, BahnKopf, 32, 4999, 101, 121, 122,
     116, 922, "QBV_", "QBV_Unbenannt", BahnSummeAlle, BahnSummeJedes5, &Datendateibereich::BahnDatenZeichen,
     &Programmoptionen::BahnDatenOrdner},
    {Datendateiart::Schienen, "OpenDialog3", "QBV_SchienenDaten_*.txt", "QBV_SchienenDaten_", 18, SchienenKopf, 35,
     154999, 301, 321, 322, 316, 924, "TrackQBV_", nullptr, SchienenSummeAlle, SchienenSummeJedes5,
     &Datendateibereich::SchienenDatenZeichen, &Programmoptionen::SchienenDatenOrdner},
    {Datendateiart::Wagen, "OpenDialog2", "QBV_WagenDaten_*.txt", "QBV_WagenDaten_", 15, WagenKopf, 40, 4999, 161, 162,
     163, 167, 923, "QBV_", "QBV_UnbenannterWagen", WagenSummeAlle, WagenSummeJedes5,
     &Datendateibereich::WagenDatenZeichen, &Programmoptionen::WagenDatenOrdner},
    {Datendateiart::Flatride, "OpenDialog4", "CFR_Daten_*.txt", "CFR_Daten_", 10, FlatrideKopf, 32, 4999, 501, 503, 504,
     502, 925, "CFR_", "CFR_Unbenannt", FlatrideSummeAlle, FlatrideSummeJedes5,
     &Datendateibereich::FlatrideDatenZeichen, &Programmoptionen::CFRDatenOrdner},
};

constexpr std::uint32_t CR = 13;
constexpr std::uint32_t LF = 10;

// The tail of every loaded text: CR, LF, 48 zeros, CR, LF, 48 zeros.
constexpr std::array<std::uint8_t, DatenZeichenAnhang> Anhang = [] {
  std::array<std::uint8_t, DatenZeichenAnhang> anhang{};
  anhang[0] = anhang[50] = static_cast<std::uint8_t>(CR);
  anhang[1] = anhang[51] = static_cast<std::uint8_t>(LF);
  return anhang;
}();

bool Enthaelt(std::span<const std::int32_t> liste, std::int32_t wert) {
  for (std::int32_t eintrag : liste) {
    if (eintrag == wert) return true;
  }
  return false;
}

std::size_t LetzterTrenner(std::string_view pfad) {
  for (std::size_t i = pfad.size(); i > 0; --i) {
    if (pfad[i - 1] == '\\' || pfad[i - 1] == '/') return i;
  }
  return 0;
}

}  // namespace

const Datendatei& DatendateiVon(Datendateiart art) { return Arten[static_cast<std::size_t>(art)]; }

DatenZeichen DatenZeichenAufbauen(std::string_view dateiinhalt) {
  // Filled in one pass each: the file's bytes, then the tail; no element is written twice.
  DatenZeichen zeichen;
  zeichen.reserve(dateiinhalt.size() + DatenZeichenAnhang);
  const auto* const bytes = reinterpret_cast<const std::uint8_t*>(dateiinhalt.data());
  zeichen.insert(zeichen.end(), bytes, bytes + dateiinhalt.size());
  zeichen.insert(zeichen.end(), Anhang.begin(), Anhang.end());
  return zeichen;
}

std::int32_t KopfsummeAlleBytes(const DatenZeichen& zeichen) {
  std::int32_t summe = 0;
  for (std::size_t p = 1; p <= 389 && p < zeichen.size(); ++p) summe += static_cast<std::int32_t>(zeichen[p] & 0xFF);
  return summe;
}

std::int32_t KopfsummeJedes5Byte(const DatenZeichen& zeichen) {
  std::int32_t summe = 0;
  for (std::size_t p = 1; p <= 386 && p < zeichen.size(); p += 5) summe += static_cast<std::int32_t>(zeichen[p] & 0xFF);
  return summe;
}

namespace {

// The eight bytes from position p (the first one lowest), bytes past the buffer 0.
std::uint64_t Kopf(const DatenZeichen& zeichen, std::size_t p) {
  std::uint64_t kopf = 0;
  for (std::size_t i = 0; i < sizeof kopf && p + i < zeichen.size(); ++i) {
    kopf |= static_cast<std::uint64_t>(zeichen[p + i]) << (8 * i);
  }
  return kopf;
}

// Set only by tests (see ScanwahlSetzen); one load per scan.
std::atomic<Scanwahl> GewaehlterScan{Scanwahl::Automatisch};

#if VELMONTARIS_AVX2_WAHL
// True when the scans take the AVX2 blocks: the processor has AVX2 and no test has chosen the other path.
bool BreiterScan() {
  static const bool vorhanden = __builtin_cpu_supports("avx2");
  return vorhanden && GewaehlterScan.load(std::memory_order_relaxed) == Scanwahl::Automatisch;
}
#endif

// The position of the first CR in text[p .. ende), or ende. Eight bytes at a time: a byte equal to CR gives a
// zero byte in x = w ^ CRs, and the lowest flagged byte of (x - 0x01..) & ~x & 0x80.. is the first zero byte
// (a borrow can flag bytes only above a zero byte).
std::size_t NaechstesCR(const std::uint8_t* text, std::size_t p, std::size_t ende) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t Einsen = 0x0101010101010101u;
    constexpr std::uint64_t Hoch = 0x8080808080808080u;
    constexpr std::uint64_t CRs = Einsen * CR;
    for (; ende - p >= sizeof(std::uint64_t); p += sizeof(std::uint64_t)) {
      std::uint64_t w = 0;
      std::memcpy(&w, text + p, sizeof w);
      const std::uint64_t x = w ^ CRs;
      const std::uint64_t treffer = (x - Einsen) & ~x & Hoch;
      if (treffer != 0) return p + static_cast<std::size_t>(std::countr_zero(treffer)) / 8;
    }
  }
  while (p < ende && text[p] != CR) ++p;
  return p;
}

// The state of one table build, copied into locals by the block loops so that it stays in registers.
struct Tabellenlauf {
  std::int32_t* anfaenge;
  std::uint64_t* koepfe;
  std::int32_t grenze;
  std::int32_t k;
};

// The entry of the CR LF pair at p with the head of the line after it; false when it is the pair at which the
// read stops.
inline bool Eintragen(Tabellenlauf& lauf, std::size_t p, std::uint64_t kopf) {
  ++lauf.k;
  lauf.anfaenge[lauf.k] = static_cast<std::int32_t>(p + 2);
  if (lauf.k >= lauf.grenze) return false;
  lauf.koepfe[lauf.k] = kopf;
  return true;
}

// Where the processor has AVX2: the blocks of thirty-two positions from p on that lie before `ende` and leave
// nine more bytes in the text (the LF after the block's last CR and the eight bytes of the head after it):
// every CR followed by an LF is entered. Returns where the blocks end (elsewhere p itself), or npos when the
// read stops.
#if VELMONTARIS_AVX2_WAHL
__attribute__((target("avx2"))) std::size_t PaareInBloecken32(Tabellenlauf& lauf, const std::uint8_t* text,
                                                               std::size_t p, std::size_t ende, std::size_t groesse) {
  Tabellenlauf l = lauf;
  const __m256i crs = _mm256_set1_epi8(static_cast<char>(CR));
  const __m256i lfs = _mm256_set1_epi8(static_cast<char>(LF));
  for (; p + 32 <= ende && p + 32 + 9 <= groesse; p += 32) {
    const __m256i hier = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + p));
    const __m256i danach = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + p + 1));
    auto paare = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(hier, crs), _mm256_cmpeq_epi8(danach, lfs))));
    for (; paare != 0; paare &= paare - 1) {
      const std::size_t paar = p + static_cast<std::size_t>(std::countr_zero(paare));
      std::uint64_t kopf = 0;
      std::memcpy(&kopf, text + paar + 2, sizeof kopf);
      if (!Eintragen(l, paar, kopf)) {
        lauf = l;
        return std::string::npos;
      }
    }
  }
  lauf = l;
  return p;
}
#endif

std::size_t PaareInBloecken(Tabellenlauf& lauf, const std::uint8_t* text, std::size_t p, std::size_t ende,
                            std::size_t groesse) {
#if VELMONTARIS_AVX2_WAHL
  if (BreiterScan()) return PaareInBloecken32(lauf, text, p, ende, groesse);
#endif
  (void)lauf, (void)text, (void)ende, (void)groesse;
  return p;
}

#if VELMONTARIS_AVX2_WAHL
__attribute__((target("avx2"))) std::size_t NaechsterAvx2(const std::uint64_t* koepfe, std::size_t i, std::size_t n,
                                                           std::uint64_t wert, std::uint64_t maske) {
  const __m256i w = _mm256_set1_epi64x(static_cast<long long>(wert));
  const __m256i m = _mm256_set1_epi64x(static_cast<long long>(maske));
  const __m256i null = _mm256_setzero_si256();
  for (; i + 16 <= n; i += 16) {
    __m256i treffer = null;
    for (std::size_t j = i; j < i + 16; j += 4) {
      const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(koepfe + j));
      treffer = _mm256_or_si256(treffer, _mm256_cmpeq_epi64(_mm256_and_si256(_mm256_xor_si256(k, w), m), null));
    }
    if (!_mm256_testz_si256(treffer, treffer)) break;
  }
  return i;
}
#endif

}  // namespace

void ScanwahlSetzen(Scanwahl wahl) { GewaehlterScan.store(wahl, std::memory_order_relaxed); }

std::size_t Kopfmuster::NaechsterInVielen(std::span<const std::uint64_t> koepfe, std::size_t ab) const {
#if VELMONTARIS_AVX2_WAHL
  // Past the blocks without a fitting head; the block with one (or the rest) is searched one by one.
  if (BreiterScan()) ab = NaechsterAvx2(koepfe.data(), ab, koepfe.size(), Wert, Maske);
#endif
  return NaechsterEinzeln(koepfe, ab);
}

Zeilentabellenaufbau::Zeilentabellenaufbau(Datendateibereich& bereich, std::int32_t zeilengrenze)
    : bereich_(bereich), grenze_(std::min(zeilengrenze, ZeilenAnfangKapazitaet)) {
  const std::size_t platz = static_cast<std::size_t>(ZeilenAnfangKapazitaet) + 1;
  if (bereich.ZeilenAnfang.size() < platz) bereich.ZeilenAnfang.resize(platz, 0);
  bereich.ZeilenKopfQuelle = nullptr;
  // Room for every entry the table can hold; the heads are written by index and the list cut to the entries
  // at the end (the room is not filled first: every element up to the cut is written).
  bereich.ZeilenKopf.resize(platz);
  bereich.ZeilenKopf[0] = 0;
}

std::int32_t Zeilentabellenaufbau::Gescheitert() {
  gescheitert_ = true;
  bereich_.ZeilenKopf.resize(1);
  return 0;
}

void Zeilentabellenaufbau::Weiter(const std::uint8_t* text, std::size_t verfuegbar) {
  if (gescheitert_) return;
  Tabellenlauf lauf{bereich_.ZeilenAnfang.data(), bereich_.ZeilenKopf.data(), grenze_, k_};
  // Only whole blocks with their LF and heads among the bytes in place; the rest waits for the next step.
  const std::size_t p = PaareInBloecken(lauf, text, p_, verfuegbar, verfuegbar);
  k_ = lauf.k;
  if (p == std::string::npos) {
    Gescheitert();
    return;
  }
  p_ = p;
}

std::int32_t Zeilentabellenaufbau::Abschluss(const DatenZeichen& zeichen, std::size_t groesse) {
  if (gescheitert_) return 0;
  Tabellenlauf lauf{bereich_.ZeilenAnfang.data(), bereich_.ZeilenKopf.data(), grenze_, k_};
  const std::size_t ende = groesse < zeichen.size() ? groesse : zeichen.size();
  const std::uint8_t* const text = zeichen.data();
  // The element after the last file byte is the tail's CR.
  std::size_t p = PaareInBloecken(lauf, text, p_, ende, zeichen.size());
  if (p == std::string::npos) return Gescheitert();
  for (p = NaechstesCR(text, p, ende); p < ende; p = NaechstesCR(text, p + 1, ende)) {
    if (p + 1 >= zeichen.size() || zeichen[p + 1] != LF) continue;
    // Near the end of the text a head may reach past it; its missing bytes are 0.
    if (!Eintragen(lauf, p, Kopf(zeichen, p + 2))) return Gescheitert();
  }
  bereich_.ZeilenKopf.resize(static_cast<std::size_t>(lauf.k) + 1);
  bereich_.ZeilenAnzahl = lauf.k;
  bereich_.ZeilenKopfQuelle = &zeichen;
  bereich_.ZeilenKopfDaten = zeichen.data();
  bereich_.ZeilenKopfGroesse = zeichen.size();
  return 1;
}

std::int32_t ZeilentabelleAufbauen(Datendateibereich& bereich, const DatenZeichen& zeichen, std::size_t groesse,
                                   std::int32_t zeilengrenze) {
  return Zeilentabellenaufbau(bereich, zeilengrenze).Abschluss(zeichen, groesse);
}

std::string Dateinamenteil(std::string_view pfad, std::int32_t praefixLaenge) {
  const std::string_view name = pfad.substr(LetzterTrenner(pfad));
  const std::size_t weg = static_cast<std::size_t>(praefixLaenge < 0 ? 0 : praefixLaenge) + 4;
  if (name.size() < weg) return {};
  return std::string(name.substr(static_cast<std::size_t>(praefixLaenge), name.size() - weg));
}

bool NamensteilZulaessig(std::string_view namensteil) {
  for (char c : namensteil) {
    const bool erlaubt = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!erlaubt) return false;
  }
  return true;
}

std::string InternerName(Datendateiart art, std::string_view namensteil) {
  const Datendatei& datei = DatendateiVon(art);
  if (namensteil.empty() && datei.StandardName != nullptr) return datei.StandardName;
  return std::string(datei.NamePraefix) + std::string(namensteil);
}

Strukturergebnis Strukturpruefung(Hauptdatensatz& daten, plattform::Ui& ui, Datendateiart art) {
  const Datendatei& datei = DatendateiVon(art);
  const std::int32_t sprache = daten.Optionen.SpracheEnglisch;
  Strukturergebnis ergebnis;
  auto melden = [&](int nummer) { MeldungZeigen(ui, DatendateiMeldungen(), nummer, sprache); };
  // Each header sum needs only to be somewhere in its own list.
  auto kopfsummenPassen = [&datei](const DatenZeichen& text) {
    return Enthaelt(datei.KopfsummenAlleBytes, KopfsummeAlleBytes(text)) &&
           Enthaelt(datei.KopfsummenJedes5Byte, KopfsummeJedes5Byte(text));
  };

  // 1. Choose the file; the dialog leaves the current folder at the file's folder.
  std::optional<std::string> gewaehlt = plattform::DateiAuswaehlen(ui, datei.Muster, daten.Optionen.StartVerzeichnis);
  if (!gewaehlt) {
    ergebnis.Abgebrochen = true;
    return ergebnis;
  }
  ergebnis.Pfad = *gewaehlt;

  // 2., 3. Read it whole, straight into the new buffer with room for its tail. Once the first step shows that
  // the size and header checks will pass, the line table is built behind the read, on bytes still in the
  // cache, while the disk delivers the next ones; a file whose size changes under the read is tabled afterwards.
  DatenZeichen neu;
  std::optional<Zeilentabellenaufbau> tabelle;
  std::size_t tabelleFuer = 0;
  const auto nachSchritt = [&](std::size_t gefuellt) {
    if (!tabelle && tabelleFuer == 0) {
      tabelleFuer = neu.size();
      if (neu.size() < Mindestgroesse || gefuellt < Mindestgroesse || !kopfsummenPassen(neu)) return;
      tabelle.emplace(daten.Datendateien, datei.Zeilengrenze);
    }
    if (tabelle) tabelle->Weiter(neu.data(), gefuellt);
  };
  switch (plattform::DateiGanzLesen(ergebnis.Pfad, Hoechstgroesse(datei), neu, DatenZeichenAnhang, nachSchritt)) {
    case plattform::GanzLesenErgebnis::Gelesen:
      break;
    case plattform::GanzLesenErgebnis::ZuGross:
      // Refused before anything is allocated; the kind's old buffer stays, as after a file that cannot be opened.
      melden(datei.MeldungGroesse);
      return ergebnis;
    case plattform::GanzLesenErgebnis::Fehler:
      melden(datei.MeldungOeffnen);
      return ergebnis;
  }
  const std::size_t groesse = neu.size();
  if (groesse != tabelleFuer) tabelle.reset();
  neu.insert(neu.end(), Anhang.begin(), Anhang.end());

  // 4. The new buffer replaces the kind's old one, whatever follows.
  DatenZeichen& puffer = daten.Datendateien.*(datei.Puffer);
  if (daten.Datendateien.ZeilenKopfQuelle == &puffer) daten.Datendateien.ZeilenKopfQuelle = nullptr;
  puffer.swap(neu);
  DatenZeichen().swap(neu);

  // 5. Size.
  if (groesse < Mindestgroesse) {
    melden(datei.MeldungGroesse);
    return ergebnis;
  }

  // 6. Header fingerprint.
  if (!kopfsummenPassen(puffer)) {
    melden(datei.MeldungKopfsumme);
    return ergebnis;
  }

  // 7. Line table.
  const std::int32_t tabelliert = tabelle ? tabelle->Abschluss(puffer, groesse)
                                          : ZeilentabelleAufbauen(daten.Datendateien, puffer, groesse, datei.Zeilengrenze);
  if (tabelliert == 0) {
    melden(datei.MeldungZeilen);
    return ergebnis;
  }

  // 8. Folder, with its separator.
  daten.Optionen.*(datei.Ordnerfeld) = ergebnis.Pfad.substr(0, LetzterTrenner(ergebnis.Pfad));

  // 9., 10. Name part and its characters.
  ergebnis.Dateinamenteil = Dateinamenteil(ergebnis.Pfad, datei.PraefixLaenge);
  ergebnis.NamensteilBekannt = true;
  if (!NamensteilZulaessig(ergebnis.Dateinamenteil)) {
    ui.Nachricht(Meldung935Text(ergebnis.Dateinamenteil, sprache));
    return ergebnis;
  }

  ergebnis.Ergebnis = 1;
  return ergebnis;
}

Strukturergebnis Strukturpruefung(TForm1& form, Datendateiart art) { return Strukturpruefung(form.Daten, form.ui(), art); }

}  // namespace shell

// Installing a prepared folder from the install tab: the kind comes from the folder name and the content of its
// .ovl files; the object's own pair and a track type's section pairs are copied with every copy checked.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "install/Install.h"
#include "install/Installieren.h"
#include "platform/Dateien.h"

namespace install {

namespace {

bool Signatur(std::string_view daten, std::size_t i, std::string_view typ, std::size_t tagAbstand, std::string_view tag) {
  return daten.compare(i, typ.size(), typ) == 0 && daten.compare(i + tagAbstand, tag.size(), tag) == 0;
}

// Reads little-endian numbers and skips fields, never past the end of the file.
class Kopfleser {
 public:
  explicit Kopfleser(plattform::BinaerDatei& datei) : datei_(datei), groesse_(datei.Groesse()) {}
  bool Wort(std::uint32_t& wert) { return Zahl(wert, 4); }
  bool Halbwort(std::uint32_t& wert) { return Zahl(wert, 2); }
  bool Ueberspringen(std::uint64_t n) {
    const std::uint64_t position = datei_.Position();
    if (n > groesse_ - position) return false;
    return datei_.Setzen(position + n);
  }
  // A string16: a 16-bit length and that many bytes.
  bool Text16Ueberspringen() {
    std::uint32_t laenge = 0;
    return Halbwort(laenge) && Ueberspringen(laenge);
  }

 private:
  bool Zahl(std::uint32_t& wert, std::size_t bytes) {
    unsigned char puffer[4] = {};
    if (datei_.Lesen(puffer, bytes) != bytes) return false;
    wert = 0;
    for (std::size_t i = bytes; i-- > 0;) wert = (wert << 8) | puffer[i];
    return true;
  }
  plattform::BinaerDatei& datei_;
  std::uint64_t groesse_;
};

}  // namespace

OrdnerArt OrdnerArtPruefung(std::string_view anfang, std::uint64_t groesse) {
  if (groesse <= 25) return OrdnerArt::Keine;
  const std::uint64_t fenster = groesse > 1024 ? 1000 : groesse - 25;
  // The last byte looked at is i + 19 < 1024 (or < size): the window never reaches past the bytes read.
  const std::size_t w = static_cast<std::size_t>(fenster);
  if (anfang.size() < std::min<std::uint64_t>(groesse, 1024)) return OrdnerArt::Keine;
  for (std::size_t i = 0; i < w; ++i) {
    if (Signatur(anfang, i, "TrackedRide", 17, "trr")) return OrdnerArt::Bahn;
  }
  for (std::size_t i = 0; i < w; ++i) {
    if (Signatur(anfang, i, "RideTrain", 15, "rit")) return OrdnerArt::Wagen;
  }
  return OrdnerArt::Keine;
}

TrackSectionListe TrackSectionListeLesen(const std::string& pfad) {
  TrackSectionListe liste;
  plattform::BinaerDatei datei;
  if (!datei.Oeffnen(pfad, plattform::BinaerDatei::Modus::Lesen)) return liste;
  liste.ergebnis = TrackSectionListe::Ergebnis::NichtVersion1;
  Kopfleser leser(datei);
  std::uint32_t wert = 0;
  std::uint32_t version = 0;
  if (!leser.Wort(wert) || !leser.Wort(wert) || !leser.Wort(version) || version != 1) return liste;
  // Reference list, reserved word, loader table and the nine block counts are passed over; a file that ends
  // in them holds no string table.
  std::uint32_t anzahl = 0;
  if (!leser.Wort(anzahl)) return liste;
  for (std::uint32_t r = 0; r < anzahl; ++r) {
    if (!leser.Text16Ueberspringen()) return liste;
  }
  if (!leser.Wort(wert) || !leser.Wort(anzahl)) return liste;
  for (std::uint32_t c = 0; c < anzahl; ++c) {
    if (!leser.Text16Ueberspringen() || !leser.Text16Ueberspringen() || !leser.Wort(wert) ||
        !leser.Text16Ueberspringen()) {
      return liste;
    }
  }
  if (!leser.Ueberspringen(9 * 4)) return liste;
  std::uint32_t tabellengroesse = 0;
  if (!leser.Wort(tabellengroesse)) return liste;
  liste.ergebnis = TrackSectionListe::Ergebnis::Gelesen;

  // The strings up to the table's size, read in steps; a string cut off by the end of the file is dropped. The
  // walk stops at the name one past the list's capacity (the track type is refused), and after the 50000th
  // string: a build stops before its string table holds 50000 texts, so a longer block is no builder's string
  // table, and the walk ends there as at the table's end. Of a string only its first 4096 bytes and its last
  // four (the tag) are kept: a section name longer than a file name can be names no file, and cut it names none
  // either.
  constexpr std::string_view Tag = ":tks";
  constexpr std::size_t Behalten = 4096;
  constexpr std::uint64_t KeinBuilderAb = 50000;
  std::uint64_t verbraucht = 0;
  std::uint64_t strings = 0;
  std::string text;     // the first bytes of the current string
  std::string letzte;   // its last four bytes
  std::uint64_t laenge = 0;
  std::vector<char> puffer(std::size_t{1} << 16);
  std::size_t gelesen = 0;
  std::size_t pos = 0;
  while (verbraucht < tabellengroesse) {
    if (pos == gelesen) {
      gelesen = datei.Lesen(puffer.data(), puffer.size());
      pos = 0;
      if (gelesen == 0) break;
    }
    const char* anfang = puffer.data() + pos;
    const void* null = std::memchr(anfang, '\0', gelesen - pos);
    const std::size_t stueck =
        null != nullptr ? static_cast<std::size_t>(static_cast<const char*>(null) - anfang) : gelesen - pos;
    laenge += stueck;
    if (text.size() < Behalten) text.append(anfang, std::min(stueck, Behalten - text.size()));
    const std::size_t schwanz = std::min(stueck, Tag.size());
    letzte.append(anfang + stueck - schwanz, schwanz);
    if (letzte.size() > Tag.size()) letzte.erase(0, letzte.size() - Tag.size());
    pos += stueck;
    if (null == nullptr) continue;
    ++pos;  // the terminating 0
    verbraucht += laenge + 1;
    if (++strings > KeinBuilderAb) break;
    if (letzte == Tag) {
      if (liste.namen.size() == TrackSectionListeKapazitaet) {
        liste.ergebnis = TrackSectionListe::Ergebnis::ZuVieleAbschnitte;
        liste.namen.clear();
        return liste;
      }
      const std::uint64_t name = std::min<std::uint64_t>(laenge - Tag.size(), text.size());
      liste.namen.push_back(text.substr(0, static_cast<std::size_t>(name)));
    }
    text.clear();
    letzte.clear();
    laenge = 0;
  }
  return liste;
}

void TForm3::OrdnerInstallButtonClick() {
  const std::string* item = ListBox.Ausgewaehlt();
  if (item == nullptr) return;
  const std::string n = *item;
  // The name becomes a folder in the game: a name with a separator (possible on this file system) would lead
  // elsewhere, so it is no valid folder either.
  if ((!Beginnt(n, "QBV_") && !Beginnt(n, "TrackQBV_")) || !SichererName(n)) {
    Melden(731);
    return;
  }
  if (Beginnt(n, "QBV_")) {
    BahnOderWagenInstallieren(n);
  } else {
    SchienenInstallieren(n);
  }
}

void TForm3::BahnOderWagenInstallieren(const std::string& n) {
  const std::string p = InstallOrdnerPfad + n + "\\";
  OrdnerArt ordnerArt = OrdnerArt::Keine;
  {
    plattform::BinaerDatei unique;
    if (!unique.Oeffnen(p + n + ".unique.ovl", plattform::BinaerDatei::Modus::Lesen)) {
      Melden(731);
      return;
    }
    const std::uint64_t groesse = unique.Groesse();
    std::string anfang(static_cast<std::size_t>(std::min<std::uint64_t>(groesse, 1024)), '\0');
    anfang.resize(unique.Lesen(anfang.data(), anfang.size()));
    ordnerArt = OrdnerArtPruefung(anfang, groesse);
  }
  if (ordnerArt == OrdnerArt::Keine) {
    Melden(731);
    return;
  }
  const Objektart art = ordnerArt == OrdnerArt::Bahn ? Objektart::Bahn : Objektart::Wagen;
  const std::string t = form1_.Daten.Optionen.RCT3Pfad + Elternordner(art) + n;
  if (ZielordnerVorbereiten(form1_, art, t) != Zielordner::Weiter) return;

  if (InsSpielKopieren(p + n + ".common.ovl", t + "\\" + n + ".common.ovl") != plattform::ERROR_SUCCESS) {
    Melden(732, {{"<N>", n}});
    return;
  }
  if (InsSpielKopieren(p + n + ".unique.ovl", t + "\\" + n + ".unique.ovl") != plattform::ERROR_SUCCESS) {
    Melden(733, {{"<N>", n}});
    return;
  }
  // The shared texture pairs are optional; one that is there but could not be copied leaves the object
  // incomplete, which the success message must not hide.
  std::string ersteFehlende;
  if (art == Objektart::Wagen) {
    for (const char* paar : {"Texture", "Textures", "CustomLogo"}) {
      for (const char* endung : {".common.ovl", ".unique.ovl"}) {
        const std::string datei = std::string(paar) + endung;
        if (!OptionalKopieren(p + datei, t + "\\" + datei) && ersteFehlende.empty()) ersteFehlende = datei;
      }
    }
  }
  if (!ersteFehlende.empty()) {
    Melden(721, {{"<Datei>", ersteFehlende}});
    return;
  }
  form1_.ui().Nachricht(ErfolgText(art, Sprache()));
}

void TForm3::SchienenInstallieren(const std::string& n) {
  const std::string p = InstallOrdnerPfad + n + "\\";
  const TrackSectionListe liste = TrackSectionListeLesen(p + n + ".common.ovl");
  switch (liste.ergebnis) {
    case TrackSectionListe::Ergebnis::NichtGeoeffnet: Melden(738, {{"<N>", n}}); return;
    case TrackSectionListe::Ergebnis::NichtVersion1: Melden(739, {{"<N>", n}}); return;
    case TrackSectionListe::Ergebnis::ZuVieleAbschnitte: Melden(744, {{"<N>", n}}); return;
    case TrackSectionListe::Ergebnis::Gelesen: break;
  }
  // A section name comes from a file of unknown origin and becomes part of a path in the game folder.
  for (const std::string& s : liste.namen) {
    if (!SichererAbschnittsname(s)) {
      Melden(740, {{"<N>", n}, {"<S>", s}});
      return;
    }
  }
  const std::string t = form1_.Daten.Optionen.RCT3Pfad + Elternordner(Objektart::Schienen) + n;
  if (ZielordnerVorbereiten(form1_, Objektart::Schienen, t) != Zielordner::Weiter) return;

  for (const std::string& s : liste.namen) {
    if (InsSpielKopieren(p + s + "_data.common.ovl", t + "\\" + s + "_data.common.ovl") !=
        plattform::ERROR_SUCCESS) {
      Melden(741, {{"<S>", s}});
      return;
    }
    if (InsSpielKopieren(p + s + "_data.unique.ovl", t + "\\" + s + "_data.unique.ovl") !=
        plattform::ERROR_SUCCESS) {
      Melden(742, {{"<S>", s}});
      return;
    }
  }
  if (InsSpielKopieren(p + n + ".common.ovl", t + "\\" + n + ".common.ovl") != plattform::ERROR_SUCCESS) {
    Melden(732, {{"<N>", n}});
    return;
  }
  if (InsSpielKopieren(p + n + ".unique.ovl", t + "\\" + n + ".unique.ovl") != plattform::ERROR_SUCCESS) {
    Melden(733, {{"<N>", n}});
    return;
  }
  std::string ersteFehlende;
  for (const char* datei : {"Texture.common.ovl", "Texture.unique.ovl", "Textures.common.ovl", "Textures.unique.ovl"}) {
    if (!OptionalKopieren(p + datei, t + "\\" + datei) && ersteFehlende.empty()) ersteFehlende = datei;
  }
  if (!ersteFehlende.empty()) {
    Melden(721, {{"<Datei>", ersteFehlende}});
    return;
  }
  form1_.ui().Nachricht(ErfolgText(Objektart::Schienen, Sprache()));
}

}  // namespace install

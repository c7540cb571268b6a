// Installing a prepared folder from the install tab: the kind comes from the folder name and the content of its
// .ovl files; the object's own pair and a track type's section pairs are copied with every copy checked.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "install/Install.h"
#include "install/Installieren.h"
#include "platform/Codec.h"
#include "platform/Dateien.h"

namespace install {

namespace {

bool Signatur(std::string_view daten, std::size_t i, std::string_view typ, std::size_t tagAbstand,
              std::string_view tag) {
  return daten.compare(i, typ.size(), typ) == 0 && daten.compare(i + tagAbstand, tag.size(), tag) == 0;
}

// The section names with each name once, in the order of its first entry: names equal but for case name one file
// of the game (the file functions find a file ignoring case, as Windows does), which is copied once. The names'
// forms are sorted, so however many entries name one section, the work stays at n log n comparisons.
std::vector<std::string> JederAbschnittEinmal(const std::vector<std::string>& namen) {
  std::vector<std::string> formen;
  formen.reserve(namen.size());
  for (const std::string& name : namen) formen.push_back(plattform::Vergleichsform(name));
  std::vector<std::size_t> reihe(namen.size());
  std::iota(reihe.begin(), reihe.end(), std::size_t{0});
  std::stable_sort(reihe.begin(), reihe.end(),
                   [&formen](std::size_t a, std::size_t b) { return formen[a] < formen[b]; });
  std::vector<bool> erster(namen.size(), false);
  for (std::size_t k = 0; k < reihe.size(); ++k) {
    erster[reihe[k]] = k == 0 || formen[reihe[k]] != formen[reihe[k - 1]];
  }
  std::vector<std::string> einmal;
  for (std::size_t i = 0; i < namen.size(); ++i) {
    if (erster[i]) einmal.push_back(namen[i]);
  }
  return einmal;
}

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
  if (!ImKopierbudget(p, Objektdateien(art, n))) {
    Melden(731, {}, GrenzText);
    return;
  }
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
    case TrackSectionListe::Ergebnis::KopflisteZuLang: Melden(739, {{"<N>", n}}, GrenzText); return;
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
  const std::vector<std::string> abschnitte = JederAbschnittEinmal(liste.namen);
  if (!ImKopierbudget(p, Objektdateien(Objektart::Schienen, n, abschnitte))) {
    Melden(731, {}, GrenzText);
    return;
  }
  const std::string t = form1_.Daten.Optionen.RCT3Pfad + Elternordner(Objektart::Schienen) + n;
  if (ZielordnerVorbereiten(form1_, Objektart::Schienen, t) != Zielordner::Weiter) return;

  for (const std::string& s : abschnitte) {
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

#include "tools/TexturExport.h"

#include "ovl/OvlGrenzen.h"
#include "platform/Dateien.h"
#include "tools/Meldungsbremse.h"

namespace tools {

namespace {

constexpr std::uint32_t Kopfgroesse = 54;
constexpr std::uint32_t Palettengroesse = 1024;
constexpr std::uint32_t Pixelanfang = Kopfgroesse + Palettengroesse;  // 1078
constexpr std::uint64_t Framegroesse = 28;

void Le16(std::string& ziel, std::uint32_t wert) {
  ziel.push_back(static_cast<char>(wert & 0xFF));
  ziel.push_back(static_cast<char>((wert >> 8) & 0xFF));
}
void Le32(std::string& ziel, std::uint32_t wert) {
  Le16(ziel, wert & 0xFFFF);
  Le16(ziel, wert >> 16);
}

// Bytes of one stored row: the frame's side, filled up to a multiple of 4 as the bitmap format needs.
std::uint64_t Zeilenlaenge(std::uint32_t seite) { return (std::uint64_t{seite} + 3) / 4 * 4; }

// One bitmap the export makes of a frame: its file name (less the folder), its side, its palette and its plane.
struct Bitmap {
  std::uint64_t frame = 0;  // the frame record's pair address
  std::string name;
  std::uint32_t seite = 0;
  std::string_view palette;
  std::uint32_t ebene = 0;  // the plane's pair address
  std::uint64_t Bytes() const { return Pixelanfang + Zeilenlaenge(seite) * seite; }
};

// Whether a frame of side `seite` with that palette and plane gives a bitmap: its side within its row, its palette
// and plane inside the pair address space, its size within 32 bits.
bool Machbar(const Adressraum& raum, const Bitmap& b) {
  if (!ovl::OvlFrameSeiteHoechstens.Haelt(b.seite)) return false;
  const std::uint64_t pixelAnzahl = std::uint64_t{b.seite} * b.seite;
  if (b.palette.size() != Palettengroesse || Zeilenlaenge(b.seite) * b.seite > 0xFFFFFFFFu - Pixelanfang) return false;
  return raum.Bytes(b.ebene, pixelAnzahl).size() == pixelAnzahl;
}

// Walks the bitmaps the texture at `adresse` gives, frame by frame, the colour bitmap before the alpha bitmap,
// with the names they get from `basis`, after `jeListe` was given the frame list's pair address and bytes; either
// returns false to stop the walk, which then returns false.
template <class JeListe, class JeBitmap>
bool BitmapsDurchgehen(const Adressraum& raum, std::uint32_t adresse, const std::string& basis,
                       const std::string& grau, JeListe&& jeListe, JeBitmap&& jeBitmap) {
  const std::uint32_t frames = ovl::OvlTexturFramesHoechstens.Gekappt(raum.U32(std::uint64_t{adresse} + 28));
  const std::uint32_t liste = raum.U32(std::uint64_t{adresse} + 32);
  const std::uint64_t lesbar = raum.Passend(liste, frames, Framegroesse);
  if (!jeListe(liste, lesbar * Framegroesse)) return false;
  for (std::uint64_t e = 1; e <= lesbar; ++e) {
    Bitmap b;
    b.frame = liste + (e - 1) * Framegroesse;
    b.seite = raum.U32(b.frame + 4);
    const std::uint32_t alpha = raum.U32(b.frame + 24);
    b.name = frames == 1 ? basis : basis + "[" + std::to_string(e) + "]";
    b.palette = raum.Bytes(raum.U32(b.frame + 16), Palettengroesse);
    b.ebene = raum.U32(b.frame + 20);
    if (Machbar(raum, b) && !jeBitmap(Bitmap{b.frame, b.name + ".bmp", b.seite, b.palette, b.ebene})) return false;
    if (alpha == 0) continue;
    b.name += "-Alpha.bmp";
    b.palette = grau;
    b.ebene = alpha;
    if (Machbar(raum, b) && !jeBitmap(b)) return false;
  }
  return true;
}

// The longest file name a texture of this name and frame count gives (its last alpha bitmap).
std::string LaengsterBitmapname(const std::string& t, std::uint32_t frames) {
  return frames == 1 ? t + "-Alpha.bmp" : t + "[" + std::to_string(frames) + "]-Alpha.bmp";
}

// What the export does with each entry of the name list.
std::vector<Ausgabeschritt> TexturschritteAus(const Adressraum& raum, const OvlNamensliste& namen) {
  return AusgabeschritteAus(namen, {":ftx"}, [&](const OvlName& eintrag, const std::string& t) {
    const std::uint64_t frames = raum.U32(std::uint64_t{eintrag.Datenzeiger} + 28);
    return DateinameNichtZuLang(LaengsterBitmapname(t, ovl::OvlTexturFramesHoechstens.Gekappt(frames)));
  });
}

}  // namespace

std::string GrauPalette() {
  std::string palette;
  palette.reserve(Palettengroesse);
  for (int i = 0; i < 256; ++i) palette += {static_cast<char>(i), static_cast<char>(i), static_cast<char>(i), '\0'};
  return palette;
}

std::string TexturBitmap(std::uint32_t seite, std::string_view palette, std::string_view pixel) {
  // Every row is filled up to a multiple of 4 bytes; the caller keeps the padded size within 32 bits.
  const auto zeile = static_cast<std::uint32_t>(Zeilenlaenge(seite));
  const std::uint32_t bildgroesse = zeile * seite;
  std::string b;
  b.reserve(Pixelanfang + bildgroesse);
  b += "BM";
  Le32(b, Pixelanfang + bildgroesse);
  Le32(b, 0);
  Le32(b, Pixelanfang);
  Le32(b, 40);
  Le32(b, seite);
  Le32(b, seite);
  Le16(b, 1);
  Le16(b, 8);
  Le32(b, 0);
  Le32(b, bildgroesse);
  Le32(b, 0);
  Le32(b, 0);
  Le32(b, 256);
  Le32(b, 0);
  b += palette;
  const std::string fuellung(zeile - seite, '\0');
  for (std::uint64_t y = 0; y < seite; ++y) {
    b += pixel.substr(static_cast<std::size_t>(y * seite), seite);
    b += fuellung;
  }
  return b;
}

OvlListenStatus TexturenPruefen(const Adressraum& raum, const OvlNamensliste& namen, ovl::Bytebereiche& belegung,
                                std::uint64_t& rest) {
  const std::vector<Ausgabeschritt> schritte = TexturschritteAus(raum, namen);
  const std::string grau = GrauPalette();
  OvlListenStatus status;
  for (std::size_t i = 0; i < namen.size() && status.Gelesen(); ++i) {
    if (!schritte[i].schreiben) continue;
    // The frame records are walked once: a frame list named before is a damaged pair as well.
    const std::uint32_t adresse = namen[i].Datenzeiger;
    auto liste = [&](std::uint64_t anfang, std::uint64_t laenge) {
      if (belegung.Nehmen(anfang, laenge)) return true;
      status = {OvlListenErgebnis::ZweimalBenannt, static_cast<std::uint32_t>(std::uint64_t{adresse} + 32)};
      return false;
    };
    BitmapsDurchgehen(raum, adresse, std::string(), grau, liste, [&](const Bitmap& b) {
      if (b.Bytes() > rest || !belegung.Nehmen(b.ebene, std::uint64_t{b.seite} * b.seite)) {
        status = {b.Bytes() > rest ? OvlListenErgebnis::Ausgabebudget : OvlListenErgebnis::ZweimalBenannt,
                  static_cast<std::uint32_t>(b.frame)};
        return false;
      }
      rest -= b.Bytes();
      return true;
    });
  }
  return status;
}

void TexturenExportieren(Meldungsbremse& meldungen, const Adressraum& raum, const OvlNamensliste& namen,
                         const std::string& ausgabeordner) {
  const std::vector<Ausgabeschritt> schritte = TexturschritteAus(raum, namen);
  const std::string grau = GrauPalette();
  // A folder that takes no file refuses every bitmap: its note, like a skipped name's, is told for a few.
  for (std::size_t i = 0; i < namen.size(); ++i) {
    const OvlName& eintrag = namen[i];
    if (!AusgabeschrittSchreibt(meldungen, schritte[i], eintrag, "texture")) continue;
    const std::string basis = ausgabeordner + "\\" + OhneTag(namen[schritte[i].erster].Name);
    BitmapsDurchgehen(
        raum, eintrag.Datenzeiger, basis, grau, [](std::uint64_t, std::uint64_t) { return true; },
        [&](const Bitmap& b) {
          const std::string_view pixel = raum.Bytes(b.ebene, std::uint64_t{b.seite} * b.seite);
          if (!DateiGanzSchreiben(b.name, TexturBitmap(b.seite, b.palette, pixel)))
            meldungen.MeldenUeber("Info: Cannot write file '", b.name, "'.");
          return true;
        });
  }
}

}  // namespace tools

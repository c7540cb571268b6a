#include "tools/TexturExport.h"

#include "platform/Dateien.h"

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

// One bitmap of a frame when its palette and pixels lie inside the pair address space. A file that cannot be
// written is reported by its path.
void BitmapSchreiben(plattform::Ui& ui, const Adressraum& raum, const std::string& pfad, std::uint32_t seite,
                     std::string_view palette, std::uint32_t pixelZeiger) {
  const std::uint64_t pixelAnzahl = std::uint64_t{seite} * seite;
  if (palette.size() != Palettengroesse || Zeilenlaenge(seite) * seite > 0xFFFFFFFFu - Pixelanfang) return;
  const std::string_view pixel = raum.Bytes(pixelZeiger, pixelAnzahl);
  if (pixel.size() != pixelAnzahl) return;
  if (!DateiGanzSchreiben(pfad, TexturBitmap(seite, palette, pixel)))
    ui.Nachricht("Info: Cannot write file '" + pfad + "'.");
}

void TexturExportieren(plattform::Ui& ui, const Adressraum& raum, std::uint32_t adresse, const std::string& basis) {
  const std::uint32_t frames = raum.U32(std::uint64_t{adresse} + 28);
  const std::uint32_t liste = raum.U32(std::uint64_t{adresse} + 32);
  const std::uint64_t lesbar = raum.Passend(liste, frames, Framegroesse);
  const std::string grau = GrauPalette();
  for (std::uint64_t e = 1; e <= lesbar; ++e) {
    const std::uint64_t frame = liste + (e - 1) * Framegroesse;
    const std::uint32_t seite = raum.U32(frame + 4);
    const std::uint32_t palette = raum.U32(frame + 16);
    const std::uint32_t pixel = raum.U32(frame + 20);
    const std::uint32_t alpha = raum.U32(frame + 24);
    const std::string name = frames == 1 ? basis : basis + "[" + std::to_string(e) + "]";
    BitmapSchreiben(ui, raum, name + ".bmp", seite, raum.Bytes(palette, Palettengroesse), pixel);
    if (alpha != 0) BitmapSchreiben(ui, raum, name + "-Alpha.bmp", seite, grau, alpha);
  }
}

// The longest file name a texture of this name and frame count gives (its last alpha bitmap).
std::string LaengsterBitmapname(const std::string& t, std::uint32_t frames) {
  return frames == 1 ? t + "-Alpha.bmp" : t + "[" + std::to_string(frames) + "]-Alpha.bmp";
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

void TexturenExportieren(plattform::Ui& ui, const Adressraum& raum, const OvlNamensliste& namen,
                         const std::string& ausgabeordner) {
  for (const OvlName& eintrag : namen) {
    if (!OvlNameEndetAuf(eintrag.Name, ":ftx")) continue;
    const std::string t = OhneTag(eintrag.Name);
    if (!SichererDateiname(t)) {
      ui.Nachricht("Info: Skipped texture '" + std::string(eintrag.Name) +
                   "'. Its name cannot name a file in the output folder.");
      continue;
    }
    if (!DateinameNichtZuLang(LaengsterBitmapname(t, raum.U32(std::uint64_t{eintrag.Datenzeiger} + 28)))) {
      ui.Nachricht("Info: Skipped texture '" + std::string(eintrag.Name) + "'. Its name is too long for a file name.");
      continue;
    }
    TexturExportieren(ui, raum, eintrag.Datenzeiger, ausgabeordner + "\\" + t);
  }
}

}  // namespace tools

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

// One bitmap of a frame when its palette and pixels lie inside the pair address space.
void BitmapSchreiben(const Adressraum& raum, const std::string& pfad, std::uint32_t seite, std::string_view palette,
                     std::uint32_t pixelZeiger) {
  const std::uint64_t pixelAnzahl = std::uint64_t{seite} * seite;
  if (palette.size() != Palettengroesse || pixelAnzahl > 0xFFFFFFFFu - Pixelanfang) return;
  const std::string_view pixel = raum.Bytes(pixelZeiger, pixelAnzahl);
  if (pixel.size() != pixelAnzahl) return;
  plattform::DateiSicherSchreiben(pfad, TexturBitmap(seite, palette, pixel));
}

void TexturExportieren(const Adressraum& raum, std::uint32_t adresse, const std::string& basis) {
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
    BitmapSchreiben(raum, name + ".bmp", seite, raum.Bytes(palette, Palettengroesse), pixel);
    if (alpha != 0) BitmapSchreiben(raum, name + "-Alpha.bmp", seite, grau, alpha);
  }
}

}  // namespace

std::string GrauPalette() {
  std::string palette;
  palette.reserve(Palettengroesse);
  for (int i = 0; i < 256; ++i) palette += {static_cast<char>(i), static_cast<char>(i), static_cast<char>(i), '\0'};
  return palette;
}

std::string TexturBitmap(std::uint32_t seite, std::string_view palette, std::string_view pixel) {
  const auto pixelAnzahl = static_cast<std::uint32_t>(pixel.size());
  std::string b;
  b.reserve(Pixelanfang + pixel.size());
  b += "BM";
  Le32(b, Pixelanfang + pixelAnzahl);
  Le32(b, 0);
  Le32(b, Pixelanfang);
  Le32(b, 40);
  Le32(b, seite);
  Le32(b, seite);
  Le16(b, 1);
  Le16(b, 8);
  Le32(b, 0);
  Le32(b, pixelAnzahl);
  Le32(b, 0);
  Le32(b, 0);
  Le32(b, 256);
  Le32(b, 0);
  b += palette;
  b += pixel;
  return b;
}

void TexturenExportieren(plattform::Ui& ui, const Adressraum& raum, const OvlNamensliste& namen,
                         const std::string& ausgabeordner) {
  for (const OvlName& eintrag : namen) {
    if (!OvlNameEndetAuf(eintrag.Name, ":ftx")) continue;
    const std::string t = OhneTag(eintrag.Name);
    if (!SichererDateiname(t)) {
      ui.Nachricht("Info: Skipped texture '" + eintrag.Name + "'. Its name cannot name a file in the output folder.");
      continue;
    }
    TexturExportieren(raum, eintrag.Datenzeiger, ausgabeordner + "\\" + t);
  }
}

}  // namespace tools

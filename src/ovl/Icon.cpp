/*
 * Produces the ride icon's image record and the structures that refer to it. IconSchreiben picks
 * the source by the icon text: the image entry of a Style pair (ExtradatenSuche), the built-in
 * picture, or a 64x64 8-bit bitmap, the last two encoded by IconbildKodieren. On success each
 * source ends in IconDateiSchreiben, which puts the record into the icon file in the temp folder.
 * Only when that file was written does IconStrukturenSchreiben add the GUISkinItem, Texture,
 * rectangle and Flic to the workspace. Every failure shows its message and yields 0 or false, and
 * nothing after it is written.
 */
#include "ovl/Icon.h"

#include "ovl/BahnOvlMeldungen.h"
#include "ovl/BahnStrukturbild.h"
#include "ovl/OvlLeser.h"
#include "ovl/OvlPaar.h"
#include "platform/Dateien.h"

namespace ovl {

namespace {

// Reads four bytes at `o` as a little-endian word. It checks no bounds, so callers may read only
// inside data whose length they have checked; IconbildAusBitmap first requires exactly 5174 bytes.
std::uint32_t U32(std::string_view d, std::size_t o) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(d[o])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[o + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[o + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[o + 3])) << 24;
}

// Writes `bild` whole to the icon file. A failed write shows 937 with that path and gives false.
bool IconDateiSchreiben(plattform::Ui& ui, std::int32_t sprache, const std::string& tempOrdner, const std::string& bild) {
  const std::string pfad = IconExtradatenPfad(tempOrdner);
  if (plattform::DateiSchreiben(pfad, bild) != plattform::ERROR_SUCCESS) {
    BahnOvlMeldungZeigen(ui, sprache, 937, {{"<Datei>", pfad}});
    return false;
  }
  return true;
}

// A 5x7 letter as seven rows of five bits, the leftmost column in the highest bit.
using Buchstabe = std::array<std::uint8_t, 7>;
constexpr Buchstabe BuchstabeQ{0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D};
constexpr Buchstabe BuchstabeB{0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E};
constexpr Buchstabe BuchstabeV{0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04};

}  // namespace

// The nine header words come before 256 blocks, taken block row by block row from the bottom of
// the picture and left to right. The first word is the length of everything after it: 36 + 256 * 8
// + 16 = 2100 bytes, less the word's own 4, gives 2096. With 16-byte blocks, 36 + 4096 + 16 - 4 =
// 4144. The eighth word equals 16 blocks times the block size (16 * 8 = 128 or 16 * 16 = 256).
std::string IconbildKodieren(const Iconpixel& pixel, bool bitmapFormat) {
  Strukturbild bild;
  bild.U32(bitmapFormat ? 4144 : 2096);
  bild.U32(bitmapFormat ? 19 : 18);
  bild.U32(64);
  bild.U32(64);
  bild.U32(bitmapFormat ? 0 : 1);
  bild.U32(64);
  bild.U32(64);
  bild.U32(bitmapFormat ? 256 : 128);
  bild.U32(16);
  for (int by = 0; by < 16; ++by) {
    for (int bx = 0; bx < 16; ++bx) {
      Pixelblock block;
      // Pixel (x, y) of block (bx, by) is picture pixel (4 * bx + x, 4 * by + y). Since y = 0 is
      // the bottom row, each block's first row is its lowest. For bx = 1, by = 2, x = 3, y = 0 the
      // index is 8 * 64 + 4 + 3 = 519.
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
          block[static_cast<std::size_t>(4 * y + x)] = pixel[static_cast<std::size_t>((4 * by + y) * 64 + 4 * bx + x)];
      // In the bitmap format eight 0xFF bytes come before each 8-byte colour block, which makes
      // the 16-byte blocks of format 19.
      if (bitmapFormat) bild.Bytes(std::string(8, '\xFF'));
      const Farbblock farbblock = Blockkodierung(block);
      bild.Bytes(std::string(reinterpret_cast<const char*>(farbblock.data()), farbblock.size()));
    }
  }
  // The 16 zero bytes close the record and are counted in its first word.
  bild.Nullbytes(16);
  return bild.Daten();
}

Iconpixel EingebautesIconpixel() {
  // "QBV" in yellow on a blue ground that lightens toward the top.
  Iconpixel pixel;
  // Row y = 0 is the bottom, so green runs from 40 to 103 and blue from 120 to 246 going up.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) pixel[static_cast<std::size_t>(y * 64 + x)] = Rgb{20, 40 + y, 120 + 2 * y};
  const Buchstabe* buchstaben[3] = {&BuchstabeQ, &BuchstabeB, &BuchstabeV};
  constexpr int Massstab = 3, Links = 5, Oben = 52, Abstand = 19;
  for (int n = 0; n < 3; ++n)
    for (int zeile = 0; zeile < 7; ++zeile)
      for (int spalte = 0; spalte < 5; ++spalte) {
        // Column `spalte` is bit 4 - spalte of the row, so column 0 reads the highest of the five
        // bits. A clear bit keeps the background.
        if (((*buchstaben[n])[static_cast<std::size_t>(zeile)] >> (4 - spalte) & 1) == 0) continue;
        for (int dy = 0; dy < Massstab; ++dy)
          for (int dx = 0; dx < Massstab; ++dx) {
            // Each set bit becomes a 3x3 square. Because y = 0 is the bottom, y counts down from
            // Oben, which puts glyph row 0 at the top. The extremes are x = 57 (letter 2, column
            // 4, dx 2: 5 + 38 + 12 + 2) and y = 32 (row 6, dy 2: 52 - 18 - 2), so every letter
            // lies inside the picture.
            const int x = Links + n * Abstand + spalte * Massstab + dx;
            const int y = Oben - zeile * Massstab - dy;
            pixel[static_cast<std::size_t>(y * 64 + x)] = Rgb{250, 210, 40};
          }
      }
  return pixel;
}

// The built-in picture always uses 8-byte blocks, which gives the 2100-byte record.
std::string IconbildEingebaut() { return IconbildKodieren(EingebautesIconpixel(), false); }

// Relies on the fixed BMP layout of a 54-byte header, a 256-entry palette and 64 x 64 one-byte
// pixels: 54 + 1024 + 4096 = 5174 bytes. The second signature byte must be 'M', and the image size
// at offset 34 must be 4096.
int IconbildAusBitmap(std::string_view datei, std::string& bild) {
  if (datei.size() != BitmapDateilaenge) return 441;
  if (static_cast<unsigned char>(datei[1]) != 0x4D || U32(datei, 34) != 4096) return 442;
  const auto hoehe = static_cast<std::int32_t>(U32(datei, 22));
  std::array<Rgb, 256> palette;
  for (std::size_t i = 0; i < 256; ++i) {
    const std::size_t o = 54 + 4 * i;
    // Palette entries are stored as blue, green, red and a fourth byte that is ignored.
    palette[i] = Rgb{static_cast<unsigned char>(datei[o + 2]), static_cast<unsigned char>(datei[o + 1]),
                     static_cast<unsigned char>(datei[o])};
  }
  Iconpixel pixel;
  for (int r = 0; r < 64; ++r) {
    // A height of 64 means the rows are stored bottom-up, as in Iconpixel. Any other height value,
    // such as -64 for a top-down file, reverses the row order. Each stored row is exactly 64
    // bytes, so there is no padding to skip. The pixels begin at 1078 = 54 + 1024.
    const int y = hoehe == 64 ? r : 63 - r;
    for (int x = 0; x < 64; ++x)
      pixel[static_cast<std::size_t>(y * 64 + x)] =
          palette[static_cast<unsigned char>(datei[1078 + static_cast<std::size_t>(r * 64 + x)])];
  }
  bild = IconbildKodieren(pixel, true);
  return 0;
}

std::int32_t BitmapLesenUndIconOVLErstellen(plattform::Ui& ui, std::int32_t sprache, const std::string& ordner,
                                            const std::string& tempOrdner) {
  // A bitmap has exactly BitmapDateilaenge bytes: a longer file is refused with the length message before it is
  // read.
  std::string datei;
  // A file that is too short is read and then refused as 441 by IconbildAusBitmap. Message 440
  // covers a file that cannot be read at all.
  switch (plattform::DateiGanzLesen(ordner + "Icon.bmp", BitmapDateilaenge, datei)) {
    case plattform::GanzLesenErgebnis::Gelesen:
      break;
    case plattform::GanzLesenErgebnis::ZuGross:
      BahnOvlMeldungZeigen(ui, sprache, 441);
      return 0;
    case plattform::GanzLesenErgebnis::Fehler:
      BahnOvlMeldungZeigen(ui, sprache, 440);
      return 0;
  }
  std::string bild;
  // IconbildAusBitmap returns 0 on success, so any nonzero value is itself the message number.
  if (const int nummer = IconbildAusBitmap(datei, bild)) {
    BahnOvlMeldungZeigen(ui, sprache, nummer);
    return 0;
  }
  return IconDateiSchreiben(ui, sprache, tempOrdner, bild) ? 1 : 0;
}

// Tries the common file first and then the unique file. If a file cannot be opened, or its header,
// blocks or relocations cannot be walked, the search stops at once with that file's message. Only
// a file whose entries run out without an image passes the search on. With basis 450 the common
// file reports 450, 451 or 452, the unique file 453, 454 or 455, and an image in neither gives
// 456.
std::int32_t ExtradatenSuche(plattform::Ui& ui, std::int32_t sprache, const std::string& ordner,
                             const std::string& icon, const std::string& tempOrdner, int basis) {
  struct Quelle {
    const char* endung;
    int oeffnen, version, bloecke;
  };
  const Meldungseinsaetze einsatz{{"<Icon>", icon}};
  const int keinBild = basis + 6;
  for (const Quelle& q : {Quelle{".common.ovl", basis, basis + 1, basis + 2},
                          Quelle{".unique.ovl", basis + 3, basis + 4, basis + 5}}) {
    OvlLeseDatei datei;
    if (!datei.Oeffnen(ordner + icon + q.endung)) {
      BahnOvlMeldungZeigen(ui, sprache, q.oeffnen, einsatz);
      return 0;
    }
    OvlKopf kopf;
    OvlBlockMap map;
    // A Style pair is one of the game's own files.
    OvlLeseStatus status = OvlHeaderWalk(datei, IconBlockGrenze, kopf, {}, SpielKopflisteHoechstens);
    if (status.Ok()) status = OvlBlockpassOhneKopie(datei, kopf, map);
    if (status.Ok()) status = OvlRelocationsUeberspringen(datei);
    if (!status.Ok()) {
      if (status.Ergebnis == OvlLeseErgebnis::VersionAbgelehnt)
        BahnOvlMeldungZeigen(ui, sprache, q.version, einsatz);
      else if (status.Ergebnis == OvlLeseErgebnis::BlockanzahlUeberGrenze)
        BahnOvlMeldungZeigen(ui, sprache, q.bloecke, einsatz);
      else
        OvlLesefehlerMelden(ui, sprache, status);
      return 0;
    }
    // Entries of length 4 are skipped; the first other one is the image. An empty image, one that reaches past
    // the end of the file and one far longer than any icon image are refused before they are read.
    std::uint32_t laenge = 0;
    while (datei.LeseU32(laenge)) {
      if (laenge == 4) {
        // If the data of a 4-byte entry cannot be skipped, this file's scan ends as if its entries
        // had run out, and the next file is tried.
        if (!datei.Ueberspringen(4)) break;
        continue;
      }
      // The length is checked against Rest before the string is sized, so a damaged length never
      // allocates more than the file still holds.
      if (laenge == 0 || laenge > datei.Rest() || !IconbildHoechstlaenge.Haelt(laenge)) {
        BahnOvlMeldungZeigen(ui, sprache, keinBild, einsatz);
        return 0;
      }
      // The record keeps the length word in front of the image bytes, the same layout
      // IconbildKodieren produces.
      std::string bild = LongIntToStr(static_cast<std::int32_t>(laenge));
      bild.resize(4 + static_cast<std::size_t>(laenge));
      if (!datei.Lesen(bild.data() + 4, laenge)) {
        BahnOvlMeldungZeigen(ui, sprache, keinBild, einsatz);
        return 0;
      }
      return IconDateiSchreiben(ui, sprache, tempOrdner, bild) ? 1 : 0;
    }
  }
  BahnOvlMeldungZeigen(ui, sprache, keinBild, einsatz);
  return 0;
}

IconVariante BahnIconVariante() { return IconVariante{"QBV", "qbv", 0, 1, 3, 450}; }
IconVariante FlatrideIconVariante() { return IconVariante{"CFR", "cfr", 1, 2, 4, 460}; }

// These are the same six words that IconSchreiben treats as an own icon.
bool EigenesIcon(const std::string& i, const IconVariante& v) {
  return i == "Style" || i == "style" || i == v.EingebautWort || i == v.EingebautWortKlein || i == "Icon" ||
         i == "icon";
}

// Writes the GUISkinItem and the Texture into a new block of the unique structure slot, then the
// rectangle with its Flic reference into a new common block, with the Flic behind it. The skin and
// texture point into that common block before it is written, so its offsets hold only while
// nothing else reaches StrukturdatenCommon before BlockOeffnen there. Each unique structure is
// followed by SymbolAnzahlEintragen, which must run before the next directory write.
bool IconStrukturenSchreiben(OvlArbeitsbereich& ws, const IconVariante& variante) {
  // The common block opened after the unique structures starts at the current end of slot 5.
  const std::int32_t rechteck = SlotPosition(ws, StrukturdatenCommon);
  // The rectangle's four words take 16 bytes, so the Flic reference lies at +16 and the Flic at
  // +20, where StrukturAnlegen will place it.
  const std::int32_t flicVerweis = rechteck + 16;
  const std::int32_t flic = rechteck + 20;

  std::int32_t gsi = 0;
  if (!StrukturAnlegen(ws, OvlDatei::Unique, variante.GuiSkinItemLoader, std::string("StyleIcon:gsi"), 0, true, gsi))
    return false;
  Strukturbild skin;
  skin.U32(0);
  skin.Symbol("StyleIconTexture:tex");
  skin.Zeiger(StrukturdatenCommon, rechteck);
  skin.U32(0);
  if (StrukturbildSchreiben(ws, StrukturdatenUnique, skin) != 0 || !SymbolAnzahlEintragen(ws)) return false;

  std::int32_t textur = 0;
  // The Texture is named but stays in the block the GUISkinItem opened (neuerBlock false).
  if (!StrukturAnlegen(ws, OvlDatei::Unique, variante.TextureLoader, std::string("StyleIconTexture:tex"), 0, false, textur))
    return false;
  Strukturbild tex;
  for (int i = 0; i < 16; ++i) tex.U16(7);
  tex.U32(1);
  tex.U32(8);
  tex.U32(16);
  tex.Symbol("GUIIcon:txs");
  tex.U32(1);
  tex.Zeiger(StrukturdatenCommon, flicVerweis);
  tex.Zeiger(StrukturdatenUnique, textur + 60);
  tex.Zeiger(StrukturdatenUnique, textur);
  tex.Zeiger(StrukturdatenCommon, flic);
  if (StrukturbildSchreiben(ws, StrukturdatenUnique, tex) != 0 || !SymbolAnzahlEintragen(ws)) return false;

  if (!BlockOeffnen(ws, StrukturdatenCommon)) return false;
  Strukturbild vorspann;
  for (std::uint32_t wert : {0u, 0u, 64u, 64u}) vorspann.U32(wert);
  vorspann.Zeiger(StrukturdatenCommon, flic);
  if (StrukturbildSchreiben(ws, StrukturdatenCommon, vorspann) != 0) return false;

  std::int32_t flicStart = 0;
  // The Flic has no name and extradatenFlag 1, and it starts where the vorspann ends, at `flic`.
  if (!StrukturAnlegen(ws, OvlDatei::Common, variante.FlicLoader, std::nullopt, 1, false, flicStart)) return false;
  Strukturbild flicBild;
  flicBild.U32(0);
  flicBild.U32(1);
  flicBild.F32(1.0f);
  return StrukturbildSchreiben(ws, StrukturdatenCommon, flicBild) == 0;
}

bool IconSchreiben(OvlArbeitsbereich& ws, const coaster::BahnDaten& bahn, const std::string& datenOrdner,
                   bool& icondateiBenutzt) {
  return IconSchreiben(ws, bahn.BahnIcon, BahnIconVariante(), datenOrdner, icondateiBenutzt);
}

bool IconSchreiben(OvlArbeitsbereich& ws, const std::string& icon, const IconVariante& variante,
                   const std::string& datenOrdner, bool& icondateiBenutzt) {
  // Without a Ui no message can be shown, so the step fails without one.
  if (ws.Abgebrochen || ws.ui == nullptr) return false;
  std::int32_t bild = 0;
  if (icon == "Style" || icon == "style") {
    // The flag is set before the source is tried, so it stays true even when the icon file was not
    // written.
    icondateiBenutzt = true;
    bild = ExtradatenSuche(*ws.ui, ws.SpracheEnglisch, datenOrdner, icon, ws.TempOrdner, variante.StyleMeldungBasis);
  } else if (icon == variante.EingebautWort || icon == variante.EingebautWortKlein) {
    icondateiBenutzt = true;
    bild = IconDateiSchreiben(*ws.ui, ws.SpracheEnglisch, ws.TempOrdner, IconbildEingebaut()) ? 1 : 0;
  } else if (icon == "Icon" || icon == "icon") {
    icondateiBenutzt = true;
    bild = BitmapLesenUndIconOVLErstellen(*ws.ui, ws.SpracheEnglisch, datenOrdner, ws.TempOrdner);
  } else {
    return true;  // an icon of the game: the referring structures name it
  }
  // The structures are written only when the icon file was written (1).
  return bild == 1 && IconStrukturenSchreiben(ws, variante);
}

}  // namespace ovl

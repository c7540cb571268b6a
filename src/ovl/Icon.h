#pragma once
// The ride icon. An own icon ("Style"/"style": the image of a Style pair beside the coaster data; "QBV"/"qbv":
// the built-in image; "Icon"/"icon": the bitmap "Icon.bmp" beside the coaster data) puts the image into the
// working file "_IconExtradaten.ovl", which the assembly appends to the common file, and writes the GUISkinItem
// "StyleIcon:gsi" with its Texture and the Flic that owns the image. Any other `BahnIcon` names an icon of the
// game, and the step writes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "coaster/BahnDaten.h"
#include "ovl/Blockkodierung.h"
#include "ovl/OvlGrenzen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/Ui.h"

namespace ovl {

inline constexpr std::size_t BitmapDateilaenge = 5174;
inline constexpr std::size_t IconbildEingebautGroesse = 2100;  // length word included
inline constexpr std::size_t IconbildBitmapGroesse = 4148;
inline constexpr std::uint32_t IconBlockGrenze = 50;
// A 64x64 picture, index y * 64 + x, y = 0 the bottom row.
using Iconpixel = std::array<Rgb, 64 * 64>;

// The image record (length word, header, 256 blocks, 16 zero bytes) of a picture: with `bitmapFormat` the
// 16-byte blocks of a converted bitmap (format code 19), else the 8-byte blocks of the built-in image (18).
std::string IconbildKodieren(const Iconpixel& pixel, bool bitmapFormat);

// The built-in picture and its 2100-byte image record.
Iconpixel EingebautesIconpixel();
std::string IconbildEingebaut();

// Converts the bytes of an "Icon.bmp": 0 with the 4148-byte image record in `bild`, or the message number
// (441 wrong length, 442 header not readable).
int IconbildAusBitmap(std::string_view datei, std::string& bild);

// Reads "Icon.bmp" from `ordner` (the data file's folder, ending in a separator) and writes the image record to
// `tempOrdner` + "\_IconExtradaten.ovl". 1 on success, 0 after message 440, 441, 442 or 937.
std::int32_t BitmapLesenUndIconOVLErstellen(plattform::Ui& ui, std::int32_t spracheEnglisch,
                                            const std::string& ordner, const std::string& tempOrdner);

// The image of a Style pair `ordner` + `icon` + ".common.ovl" / ".unique.ovl": the first entry behind the
// relocations whose length is not 4, from the common file, else from the unique file. 1 when the image record
// was written to the icon file, 0 after message `meldungBasis` to `meldungBasis` + 6, 937 or 939 (the "no image"
// message `meldungBasis` + 6 also for an image that is empty, reaches past the file or is longer than
// IconbildHoechstlaenge; no icon file is written then).
std::int32_t ExtradatenSuche(plattform::Ui& ui, std::int32_t spracheEnglisch, const std::string& ordner,
                             const std::string& icon, const std::string& tempOrdner, int meldungBasis = 450);

// The icon step of the ride build: produces the image for an own icon and writes the three icon structures.
// `icondateiBenutzt` tells whether the icon file was (or may have been) written. False after a message.
bool IconSchreiben(OvlArbeitsbereich& ws, const coaster::BahnDaten& bahn, const std::string& datenOrdner,
                   bool& icondateiBenutzt);

// What differs between the ride's icon and the flat ride's: the word that picks the built-in image (as given
// and in lower case), the loader indices of the three icon structures in the pair's loader table and the first
// of the seven message numbers of the Style-pair search (common file: open, version, block count; unique file:
// the same; no image in either).
struct IconVariante {
  std::string EingebautWort;
  std::string EingebautWortKlein;
  std::uint32_t FlicLoader = 0;
  std::uint32_t GuiSkinItemLoader = 1;
  std::uint32_t TextureLoader = 3;
  int StyleMeldungBasis = 450;
};
IconVariante BahnIconVariante();      // "QBV"/"qbv"; Flic 0, GUISkinItem 1, Texture 3; messages 450 to 456
IconVariante FlatrideIconVariante();  // "CFR"/"cfr"; Flic 1, GUISkinItem 2, Texture 4; messages 460 to 466

// True when `icon` ("Style"/"style", the built-in word, "Icon"/"icon") asks for an own icon.
bool EigenesIcon(const std::string& icon, const IconVariante& variante);

// The three icon structures alone (GUISkinItem and Texture in a new block of slot 9, rectangle, Flic reference
// and Flic in a new block of slot 5).
bool IconStrukturenSchreiben(OvlArbeitsbereich& ws, const IconVariante& variante = BahnIconVariante());

// The icon step for any icon text: as IconSchreiben, with the variant's word, loaders and messages.
bool IconSchreiben(OvlArbeitsbereich& ws, const std::string& icon, const IconVariante& variante,
                   const std::string& datenOrdner, bool& icondateiBenutzt);

}  // namespace ovl

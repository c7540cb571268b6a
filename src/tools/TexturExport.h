#pragma once
// The texture half of the model recovery: every FlexiTexture (":ftx") of the pair, frame by frame, as an 8-bit
// bitmap with the frame's palette, and a grey bitmap of the alpha plane for each frame that has one.
#include <cstdint>
#include <string>

#include "platform/Ui.h"
#include "tools/RecoverPaar.h"

namespace tools {

// The bitmap file of one s-by-s frame: 54-byte header, the 1024-byte palette, then the pixel bytes as stored,
// row by row, each row filled with zero bytes up to a multiple of 4 (the size fields count the filled rows).
std::string TexturBitmap(std::uint32_t seite, std::string_view palette, std::string_view pixel);
// The grey ramp palette of the alpha bitmaps: entry i is i, i, i, 0.
std::string GrauPalette();

// Writes the bitmaps of every texture of the name list, in its order, into `ausgabeordner` (a path text
// without trailing separator). A frame whose palette or pixels do not lie inside the pair address space gives
// no bitmap; a texture whose name would leave the folder or is too long for a file name is skipped with a note,
// and a bitmap that cannot be written is reported.
void TexturenExportieren(plattform::Ui& ui, const Adressraum& raum, const OvlNamensliste& namen,
                         const std::string& ausgabeordner);

}  // namespace tools

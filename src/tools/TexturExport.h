#pragma once
// The texture half of the model recovery: every FlexiTexture (":ftx") of the pair, frame by frame, as an 8-bit
// bitmap with the frame's palette, and a grey bitmap of the alpha plane for each frame that has one.
#include <cstdint>
#include <string>

#include "ovl/Bytebereiche.h"
#include "tools/Meldungsbremse.h"
#include "tools/RecoverModel.h"
#include "tools/RecoverPaar.h"

namespace tools {

// The bitmap file of one s-by-s frame: 54-byte header, the 1024-byte palette, then the pixel bytes as stored,
// row by row, each row filled with zero bytes up to a multiple of 4 (the size fields count the filled rows).
std::string TexturBitmap(std::uint32_t seite, std::string_view palette, std::string_view pixel);
// The grey ramp palette of the alpha bitmaps: entry i is i, i, i, 0.
std::string GrauPalette();

// What TexturenExportieren will write, checked before anything is written: each plane a bitmap is made of is
// taken in `belegung`, which holds the lists the model texts are made of, and the bitmaps' bytes are taken from
// `rest`, what is left of the run's budget. Gelesen, or ZweimalBenannt (the pair is damaged) at the texture whose
// frame list or at the frame record whose plane overlaps one taken before, whose bytes would become output twice,
// or Ausgabebudget at the frame record at which the bitmaps pass `rest`.
OvlListenStatus TexturenPruefen(const Adressraum& raum, const OvlNamensliste& namen, ovl::Bytebereiche& belegung,
                                std::uint64_t& rest);

// Writes the bitmaps of every texture of the name list, in its order, into `ausgabeordner` (a path text
// without trailing separator). A texture's frames are cut to ovl::OvlTexturFramesHoechstens and to those that lie
// inside the pair address space; a frame whose side passes ovl::OvlFrameSeiteHoechstens, or whose palette or
// pixels do not lie inside the pair address space, gives no bitmap. Entries whose names write the same files
// (names equal but for case) write them once, from the last of them, under the name of the first, as the shapes'
// model texts are written (AusgabeschritteAus). A texture whose name would leave the folder or is too long for a
// file name is skipped with a note, once per name; a bitmap that cannot be written is reported. The notes go
// through the run's `meldungen`, which the caller closes at the end of its run.
void TexturenExportieren(Meldungsbremse& meldungen, const Adressraum& raum, const OvlNamensliste& namen,
                         const std::string& ausgabeordner);

}  // namespace tools

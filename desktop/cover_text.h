// Text in the game's own font on the 80×30 grid of cells of a picture cover.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/picture_cover.h"
#include "services/font.h"

namespace desktop {

inline constexpr int kCoverColumns = platform::kScreenWidth / 8;
inline constexpr int kCoverRows = platform::kScreenHeight / 16;

// Colour numbers of a cell: `ink` where the glyph is set, `paper` elsewhere.
struct CellColours {
  std::uint8_t ink, paper;
};

// Draws `glyph` into cell (row, column), counted from 0; a cell beyond the grid is left out.
void WriteGlyph(platform::PictureCover& cover, int row, int column, const services::Glyph& glyph,
                CellColours colours);

// Writes the code page 437 bytes `cp437` from cell (row, column) on, both counted from 0; what
// would fall beyond the grid's right edge is left out.
void WriteText(platform::PictureCover& cover, int row, int column, std::string_view cp437,
               CellColours colours);

// Writes UTF-8 text as WriteText does, its characters turned into code page 437.
void WriteUtf8(platform::PictureCover& cover, int row, int column, std::string_view utf8,
               CellColours colours);

}  // namespace desktop

// Text in the game's own font on the 80×30 grid of cells of a picture cover.
#include "desktop/cover_text.h"

#include <cstdint>

#include "platform/code_page_437.h"

namespace desktop {

void WriteGlyph(platform::PictureCover& cover, int row, int column, const services::Glyph& glyph,
                CellColours colours) {
  // The test comes before any pixel is touched, so a cell is drawn whole or not at all.
  if (row < 0 || row >= kCoverRows || column < 0 || column >= kCoverColumns) return;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The top bit is the leftmost pixel: x = 0 shifts by 7, x = 7 by 0. A row of 0x81 sets only
      // the two outer pixels.
      const bool set = (glyph[std::size_t(y)] >> (7 - x)) & 1;
      cover.Pixel(column * 8 + x, row * 16 + y) = set ? colours.ink : colours.paper;
    }
  }
}

void WriteText(platform::PictureCover& cover, int row, int column, std::string_view cp437,
               CellColours colours) {
  // Each byte moves one cell on, even when its cell is left out: from column 78, the third byte
  // and later ones vanish. The cast keeps bytes from 0x80 up from turning negative where char is
  // signed.
  for (const char byte : cp437)
    WriteGlyph(cover, row, column++, services::GlyphOf(static_cast<std::uint8_t>(byte)), colours);
}

void WriteUtf8(platform::PictureCover& cover, int row, int column, std::string_view utf8,
               CellColours colours) {
  WriteText(cover, row, column, platform::Utf8ToCp437(utf8), colours);
}

}  // namespace desktop

// Reads the glyphs of an 8x16 PSF console font by the code points its Unicode table gives them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

namespace font_tool {

using Glyph = std::array<std::uint8_t, 16>;

// The glyph of each code point that the font's Unicode table gives a glyph on its own, from a
// PSF1 or PSF2 font. A glyph can also stand for sequences of code points (a letter and a
// combining accent); none of their code points is that glyph by itself, so they are skipped.
// Nothing when the data is no 8x16 font with a Unicode table.
std::optional<std::map<char32_t, Glyph>> GlyphsByCodePoint(std::span<const std::uint8_t> psf);

}  // namespace font_tool

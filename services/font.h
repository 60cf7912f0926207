// The 8×16 glyphs of code page 437, one byte per glyph row, most significant bit leftmost.
#pragma once

#include <array>
#include <cstdint>

namespace services {

using Glyph = std::array<std::uint8_t, 16>;

const Glyph& GlyphOf(std::uint8_t code);

}  // namespace services

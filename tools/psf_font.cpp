// Reads the glyphs of an 8x16 PSF console font by the code points its Unicode table gives them.
#include "tools/psf_font.h"

#include <algorithm>
#include <cstdint>

namespace font_tool {

namespace {

constexpr std::size_t kGlyphBytes = 16;

std::uint32_t Little32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
         std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// Where the glyphs and the table lie, and how many glyphs there are.
struct Layout {
  std::size_t glyphsAt, glyphCount, tableAt;
};

// PSF1: magic 36 04, mode, bytes per glyph; mode bit 0: 512 glyphs, bit 1 or 2: a table.
std::optional<Layout> Psf1Layout(std::span<const std::uint8_t> psf) {
  if (psf.size() < 4 || psf[0] != 0x36 || psf[1] != 0x04) return {};
  if (psf[3] != kGlyphBytes || !(psf[2] & 0x06)) return {};
  const std::size_t count = (psf[2] & 1) ? 512 : 256;
  return Layout{4, count, 4 + count * kGlyphBytes};
}

// PSF2: magic 72 B5 4A 86, then version, header size, flags (bit 0: a table), glyph count,
// bytes per glyph, height and width, each 32 bits little-endian.
std::optional<Layout> Psf2Layout(std::span<const std::uint8_t> psf) {
  constexpr std::uint8_t kMagic[] = {0x72, 0xB5, 0x4A, 0x86};
  if (psf.size() < 32 || !std::equal(std::begin(kMagic), std::end(kMagic), psf.begin())) return {};
  const std::uint32_t header = Little32(psf, 8), flags = Little32(psf, 12),
                      count = Little32(psf, 16), glyphBytes = Little32(psf, 20),
                      height = Little32(psf, 24), width = Little32(psf, 28);
  if (!(flags & 1) || glyphBytes != kGlyphBytes || height != 16 || width != 8) return {};
  return Layout{header, count, header + std::size_t(count) * kGlyphBytes};
}

// One entry of a PSF1 table: a 16-bit code point, or one of the two marks.
constexpr char32_t kPsf1Sequence = 0xFFFE, kPsf1End = 0xFFFF;
// In a PSF2 table the code points are UTF-8, and the marks bytes that UTF-8 never uses.
constexpr std::uint8_t kPsf2Sequence = 0xFE, kPsf2End = 0xFF;

// The UTF-8 character at `at`, moving `at` past it; nothing (past one byte) if it is malformed.
std::optional<char32_t> NextUtf8(std::span<const std::uint8_t> bytes, std::size_t& at) {
  const std::uint8_t lead = bytes[at++];
  const int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0 || at + std::size_t(more) > bytes.size()) return {};
  char32_t value = more == 0 ? lead : lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    if ((bytes[at] & 0xC0) != 0x80) return {};
    value = value << 6 | (bytes[at++] & 0x3F);
  }
  return value;
}

}  // namespace

std::optional<std::map<char32_t, Glyph>> GlyphsByCodePoint(std::span<const std::uint8_t> psf) {
  const std::optional<Layout> psf1 = Psf1Layout(psf);
  const std::optional<Layout> layout = psf1 ? psf1 : Psf2Layout(psf);
  if (!layout || layout->tableAt > psf.size()) return {};
  std::map<char32_t, Glyph> glyphs;
  auto add = [&](std::size_t glyph, char32_t codePoint) {
    Glyph g;
    std::copy_n(&psf[layout->glyphsAt + glyph * kGlyphBytes], kGlyphBytes, g.begin());
    glyphs.emplace(codePoint, g);
  };
  // Each glyph's entries end with the end mark; after its first sequence mark only sequences
  // follow.
  std::size_t at = layout->tableAt;
  for (std::size_t glyph = 0; glyph < layout->glyphCount; ++glyph) {
    bool inSequences = false;
    if (psf1) {
      for (; at + 1 < psf.size(); at += 2) {
        const char32_t value = char32_t(psf[at] | psf[at + 1] << 8);
        if (value == kPsf1End) break;
        inSequences = inSequences || value == kPsf1Sequence;
        if (!inSequences) add(glyph, value);
      }
      at += 2;
    } else {
      while (at < psf.size() && psf[at] != kPsf2End) {
        if (psf[at] == kPsf2Sequence) {
          inSequences = true;
          ++at;
        } else if (const std::optional<char32_t> value = NextUtf8(psf, at); value && !inSequences) {
          add(glyph, *value);
        }
      }
      ++at;
    }
  }
  return glyphs;
}

}  // namespace font_tool

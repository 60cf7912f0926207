// A console font's Unicode table read by code point: single code points, never sequences.
#include "tools/psf_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace font_tool {
namespace {

// What a glyph stands for: code points alone, and sequences of code points.
struct GlyphEntry {
  std::vector<char32_t> alone;
  std::vector<std::vector<char32_t>> sequences;
};

// Glyph i has every row set to i + 1, so each glyph can be told apart.
Glyph Rows(std::size_t glyph) {
  Glyph g;
  g.fill(std::uint8_t(glyph + 1));
  return g;
}

void AppendGlyphs(std::vector<std::uint8_t>& out) {
  for (std::size_t g = 0; g < 256; ++g) {
    const Glyph rows = Rows(g);
    out.insert(out.end(), rows.begin(), rows.end());
  }
}

void Append32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

void AppendUtf8(std::vector<std::uint8_t>& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(std::uint8_t(c));
  } else if (c < 0x800) {
    out.insert(out.end(), {std::uint8_t(0xC0 | c >> 6), std::uint8_t(0x80 | (c & 0x3F))});
  } else {
    out.insert(out.end(), {std::uint8_t(0xE0 | c >> 12), std::uint8_t(0x80 | (c >> 6 & 0x3F)),
                           std::uint8_t(0x80 | (c & 0x3F))});
  }
}

void AppendPsf1(std::vector<std::uint8_t>& out, char32_t c) {
  out.insert(out.end(), {std::uint8_t(c), std::uint8_t(c >> 8)});
}

// An 8x16 PSF2 font of 256 glyphs: header, glyphs, then for each glyph its code points in
// UTF-8, each sequence after an FE byte, and an FF byte at the end.
std::vector<std::uint8_t> Psf2(const std::vector<GlyphEntry>& table, int height = 16) {
  std::vector<std::uint8_t> font = {0x72, 0xB5, 0x4A, 0x86};
  for (std::uint32_t field : {0u, 32u, 1u, 256u, 16u, std::uint32_t(height), 8u})
    Append32(font, field);
  AppendGlyphs(font);
  for (std::size_t g = 0; g < 256; ++g) {
    const GlyphEntry entry = g < table.size() ? table[g] : GlyphEntry{};
    for (char32_t c : entry.alone) AppendUtf8(font, c);
    for (const auto& sequence : entry.sequences) {
      font.push_back(0xFE);
      for (char32_t c : sequence) AppendUtf8(font, c);
    }
    font.push_back(0xFF);
  }
  return font;
}

// The same as a PSF1 font: 16-bit code points, FFFE before each sequence, FFFF at the end.
std::vector<std::uint8_t> Psf1(const std::vector<GlyphEntry>& table) {
  std::vector<std::uint8_t> font = {0x36, 0x04, 0x06, 16};
  AppendGlyphs(font);
  for (std::size_t g = 0; g < 256; ++g) {
    const GlyphEntry entry = g < table.size() ? table[g] : GlyphEntry{};
    for (char32_t c : entry.alone) AppendPsf1(font, c);
    for (const auto& sequence : entry.sequences) {
      AppendPsf1(font, 0xFFFE);
      for (char32_t c : sequence) AppendPsf1(font, c);
    }
    AppendPsf1(font, 0xFFFF);
  }
  return font;
}

// Glyph 0 is É alone and also the sequence E + combining acute; glyph 1 is E; glyph 2 is Å and
// the sequence A + combining ring, glyph 3 the box corner ┌ and glyph 4 A. Read as single code
// points, the sequences would give E and A the glyphs of É and Å, and the accents glyphs of
// their own.
const std::vector<GlyphEntry> kTable = {
    {{0x00C9}, {{'E', 0x0301}}},
    {{'E'}, {}},
    {{0x00C5}, {{'A', 0x030A}, {0x212B}}},
    {{0x250C}, {}},
    {{'A'}, {}},
};

class PsfFont : public testing::TestWithParam<std::string> {
 protected:
  std::vector<std::uint8_t> Font() const {
    return GetParam() == "Psf1" ? Psf1(kTable) : Psf2(kTable);
  }
};

TEST_P(PsfFont, CodePointsAloneGetTheirGlyphsAndSequencesNone) {
  const auto glyphs = GlyphsByCodePoint(Font());
  ASSERT_TRUE(glyphs);
  const std::map<char32_t, Glyph> expected = {
      {0x00C9, Rows(0)}, {'E', Rows(1)}, {0x00C5, Rows(2)}, {0x250C, Rows(3)}, {'A', Rows(4)}};
  EXPECT_EQ(*glyphs, expected);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, PsfFont, testing::Values("Psf1", "Psf2"),
                         [](const auto& info) { return info.param; });

TEST(PsfFontData, OtherThanAn8x16FontWithATableIsNone) {
  std::vector<std::uint8_t> noTable = Psf2(kTable);
  noTable[12] = 0;  // flags
  std::vector<std::uint8_t> cut = Psf2(kTable);
  cut.resize(32 + 255 * 16);
  std::vector<std::uint8_t> psf1NoTable = Psf1(kTable);
  psf1NoTable[2] = 0;
  for (const auto& data :
       {Psf2(kTable, 14), noTable, cut, psf1NoTable, std::vector<std::uint8_t>{}})
    EXPECT_FALSE(GlyphsByCodePoint(data));
}

}  // namespace
}  // namespace font_tool

// The screen: modes, palette rules, pixels and the pen, and the text grid drawn into the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/cp437_text.h"
#include "services/font.h"
#include "services/screen_state.h"
#include "tests/services/services_fixture.h"

namespace {

using namespace services;

// Drives the screen services on a simulated platform and checks what they leave behind in the
// shared screen state, the picture and the platform's event log. SetUp opens a fresh run and
// switches it to the graphics mode, so a test begins with a blank picture and default colours.
// Calls change the state that the next calls use: colours set first apply to later pixels and
// text, and a located cursor decides where the next print lands. Printed text is checked twice, as
// pixels through CellShows and as a line in the log.
class ScreenTest : public test_support::ServicesTest {
 protected:
  void SetUp() override {
    Start();
    SetScreenMode(kGraphicsMode);
  }
  const platform::Display& Picture() const { return Screen().display; }
  // The colour numbers of one 8×16 text cell, as the glyph in `colour` on colour 0 gives them.
  bool CellShows(int row, int column, std::uint8_t code, int colour) const {
    const Glyph& glyph = GlyphOf(code);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Bit 7 of a glyph row is its leftmost pixel.
        const int expected = (glyph[std::size_t(y)] & (0x80 >> x)) ? colour : 0;
        if (Picture().Pixel((column - 1) * 8 + x, (row - 1) * 16 + y) != expected) return false;
      }
    }
    return true;
  }
};

TEST_F(ScreenTest, OpeningTheGraphicsScreenGivesItsStartState) {
  const ScreenState& s = Screen();
  EXPECT_EQ(s.mode, kGraphicsMode);
  EXPECT_EQ(s.foreground, 15);
  EXPECT_EQ(s.drawingColour, 15);
  EXPECT_EQ(s.pen, kScreenCentre);
  EXPECT_EQ(s.TextRows(), 30);
  EXPECT_EQ(s.display.palette, platform::kDefaultPalette);
  EXPECT_EQ(sim->Events().at(0).event, "mode 12");
}

TEST_F(ScreenTest, TheBackgroundValueRecoloursEveryPixelOfColourZeroAtOnce) {
  SetPixel(5, 5, 4);
  // The second value goes to palette entry 0, not into the pixels: 144 (0x90) arrives there as
  // 0x10, which decodes to (0, 85, 0).
  SetColours(15, 144);
  EXPECT_EQ(Screen().foreground, 15);
  EXPECT_EQ(platform::RgbOf(Picture().palette[0]), (platform::Rgb{0, 85, 0}));
  EXPECT_EQ(Picture().Pixel(0, 0), 0);  // the picture itself keeps its colour numbers
  EXPECT_EQ(Picture().Pixel(5, 5), 4);
  SetColours(7, 0);
  EXPECT_EQ(platform::RgbOf(Picture().palette[0]), (platform::Rgb{0, 0, 0}));
  ClearScreen();
  EXPECT_EQ(Picture().palette[0], 0);
  // With one argument only the foreground is given, and it is reduced to 0 to 15: 144 is 9 × 16,
  // which leaves 0.
  SetColours(144);
  EXPECT_EQ(Screen().foreground, 0);
}

// Bits 0 to 2 add 170 to blue, green and red, bits 3 to 5 add 85 in the same order. 0x14 has bits
// 2 and 4 set, so red gets 170 and green 85.
TEST(Palette, SixBitValuesMixTwoThirdsAndOneThirdChannels) {
  EXPECT_EQ(platform::RgbOf(0x14), (platform::Rgb{170, 85, 0}));
  EXPECT_EQ(platform::RgbOf(0x3E), (platform::Rgb{255, 255, 85}));
  EXPECT_EQ(platform::RgbOf(0x10), (platform::Rgb{0, 85, 0}));
  EXPECT_EQ(platform::RgbOf(0x38), (platform::Rgb{85, 85, 85}));
}

TEST_F(ScreenTest, SetPixelRoundsHalvesToEvenAndMovesThePenOffTheScreen) {
  SetColours(10);
  SetPixel(2.5, 3.5);
  EXPECT_EQ(Screen().pen, (Point{2, 4}));
  EXPECT_EQ(Picture().Pixel(2, 4), 10);
  const auto version = Picture().version;
  // The pen follows even where no pixel can be drawn, and the unchanged version shows that the
  // picture was not touched.
  SetPixel(-3, 700, 12);
  EXPECT_EQ(Screen().pen, (Point{-3, 700}));
  EXPECT_EQ(Picture().version, version);
  // Coordinates are limited to the 16-bit range: 1e9 becomes 32767, while a NaN becomes -32768.
  SetPixel(1e9, std::nan(""));
  EXPECT_EQ(Screen().pen, (Point{32767, -32768}));
  // The last pixel of the picture still counts as inside. Colour 18 wraps to 18 - 16 = 2.
  SetPixel(639, 479, 18);
  EXPECT_EQ(Picture().Pixel(639, 479), 2);
}

TEST_F(ScreenTest, ClearScreenResetsPictureCursorAndPenButNotColours) {
  SetColours(10, 144);
  SetPixel(100, 100);
  LocateText(7, 9);
  ClearScreen();
  EXPECT_EQ(Picture().Pixel(100, 100), 0);
  EXPECT_EQ(Screen().pen, kScreenCentre);
  EXPECT_EQ(Screen().cursorRow, 1);
  EXPECT_EQ(Screen().foreground, 10);
  EXPECT_EQ(Picture().palette[0], 0x10);
}

TEST_F(ScreenTest, TextCellsAreOpaqueAndOnlyThePrintedCellsChange) {
  // Fills text rows 1 to 3 of columns 1 to 5 with colour 4, so the two printed cells have painted
  // neighbours on every side.
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 48; ++y) SetPixel(x, y, 4);
  SetColours(14);
  LocateText(2, 2);
  PrintText(Cp437("Aü"));
  EXPECT_TRUE(CellShows(2, 2, 'A', 14));
  EXPECT_TRUE(CellShows(2, 3, 0x81, 14));
  EXPECT_EQ(Picture().Pixel(7, 16), 4);   // left of the first cell
  EXPECT_EQ(Picture().Pixel(24, 16), 4);  // right of the second
  EXPECT_EQ(Picture().Pixel(8, 15), 4);   // above
  EXPECT_EQ(Picture().Pixel(8, 32), 4);   // below
  EXPECT_EQ(Screen().cursorColumn, 4);
  EXPECT_EQ(sim->Events().back().event, "print 2 2 Aü");
}

// The parts go out as one text, one print, up to a row's 80 cells.
TEST_F(ScreenTest, JoinedPartsArePrintedAsOneTextOfARowAtMost) {
  LocateText(3, 5);
  PrintJoined({"Feld ", "3", " ?"});
  EXPECT_EQ(sim->Events().back().event, "print 3 5 Feld 3 ?");
  EXPECT_EQ(Screen().cursorColumn, 13);

  // 79 + 2 characters make 81, one more than a row holds, so the "z" is dropped.
  const std::string row(79, 'x');
  LocateText(4, 1);
  PrintJoined({row, "yz"});
  EXPECT_EQ(sim->Events().back().event, "print 4 1 " + row + "y");
}

TEST_F(ScreenTest, TheGlyphsTheGameUsesAreInTheFont) {
  constexpr auto kUsed = Cp437("ÄÖÜäöüß─│<>!?-:,.0123456789AZaz");
  for (char code : std::string_view(kUsed)) {
    const Glyph& g = GlyphOf(std::uint8_t(code));
    // 16 zero rows would be a blank glyph, the sign of a character missing from the font.
    EXPECT_NE(std::count(g.begin(), g.end(), 0), 16) << int(code);
  }
  EXPECT_EQ(GlyphOf(' '), Glyph{});
}

// A text fits if column + length - 1 is at most 80. From column 75, ten characters would end in 84
// and move to the next row; from 71 they end exactly in 80, and only the cursor goes on to row 5.
// The 81 characters from column 5 put 76 in row 4 and 5 in row 5.
TEST_F(ScreenTest, ATextThatDoesNotFitStartsOnTheNextRowUnlessItIsLongerThanARow) {
  struct Case {
    int column;
    std::size_t length;
    int startRow, startColumn, endRow, endColumn;
  } cases[] = {
      {15, 52, 4, 15, 4, 67},  // ends in column 66
      {75, 10, 5, 1, 5, 11},
      {71, 10, 4, 71, 5, 1},
      {5, 81, 4, 5, 5, 6},  // longer than a row: wraps where it stands
  };
  for (const Case& c : cases) {
    LocateText(4, c.column);
    PrintText(std::string(c.length, 'x'));
    const std::string& event = sim->Events().back().event;
    EXPECT_EQ(event, "print " + std::to_string(c.startRow) + " " + std::to_string(c.startColumn) +
                         " " + std::string(c.length, 'x'))
        << c.column;
    EXPECT_EQ(Screen().cursorRow, c.endRow) << c.column;
    EXPECT_EQ(Screen().cursorColumn, c.endColumn) << c.column;
  }
}

TEST_F(ScreenTest, EndLineScrollsRowsOneToTwentyNineAndLeavesRowThirty) {
  LocateText(1, 1);
  PrintText("top");
  LocateText(2, 1);
  PrintText("second");
  LocateText(30, 1);
  PrintText("bottom");
  // Row 29 is the last row that scrolls, so ending a line there moves the rows above up by one and
  // "top" is lost.
  LocateText(29, 1);
  EndLine();
  EXPECT_EQ(Screen().cursorRow, 29);
  EXPECT_TRUE(CellShows(1, 1, 's', 15));   // "second" moved up into row 1
  EXPECT_TRUE(CellShows(29, 1, ' ', 15));  // the new row 29 is empty
  EXPECT_TRUE(CellShows(30, 1, 'b', 15));  // row 30 stays
  LocateText(30, 1);
  EndLine();
  EXPECT_EQ(Screen().cursorRow, 29);
  EXPECT_TRUE(CellShows(30, 1, 'b', 15));
  LocateText(28, 1);
  EndLine();
  EXPECT_EQ(Screen().cursorRow, 29);
  EXPECT_TRUE(CellShows(28, 1, ' ', 15));
}

TEST_F(ScreenTest, TextPositionsOffTheGridAndUnknownModesAreErrors) {
  struct Case {
    int row, column;
  } cases[] = {{0, 1}, {31, 1}, {1, 0}, {1, 81}};
  for (const Case& c : cases) {
    // Each error ends the run, so the next case needs a new one, back in the graphics mode.
    SetUp();
    EXPECT_THROW(LocateText(c.row, c.column), ProgramEnd);
    EXPECT_TRUE(sim->Events().back().event == "end");
    EXPECT_EQ(Screen().mode, kTextMode);  // the report is made on the text screen
  }
  SetUp();
  EXPECT_THROW(SetScreenMode(13), ProgramEnd);
}

TEST_F(ScreenTest, TheTextScreenHasTwentyFiveRows) {
  SetScreenMode(kTextMode);
  LocateText(25, 79);
  PrintText("x");
  // Cells are stored row by row from index 0: row 25, column 79 is 24 rows plus 78 cells, two
  // short of the end of row 25.
  EXPECT_EQ(Screen().display.text[platform::kTextColumns * 25 - 2], 'x');
  EXPECT_THROW(LocateText(26, 1), ProgramEnd);
}

TEST(NumberText, IsABlankOrAMinusAndTheDigits) {
  EXPECT_EQ(NumberText(3), " 3");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(-3), "-3");
  EXPECT_EQ(NumberText(10), " 10");
  // This value needs more than 32 bits.
  EXPECT_EQ(NumberText(-12345678901), "-12345678901");
}

}  // namespace

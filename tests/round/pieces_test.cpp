// The game's pieces, pegs and frames: golden pictures plus the geometry of each piece.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "round/pieces.h"
#include "services/drawing.h"
#include "tests/services/graphics_screen_test.h"
#include "tests/support/golden.h"

namespace drawing_test {
namespace {
using services::DrawingVariable;

// Pixels left…right × top…bottom, relative to a piece's corner or absolute for the frames.
struct Area {
  // Both bounds are inclusive, so {3, 3, 29, 29} covers 27 × 27 pixels and a line one pixel thick
  // repeats a coordinate. DrawnIn and Scribble read the bounds alone, so the colour given to them
  // has no effect.
  int left, top, right, bottom, colour;
};

::testing::AssertionResult Shows(const Area& area, int x = 0, int y = 0) {
  // The scan stops at the first wrong pixel and reports it in screen coordinates, the offset
  // already added.
  for (int py = area.top; py <= area.bottom; ++py)
    for (int px = area.left; px <= area.right; ++px)
      if (const int c = services::Screen().display.Pixel(x + px, y + py); c != area.colour)
        return ::testing::AssertionFailure() << "pixel (" << x + px << ", " << y + py
                                             << ") has colour " << c << ", not " << area.colour;
  return ::testing::AssertionSuccess();
}

// A wrong area does not stop the ones after it, so one run reports a line for each. The areas are
// compared with the finished picture, not painted in turn: two that share a pixel must agree on
// its colour, which is why sides in the lists stop one pixel short of a corner of another colour.
void ExpectShows(const std::vector<Area>& areas, int x = 0, int y = 0) {
  for (const Area& area : areas) EXPECT_TRUE(Shows(area, x, y));
}

// Counts pixels of any colour but 0. Where the result equals DrawnCount(), nothing was drawn
// outside the area.
long DrawnIn(Area area) {
  long drawn = 0;
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x)
      drawn += services::Screen().display.Pixel(x, y) != 0;
  return drawn;
}

// Three nested outlines 1 pixel apart in a box 0…right × 0…32, lit from the top left: outer top
// and left white, middle grey, inner top and left grey. A later side's first pixel overwrites
// the end of the side before it.
std::vector<Area> RaisedOutline(int right) {
  // With right = 126 this is the button, 127 × 33, and with right = 32 the square, 33 × 33. The
  // outer top ends at right - 1 because the grey right side owns the corner (right, 0); the outer
  // bottom starts at 1 because the white left side owns (0, 32).
  return {{0, 0, right - 1, 0, 15},   {right, 0, right, 32, 7},
          {1, 32, right, 32, 7},      {0, 0, 0, 32, 15},
          {1, 1, right - 1, 1, 7},    {right - 1, 1, right - 1, 31, 7},
          {1, 31, right - 1, 31, 7},  {1, 1, 1, 31, 7},
          {2, 2, right - 3, 2, 7},    {right - 2, 2, right - 2, 30, 15},
          {3, 30, right - 2, 30, 15}, {2, 2, 2, 30, 7}};
}

// Fills an area with a pattern of colours 9 and 12, which no piece uses.
void Scribble(Area area, int x, int y) {
  // The colour depends on px + py alone, which gives diagonal stripes: one diagonal in three is
  // 12, the others 9. Neither is 0, so scribbled pixels count as drawn.
  for (int py = area.top; py <= area.bottom; ++py)
    for (int px = area.left; px <= area.right; ++px)
      services::MutableScreen().display.Pixel(x + px, y + py) =
          std::uint8_t((px + py) % 3 ? 9 : 12);
}

class PiecesTest : public GraphicsScreenTest {
 protected:
  // The screen is set up first, then the pieces are filled. Without SetPieces, DrawPiece would
  // only move the pen, as UnsetPiecesTest shows.
  void SetUp() override {
    GraphicsScreenTest::SetUp();
    rounds::SetPieces();
  }
};

// What the three outlines leave free: 3 to 126 - 3 = 123 across and 3 to 29 down, 121 × 27 pixels.
constexpr Area kButtonInside{3, 3, 123, 29, 9};
constexpr Area kSquareInside{3, 3, 29, 29, 9};

TEST_F(PiecesTest, ButtonIsARaisedBoxWhoseInsideIsLeftAlone) {
  Scribble(kButtonInside, 100, 100);
  rounds::DrawPiece(rounds::ButtonPiece, 100, 100);
  ExpectShows(RaisedOutline(126), 100, 100);
  // Outline and scribble together fill the box: 924 outline pixels plus 3267 inside make 4191 =
  // 127 × 33. A gap in the outline lowers the sum, a stray pixel outside raises it, and a fill
  // that reaches the inside shows in the count of 9 and 12 below.
  EXPECT_EQ(DrawnCount(), 127L * 33);
  EXPECT_EQ(DrawnIn({100, 100, 226, 132, 0}), 127L * 33);
  EXPECT_EQ(CountOf(9) + CountOf(12), 121L * 27);
}

TEST_F(PiecesTest, PressedButtonHasTheLightReversed) {
  Scribble(kButtonInside, 100, 100);
  rounds::DrawPiece(rounds::PressedButtonPiece, 100, 100);
  // White and grey change places in the outer and innermost outlines; the middle one stays grey.
  // The innermost right side ends at 29, since the corner (124, 30) belongs to the white bottom.
  ExpectShows({{0, 0, 125, 0, 7},
               {126, 0, 126, 32, 15},
               {1, 32, 126, 32, 15},
               {0, 0, 0, 32, 7},
               {1, 1, 125, 1, 7},
               {125, 1, 125, 31, 7},
               {1, 31, 125, 31, 7},
               {1, 1, 1, 31, 7},
               {2, 2, 123, 2, 15},
               {124, 2, 124, 29, 7},
               {2, 30, 124, 30, 15},
               {2, 2, 2, 30, 15}},
              100, 100);
  EXPECT_EQ(DrawnIn({100, 100, 226, 132, 0}), 127L * 33);
  EXPECT_EQ(CountOf(9) + CountOf(12), 121L * 27);
}

TEST_F(PiecesTest, SquareIsTheSmallButton) {
  Scribble(kSquareInside, 50, 60);
  rounds::DrawPiece(rounds::SquarePiece, 50, 60);
  ExpectShows(RaisedOutline(32), 50, 60);
  EXPECT_EQ(DrawnIn({50, 60, 82, 92, 0}), 33L * 33);
  EXPECT_EQ(DrawnCount(), 33L * 33);
  EXPECT_EQ(CountOf(9) + CountOf(12), 27L * 27);
}

struct PegCase {
  int value;
  // The table is built before SetUp fills the pieces, so it holds addresses, through which the
  // tests see what SetPieces stored.
  const DrawingVariable* peg;
  int colour;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of PegCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const PegCase& c, std::ostream* os) {
  *os << "value " << c.value;
}

// The stored value picks the peg in the order 1, 2, 4, 5; everything else falls to yellow.
const PegCase kPegs[] = {
    {1, &rounds::BluePeg, 1},    {2, &rounds::GreenPeg, 2},   {3, &rounds::YellowPeg, 14},
    {4, &rounds::RedPeg, 4},     {5, &rounds::MagentaPeg, 5}, {0, &rounds::YellowPeg, 14},
    {6, &rounds::YellowPeg, 14}, {7, &rounds::YellowPeg, 14}, {-1, &rounds::YellowPeg, 14}};

// PiecesTest already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PegTest : public PiecesTest, public ::testing::WithParamInterface<PegCase> {};

// Whatever the inside showed, the peg's hook included, the inner square ends solid.
TEST_P(PegTest, IsTheSquareWithASolidInnerSquare) {
  // The fill has to cover a broken pattern, not just a blank inside: one stripe left over fails
  // the solid check below.
  Scribble(kSquareInside, 50, 60);
  rounds::DrawPiece(*GetParam().peg, 50, 60);
  ExpectShows(RaisedOutline(32), 50, 60);
  EXPECT_TRUE(Shows({3, 3, 29, 29, GetParam().colour}, 50, 60));
  EXPECT_EQ(DrawnCount(), 33L * 33);
}

TEST_P(PegTest, DrawPegChoosesByTheStoredValue) {
  rounds::DrawPeg(GetParam().value, 200, 300);
  EXPECT_TRUE(Shows({3, 3, 29, 29, GetParam().colour}, 200, 300));
  // The count covers more than the peg's own 27 × 27 = 729 pixels, so the colour may not appear
  // elsewhere. This works because no peg shares the outline's 7 or 15.
  EXPECT_EQ(CountOf(GetParam().colour), 27L * 27);
}

INSTANTIATE_TEST_SUITE_P(Values, PegTest, ::testing::ValuesIn(kPegs));

// The second peg must fill over an inside that is already solid in another colour, leaving none of
// the green.
TEST_F(PiecesTest, APegOverAnotherReplacesItsColour) {
  rounds::DrawPiece(rounds::GreenPeg, 50, 60);
  rounds::DrawPiece(rounds::BluePeg, 50, 60);
  EXPECT_EQ(CountOf(2), 0);
  EXPECT_TRUE(Shows({3, 3, 29, 29, 1}, 50, 60));
}

// A square draws outlines only, so drawing it over a peg does not empty the field.
TEST_F(PiecesTest, ASquareOverAPegKeepsItsColour) {
  rounds::DrawPiece(rounds::RedPeg, 50, 60);
  rounds::DrawPiece(rounds::SquarePiece, 50, 60);
  EXPECT_TRUE(Shows({3, 3, 29, 29, 4}, 50, 60));
}

// The pieces as a fresh run starts them: none set yet.
class UnsetPiecesTest : public GraphicsScreenTest {};

TEST_F(UnsetPiecesTest, EmptyPiecesOnlyMoveThePen) {
  for (const DrawingVariable* piece :
       {&rounds::ButtonPiece, &rounds::PressedButtonPiece, &rounds::SquarePiece, &rounds::BluePeg,
        &rounds::GreenPeg, &rounds::YellowPeg, &rounds::RedPeg, &rounds::MagentaPeg}) {
    rounds::DrawPiece(*piece, 50, 60);
    EXPECT_EQ(DrawnCount(), 0);
    EXPECT_EQ(Pen(), (services::Point{50, 60}));
  }
}

TEST_F(UnsetPiecesTest, TheMenuSetsTheButtonOnly) {
  rounds::SetButtonPiece();
  // The square and the peg come before the button, while a count of 0 can still prove that they
  // drew nothing.
  rounds::DrawPiece(rounds::SquarePiece, 300, 300);
  rounds::DrawPeg(1, 300, 300);
  EXPECT_EQ(DrawnCount(), 0);
  rounds::DrawPiece(rounds::ButtonPiece, 50, 60);
  ExpectShows(RaisedOutline(126), 50, 60);
}

// A board's worth of pieces on the game's dark green, including the overdrawing cases.
TEST_F(PiecesTest, MatchGolden) {
  services::SetColours(15, 144);
  rounds::DrawPiece(rounds::ButtonPiece, 20, 20);
  rounds::DrawPiece(rounds::PressedButtonPiece, 160, 20);
  rounds::DrawPiece(rounds::SquarePiece, 20, 70);
  rounds::DrawPiece(rounds::BluePeg, 60, 70);
  rounds::DrawPiece(rounds::GreenPeg, 100, 70);
  rounds::DrawPiece(rounds::RedPeg, 140, 70);
  rounds::DrawPiece(rounds::MagentaPeg, 180, 70);
  rounds::DrawPiece(rounds::YellowPeg, 220, 70);
  // Two pieces share each of the next two places: the first must end blue, the second must stay
  // red inside its square.
  rounds::DrawPiece(rounds::GreenPeg, 20, 120);
  rounds::DrawPiece(rounds::BluePeg, 20, 120);
  rounds::DrawPiece(rounds::RedPeg, 60, 120);
  rounds::DrawPiece(rounds::SquarePiece, 60, 120);
  test_support::ExpectMatchesGolden(services::Screen().display, "pieces");
}

// The frames are run directly as constants, so this fixture needs no SetPieces.
class FramesTest : public GraphicsScreenTest {};

TEST_F(FramesTest, LeftFrameHasFourOutlines) {
  services::RunDrawing(rounds::kLeftFrame);
  ExpectShows({// the outer outline, with its corners
               {12, 6, 251, 6, 12},
               {252, 6, 252, 472, 4},
               {13, 472, 252, 472, 4},
               {12, 6, 12, 472, 12},
               // the second and third, red all round
               {13, 7, 251, 7, 4},
               {251, 7, 251, 471, 4},
               {13, 471, 251, 471, 4},
               {13, 7, 13, 471, 4},
               {14, 8, 250, 8, 4},
               {250, 8, 250, 470, 4},
               {14, 470, 250, 470, 4},
               {14, 8, 14, 470, 4},
               // the inner one, red at top and left
               {15, 9, 248, 9, 4},
               {249, 9, 249, 469, 12},
               {16, 469, 249, 469, 12},
               {15, 9, 15, 469, 4}});
  // Blank inside, and by the next line blank outside too.
  EXPECT_EQ(DrawnIn({16, 10, 248, 468, 0}), 0);
  EXPECT_EQ(DrawnIn({12, 6, 252, 472, 0}), DrawnCount());
}

TEST_F(FramesTest, RightFrameHasADivider) {
  services::RunDrawing(rounds::kRightFrame);
  // The divider is four columns, light red at 412 and red from 413 to 415. It runs down to 469 and
  // so cuts the inner bottom line, which resumes at 416.
  ExpectShows({{264, 6, 625, 6, 12},
               {626, 6, 626, 472, 4},
               {265, 472, 626, 472, 4},
               {264, 6, 264, 472, 12},
               {265, 7, 625, 7, 4},
               {625, 7, 625, 471, 4},
               {265, 471, 625, 471, 4},
               {265, 7, 265, 471, 4},
               {266, 8, 624, 8, 4},
               {624, 8, 624, 470, 4},
               {266, 470, 624, 470, 4},
               {266, 8, 266, 470, 4},
               {267, 9, 622, 9, 4},
               {623, 9, 623, 469, 12},
               {267, 9, 267, 469, 4},
               // the inner outline's bottom, broken by the divider
               {268, 469, 412, 469, 12},
               {416, 469, 623, 469, 12},
               {415, 10, 415, 469, 4},
               {414, 10, 414, 469, 4},
               {413, 10, 413, 469, 4},
               {412, 10, 412, 469, 12}});
  EXPECT_EQ(DrawnIn({268, 10, 411, 468, 0}), 0);
  EXPECT_EQ(DrawnIn({416, 10, 622, 468, 0}), 0);
  EXPECT_EQ(DrawnIn({264, 6, 626, 472, 0}), DrawnCount());
}

TEST_F(FramesTest, MatchGolden) {
  services::SetColours(15, 144);
  // The frames do not overlap: the left one ends at x = 252 and the right one starts at 264.
  services::RunDrawing(rounds::kLeftFrame);
  services::RunDrawing(rounds::kRightFrame);
  test_support::ExpectMatchesGolden(services::Screen().display, "frames");
}

}  // namespace
}  // namespace drawing_test

// The drawing language: commands, prefixes, numbers, separators, clipping, X and the errors.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "services/drawing.h"
#include "tests/services/graphics_screen_test.h"

namespace drawing_test {
namespace {
using services::DrawingRef;
using services::DrawingVariable;
using services::Point;
using services::RunDrawing;

using namespace std::string_view_literals;

constexpr Point kCentre{320, 240};  // the pen of a freshly opened screen

struct DrawingCase {
  std::string_view commands;
  std::vector<Segment> drawn;
  Point pen;
  int colour = 15;
};

void PrintTo(const DrawingCase& c, std::ostream* os) {
  *os << '"' << c.commands << '"';
}

class DrawingLanguageTest : public GraphicsScreenTest,
                            public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(DrawingLanguageTest, DrawsMovesAndColours) {
  const DrawingCase& c = GetParam();
  RunDrawing(c.commands);
  EXPECT_TRUE(SamePixels(Pixels(), Plotted(c.drawn)));
  EXPECT_EQ(Pen(), c.pen);
  EXPECT_EQ(services::Screen().drawingColour, c.colour);
}

// clang-format off
const DrawingCase kCommands[] = {
  {"bm12,6 c12 r240", {{{12, 6}, {252, 6}, 12}}, {252, 6}, 12},
  {"u3", {{kCentre, {320, 237}, 15}}, {320, 237}},
  {"d3", {{kCentre, {320, 243}, 15}}, {320, 243}},
  {"l3", {{kCentre, {317, 240}, 15}}, {317, 240}},
  {"r3", {{kCentre, {323, 240}, 15}}, {323, 240}},
  {"e3", {{kCentre, {323, 237}, 15}}, {323, 237}},
  {"f3", {{kCentre, {323, 243}, 15}}, {323, 243}},
  {"g3", {{kCentre, {317, 243}, 15}}, {317, 243}},
  {"h3", {{kCentre, {317, 237}, 15}}, {317, 237}},
  // A letter straight after a letter: the count defaults to 1.
  {"ur", {{kCentre, {320, 239}, 15}, {{320, 239}, {321, 239}, 15}}, {321, 239}},
  {"u0", {{kCentre, kCentre, 15}}, kCentre},
  {"u-3", {{kCentre, {320, 243}, 15}}, {320, 243}},
  {"u+3", {{kCentre, {320, 237}, 15}}, {320, 237}},
  // No separator is needed; blanks, tabs, line feeds, commas and semicolons change nothing.
  {"u26r5", {{kCentre, {320, 214}, 15}, {{320, 214}, {325, 214}, 15}}, {325, 214}},
  {"u26 r5", {{kCentre, {320, 214}, 15}, {{320, 214}, {325, 214}, 15}}, {325, 214}},
  {"U26R5", {{kCentre, {320, 214}, 15}, {{320, 214}, {325, 214}, 15}}, {325, 214}},
  {"\tu 26\n,;r\t5 ;", {{kCentre, {320, 214}, 15}, {{320, 214}, {325, 214}, 15}}, {325, 214}},
  {"C3 R2", {{kCentre, {322, 240}, 3}}, {322, 240}, 3},
  // M: absolute unless x carries a sign; blanks around the comma.
  {"m300,220", {{kCentre, {300, 220}, 15}}, {300, 220}},
  {"m+5,-5", {{kCentre, {325, 235}, 15}}, {325, 235}},
  {"bm-5,+5", {}, {315, 245}},
  {"bm 100 , 50", {}, {100, 50}},
  {"bm100,-5", {}, {100, -5}},
  // B moves without drawing, N draws without moving; a comma keeps them, any command ends them.
  {"nr5 d5", {{kCentre, {325, 240}, 15}, {kCentre, {320, 245}, 15}}, {320, 245}},
  {"bnr5", {}, kCentre},
  {"b c4 r5", {{kCentre, {325, 240}, 4}}, {325, 240}, 4},
  {"b,;r5 r2", {{{325, 240}, {327, 240}, 15}}, {327, 240}},
  {"r2 b", {{kCentre, {322, 240}, 15}}, {322, 240}},
  // Colours modulo 16: 144 is colour 0.
  {"r4 bm320,240 c144 r2", {{kCentre, {324, 240}, 15}, {kCentre, {322, 240}, 0}}, {322, 240}, 0},
  {"c-2 r1", {{kCentre, {321, 240}, 14}}, {321, 240}, 14},
  // Lines are clipped to the screen; the pen leaves it and comes back.
  {"bm630,10 r20", {{{630, 10}, {639, 10}, 15}}, {650, 10}},
  {"bm650,10 l20", {{{639, 10}, {630, 10}, 15}}, {630, 10}},
  {"bm0,0 bm-5,-5 f10", {{{0, 0}, {5, 5}, 15}}, {5, 5}},
  {"bm700,500 m600,400", {{{639, 439}, {600, 400}, 15}}, {600, 400}},
  {"bm0,100 bm-1000,0 r3000", {{{0, 100}, {639, 100}, 15}}, {2000, 100}},
  {"bm320,-1 d0 bm-330,+241 r5", {}, {-5, 240}},
  // S: d = n · scale ÷ 4, truncated towards zero; absolute M is not scaled.
  {"s8 r3", {{kCentre, {326, 240}, 15}}, {326, 240}},
  {"s2 r3", {{kCentre, {321, 240}, 15}}, {321, 240}},
  {"s1 r3", {{kCentre, kCentre, 15}}, kCentre},
  {"s2 u-3", {{kCentre, {320, 241}, 15}}, {320, 241}},
  {"s2 l3", {{kCentre, {319, 240}, 15}}, {319, 240}},
  {"s255 r1", {{kCentre, {383, 240}, 15}}, {383, 240}},
  {"s8 bm100,100", {}, {100, 100}},
  {"s8 bm+2,+1", {}, {324, 242}},
  // A and TA turn relative moves counter-clockwise on the screen, rounding to whole pixels.
  {"a0 r5", {{kCentre, {325, 240}, 15}}, {325, 240}},
  {"a1 r5", {{kCentre, {320, 235}, 15}}, {320, 235}},
  {"a2 r5", {{kCentre, {315, 240}, 15}}, {315, 240}},
  {"a3 r5", {{kCentre, {320, 245}, 15}}, {320, 245}},
  {"ta90 r5", {{kCentre, {320, 235}, 15}}, {320, 235}},
  {"ta-90 r5", {{kCentre, {320, 245}, 15}}, {320, 245}},
  {"ta180 u3", {{kCentre, {320, 243}, 15}}, {320, 243}},
  {"ta360 r2", {{kCentre, {322, 240}, 15}}, {322, 240}},
  {"ta45 r4", {{kCentre, {323, 237}, 15}}, {323, 237}},
  {"ta45 e2", {{kCentre, {320, 237}, 15}}, {320, 237}},
  // sin 30° and cos 60° are the same hair below ½; equal turns move alike, mirrored ones mirrored.
  {"ta30 u1", {{kCentre, {320, 239}, 15}}, {320, 239}},
  {"ta60 r1", {{kCentre, {320, 239}, 15}}, {320, 239}},
  {"ta-300 r1", {{kCentre, {320, 239}, 15}}, {320, 239}},
  {"ta30 bm+0,-2", {}, {319, 238}},
  {"ta-30 bm+0,-2", {}, {321, 238}},
  {"ta330 bm+0,-2", {}, {321, 238}},
  {"a1 bm+5,0", {}, {320, 235}},
  {"a1 bm100,100 r5", {{{100, 100}, {100, 95}, 15}}, {100, 95}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Commands, DrawingLanguageTest, ::testing::ValuesIn(kCommands));

struct LineCase {
  std::string_view commands;
  std::vector<Point> pixels;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << '"' << c.commands << '"';
}

class LineTest : public GraphicsScreenTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, TakesThePixelNearestToTheExactLine) {
  RunDrawing(GetParam().commands);
  Picture expected{};
  for (const Point p : GetParam().pixels)
    expected[std::size_t(p.y * platform::kScreenWidth + p.x)] = 15;
  EXPECT_TRUE(SamePixels(Pixels(), expected));
}

// The game draws only straight and diagonal lines; any other slope rounds each step, halves
// away from the start, so a line and its reverse may differ.
const LineCase kLines[] = {
    {"bm0,0 m5,2", {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
    {"bm0,0 m4,1", {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
    {"bm4,1 m0,0", {{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}},
    {"bm10,10 m12,15", {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}, {12, 15}}},
    {"bm0,100 bm-4,+0 m4,102", {{0, 101}, {1, 101}, {2, 102}, {3, 102}, {4, 102}}},
};
INSTANTIATE_TEST_SUITE_P(Slopes, LineTest, ::testing::ValuesIn(kLines));

TEST_F(GraphicsScreenTest, ColourAndPenCarryOverFromStringToString) {
  RunDrawing("c4 r2");
  RunDrawing("d2");
  EXPECT_TRUE(
      SamePixels(Pixels(), Plotted({{kCentre, {322, 240}, 4}, {{322, 240}, {322, 242}, 4}})));
}

TEST_F(GraphicsScreenTest, ScaleAndTurnLastUntilChanged) {
  RunDrawing("s8 a1");
  RunDrawing("r1");
  EXPECT_EQ(Pen(), (Point{320, 238}));
}

class ReferenceTest : public GraphicsScreenTest {
 protected:
  DrawingVariable inner, outer;
};

TEST_F(ReferenceTest, RunsTheVariableAndGoesOnAfterTheReference) {
  inner = "r5";
  RunDrawing("bm100,100 x" + DrawingRef(inner) + "d5");
  EXPECT_TRUE(
      SamePixels(Pixels(), Plotted({{{100, 100}, {105, 100}, 15}, {{105, 100}, {105, 105}, 15}})));
}

TEST_F(ReferenceTest, NestsAndSharesPenAndColour) {
  inner = "c2 r5";
  outer = "c4 u2 x" + DrawingRef(inner) + "u2";
  RunDrawing("bm100,100 x" + DrawingRef(outer) + "l1");
  EXPECT_TRUE(SamePixels(Pixels(), Plotted({{{100, 100}, {100, 98}, 4},
                                            {{100, 98}, {105, 98}, 2},
                                            {{105, 98}, {105, 96}, 2},
                                            {{105, 96}, {104, 96}, 2}})));
  EXPECT_EQ(services::Screen().drawingColour, 2);
}

TEST_F(ReferenceTest, RunsTheContentAtTheTimeOfTheCommand) {
  const std::string drawInner = "bm100,100 x" + DrawingRef(inner);
  inner = "r5";
  RunDrawing(drawInner);
  inner = "d5";
  RunDrawing(drawInner);
  EXPECT_TRUE(
      SamePixels(Pixels(), Plotted({{{100, 100}, {105, 100}, 15}, {{100, 100}, {100, 105}, 15}})));
}

// The sub-string starts with clear flags, and a prefix left at its end does not leak out.
TEST_F(ReferenceTest, PrefixesStayOnTheirSideOfTheReference) {
  inner = "r3 b";
  RunDrawing("bm100,100 bx" + DrawingRef(inner) + "d2");
  EXPECT_TRUE(
      SamePixels(Pixels(), Plotted({{{100, 100}, {103, 100}, 15}, {{103, 100}, {103, 102}, 15}})));
}

TEST_F(ReferenceTest, AnEmptyVariableDoesNothing) {
  RunDrawing("bm100,100 x" + DrawingRef(inner));
  EXPECT_EQ(DrawnCount(), 0);
  EXPECT_EQ(Pen(), (Point{100, 100}));
}

// Each malformed string ends the program with error 5 naming the caller, keeping what was drawn
// before the bad command: "r2" here.
class DrawingErrorTest : public GraphicsScreenTest,
                         public ::testing::WithParamInterface<std::string_view> {};

TEST_P(DrawingErrorTest, StopsAndReportsTheCaller) {
  EXPECT_THROW(RunDrawing(GetParam()), services::ProgramEnd);
  EXPECT_EQ(platform_.errorNumber, 5);
  EXPECT_NE(platform_.errorPlace.find("drawing_language_test.cpp"), std::string::npos)
      << platform_.errorPlace;
  EXPECT_TRUE(SamePixels(Pixels(), Plotted({{kCentre, {322, 240}, 15}})));
}

// clang-format off
constexpr std::string_view kMalformed[] = {
  "r2 z", "r2 q5", "r2 t90",                      // a letter that is no command
  "r2 m10", "r2 m10;5", "r2 p1",                  // no comma in M or P
  "r2 m,5", "r2 m10,", "r2 p,1", "r2 p",          // a number missing in M or P
  "r2 c", "r2 cr", "r2 c=", "r2 s", "r2 a", "r2 ta",  // in C, S, A and TA
  "r2 u-",                                        // a sign without digits
  "r2 r32768", "r2 c99999", "r2 u-32768",         // a number too large
  "r2 bm32767,0 r1",                              // a move beyond the 16-bit pen
  "r2 s0", "r2 s256", "r2 a4", "r2 a-1", "r2 ta361", "r2 ta-361",  // out of range
  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): "\x03ab" would be one escape
  "r2 x", "r2 x\x03", "r2 x\x03" "ab",             // fewer than five bytes after X
  "r2 x\x03\0\0\0\0"sv,                           // no variable has this identity
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Malformed, DrawingErrorTest, ::testing::ValuesIn(kMalformed));

// Tokens of a living variable, spoilt: another kind byte, or cut short at the end of the string.
TEST_F(ReferenceTest, ASpoiltTokenIsAnError) {
  std::string wrongKind = DrawingRef(inner), cutShort = DrawingRef(inner);
  wrongKind[0] = 4;
  cutShort.pop_back();
  for (const std::string& token : {wrongKind, cutShort}) {
    EXPECT_THROW(RunDrawing("x" + token), services::ProgramEnd);
    EXPECT_EQ(platform_.errorNumber, 5);
  }
}

TEST_F(ReferenceTest, AReferenceToAVariableThatIsGoneIsAnError) {
  std::string reference;
  {
    DrawingVariable gone;
    reference = DrawingRef(gone);
  }
  EXPECT_THROW(RunDrawing("x" + reference), services::ProgramEnd);
  EXPECT_EQ(platform_.errorNumber, 5);
}

TEST_F(ReferenceTest, AnErrorInsideAReferenceKeepsBothStringsDrawing) {
  inner = "d3 z";
  EXPECT_THROW(RunDrawing("bm100,100 r2 x" + DrawingRef(inner) + "r9"), services::ProgramEnd);
  EXPECT_TRUE(
      SamePixels(Pixels(), Plotted({{{100, 100}, {102, 100}, 15}, {{102, 100}, {102, 103}, 15}})));
}

// A variable that runs itself ends with an error 32 levels deep instead of never.
TEST_F(ReferenceTest, AVariableThatRunsItselfIsAnError) {
  inner = "r1 x" + DrawingRef(inner);
  EXPECT_THROW(RunDrawing("bm100,100 x" + DrawingRef(inner)), services::ProgramEnd);
  EXPECT_TRUE(SamePixels(Pixels(), Plotted({{{100, 100}, {132, 100}, 15}})));
}

}  // namespace
}  // namespace drawing_test

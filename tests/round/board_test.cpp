// The board right after its set-up, checked against its geometry independently of the golden.
#include <gtest/gtest.h>

#include <cstdint>

#include "round/geometry.h"
#include "tools/sim_runner.h"

namespace {

using namespace rounds;

class BoardTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = new tools::SimRun(tools::RunScript(
        platform::sim::ParseScript("clock 36000\nwait 0.5\nkey F2\nwait 3\nsnap board.png")));
  }
  static void TearDownTestSuite() { delete run; }
  static int At(int x, int y) { return run->platform->Snapshots().at("board.png").Pixel(x, y); }
  static inline tools::SimRun* run = nullptr;
};

// Each outline's last stroke goes up the left side, so the bottom left corner is the top's.
TEST_F(BoardTest, FramesAreLightRedAtTopAndLeftAndRedAtRightAndBottom) {
  struct Case {
    int x, y, colour;
  } cases[] = {
      {12, 6, 12},   {252, 6, 4}, {12, 472, 12}, {100, 6, 12},   {12, 300, 12}, {252, 300, 4},
      {100, 472, 4}, {13, 7, 4},  {15, 9, 4},    {249, 469, 12}, {15, 469, 4},  {248, 468, 0},
      {264, 6, 12},  {626, 6, 4}, {626, 472, 4}, {264, 300, 12}, {400, 472, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(BoardTest, TheDividerSeparatesTheScoreCompartmentFromTheGuessRows) {
  for (int y = 10; y <= 469; ++y) {
    ASSERT_EQ(At(415, y), 4) << y;
    ASSERT_EQ(At(414, y), 4) << y;
    ASSERT_EQ(At(413, y), 4) << y;
    ASSERT_EQ(At(412, y), 12) << y;
  }
  EXPECT_EQ(At(411, 200), 0);
  EXPECT_EQ(At(416, 200), 0);
}

TEST_F(BoardTest, ButtonsAndSquaresHaveTheirOutlinesAndTheLabelsSitInsideTheButtons) {
  for (int y : {kEscapeButtonY, kSolutionButtonY}) {
    EXPECT_EQ(At(kButtonX, y), 15);
    EXPECT_EQ(At(kButtonX + 126, y), 7);
    EXPECT_EQ(At(kButtonX + 126, y + 32), 7);
    EXPECT_EQ(At(kButtonX + 60, y + 32), 7);
    EXPECT_EQ(At(kButtonX, y + 20), 15);
  }
  // Label glyphs in their colours inside the buttons; nothing of them outside.
  auto countInk = [](int colour, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = 48; x < 48 + 12 * 8; ++x) n += At(x, y) == colour;
    return n;
  };
  EXPECT_GT(countInk(14, 32, 47), 50);  // "<ESC> ENDE" in yellow
  EXPECT_GT(countInk(15, 64, 79), 50);  // "<F10> LÖSUNG" in white
  for (int field = 1; field <= kFields; ++field) {
    EXPECT_EQ(At(LeftFieldX(field), kEntryRowY), 15);
    EXPECT_EQ(At(LeftFieldX(field) + 32, kEntryRowY + 32), 7);
    EXPECT_EQ(At(LeftFieldX(field) + 16, kEntryRowY + 16), 0);  // empty inside
    EXPECT_EQ(At(GuessFieldX(field), GuessRowY(1)), 15);
    EXPECT_EQ(At(GuessFieldX(field), GuessRowY(2)), 0);  // only row 1 is there yet
  }
}

TEST_F(BoardTest, ThePaletteRowShowsSolidPegsBlueGreenRedMagentaYellow) {
  const int colours[] = {1, 2, 4, 5, 14};
  for (int field = 1; field <= kFields; ++field) {
    for (int y = kPaletteRowY + 3; y <= kPaletteRowY + 29; ++y) {
      for (int x = LeftFieldX(field) + 3; x <= LeftFieldX(field) + 29; ++x) {
        ASSERT_EQ(At(x, y), colours[field - 1]) << field << ": " << x << "," << y;
      }
    }
  }
}

TEST_F(BoardTest, TheOpeningToneRunFollowsThePausesOfTheSetUp) {
  const auto& tones = run->platform->Tones();
  ASSERT_EQ(tones.size(), 6u);
  const std::uint16_t dividers[] = {11931, 3977, 10847, 9943, 9178, 8522};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(tones[i].divider, dividers[i]) << i;
    EXPECT_EQ(tones[i].length, 2 * platform::kCyclesPerTick) << i;
  }
  // Each tone of the run: drawn square, a 2-tick pause that ends as the tone does, and the next
  // tone, asked for without silence, follows it back to back.
  for (std::size_t i = 2; i < 6; ++i) {
    EXPECT_EQ(tones[i].start - tones[i - 1].start, 2 * platform::kCyclesPerTick) << i;
  }
}

}  // namespace

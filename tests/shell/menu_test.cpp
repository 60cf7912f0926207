// The menu screen checked against its geometry, independently of its golden picture.
#include <gtest/gtest.h>

#include "services/screen_state.h"
#include "tools/sim_runner.h"

namespace {

// Runs the program once for the whole suite, takes one picture of the menu a second in, and lets
// the tests read colour numbers from it. They only read the shared run, so their order does not
// matter.
class MenuTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = new tools::SimRun(tools::RunScript(platform::sim::ParseScript("wait 1\nsnap menu.png")));
  }
  static void TearDownTestSuite() { delete run; }
  static int At(int x, int y) { return run->platform->Snapshots().at("menu.png").Pixel(x, y); }
  // Pixels of `colour` in the text cells of one row, columns first…last.
  static int Ink(int row, int first, int last, int colour) {
    int n = 0;
    // Rows and columns count from 1 in cells 8 pixels wide and 16 high: row 8 covers y 112 to 127,
    // and column 33 begins at x 256.
    for (int y = (row - 1) * 16; y < row * 16; ++y)
      for (int x = (first - 1) * 8; x < last * 8; ++x) n += At(x, y) == colour;
    return n;
  }
  static inline tools::SimRun* run = nullptr;
};

TEST_F(MenuTest, FiveRaisedButtonsStandAtTheLeftEdgeOfTheLabels) {
  for (int top : {100, 295, 342, 388, 437}) {
    for (int x = 245; x <= 370; ++x) ASSERT_EQ(At(x, top), 15) << x << "," << top;
    for (int y = top + 1; y <= top + 32; ++y) ASSERT_EQ(At(371, y), 7) << y;
    EXPECT_EQ(At(246, top + 1), 7);    // the grey middle outline
    EXPECT_EQ(At(250, top + 30), 15);  // the inner outline's white bottom
    EXPECT_EQ(At(300, top + 3), 0);    // inside: untouched but for the label
  }
}

TEST_F(MenuTest, EachLabelIsPrintedInItsColourInsideItsButton) {
  const struct {
    int row, colour, length;
  } labels[] = {{8, 15, 14}, {20, 15, 11}, {23, 14, 12}, {26, 14, 12}, {29, 15, 10}};
  for (const auto& l : labels) {
    EXPECT_GT(Ink(l.row, 33, 33 + l.length - 1, l.colour), 10 * l.length) << l.row;
    // Labels use only colours 14 and 15, so finding none of the other one shows that the whole
    // label has a single colour. The white outlines lie outside the counted cells.
    const int other = l.colour == 15 ? 14 : 15;
    EXPECT_EQ(Ink(l.row, 33, 33 + l.length - 1, other), 0) << l.row;
  }
}

TEST_F(MenuTest, TheCreditsBoxHasItsBarDownColumnThirtyOne) {
  // These rows cover y 160 to 255, between the first button and the second at 295, so no button
  // outline adds to the count. The empty rows 10 and 17 fix the bar's ends.
  for (int row = 11; row <= 16; ++row) EXPECT_GT(Ink(row, 31, 31, 15), 10) << row;
  EXPECT_EQ(Ink(17, 31, 31, 15), 0);
  EXPECT_EQ(Ink(10, 31, 31, 15), 0);
}

TEST_F(MenuTest, TheRightPanelCarriesTheDotFieldAndTheMenuLeavesLightGreenText) {
  int dots = 0;
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 400; x < platform::kScreenWidth; ++x) {
      if (At(x, y) != 10) continue;
      ++dots;
      EXPECT_TRUE(x >= 418 && x <= 618 && (x - 418) % 4 == 0) << x;
      EXPECT_TRUE(y >= 11 && y <= 467 && (y - 11) % 4 == 0) << y;
    }
  }
  // Dots stand every 4 pixels: 200 / 4 + 1 = 51 across and 456 / 4 + 1 = 115 down. As each dot was
  // found on this grid, the full count means that no grid point is empty.
  EXPECT_EQ(dots, 51 * 115);
  EXPECT_EQ(services::Screen().foreground, 10);
  EXPECT_EQ(platform::RgbOf(run->platform->Snapshots().at("menu.png").palette[0]),
            (platform::Rgb{0, 85, 0}));
}

}  // namespace

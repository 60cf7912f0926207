// The light green dot field that the menu and every ending lay over a panel.
#pragma once

namespace common {

// A rectangle of pixels: x from x0 to x1, y from y0 to y1.
struct DotArea {
  int x0, x1, y0, y1;
};

// The right panel inside its frame, where the guess rows lie: the menu, a win, leaving a round.
inline constexpr DotArea kRightPanelDots{418, 621, 11, 470};
// The left panel inside its frame: every reveal of the code.
inline constexpr DotArea kLeftPanelDots{15, 248, 10, 468};

// Sets a colour-10 pixel at every (x, y) of the grid x0, x0+step … ≤ x1 and y0, y0+step … ≤ y1,
// column by column from the left, each column from the top. Leaves the foreground at 10.
void DotField(DotArea area, int step);

}  // namespace common

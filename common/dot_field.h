// The light green dot field that the menu and every ending lay over a panel.
#pragma once

namespace common {

// Sets a colour-10 pixel at every (x, y) of the grid x0, x0+step … ≤ x1 and y0, y0+step … ≤ y1,
// column by column from the left, each column from the top. Leaves the foreground at 10.
void DotField(int x0, int x1, int y0, int y1, int step);

// The right panel inside its frame, where the guess rows lie: the menu, a win, leaving a round.
inline void DotRightPanel(int step) {
  DotField(418, 621, 11, 470, step);
}
// The left panel inside its frame: every reveal of the code.
inline void DotLeftPanel(int step) {
  DotField(15, 248, 10, 468, step);
}

}  // namespace common

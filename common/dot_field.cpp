// The light green dot field that the menu and every ending lay over a panel.
#include "common/dot_field.h"

#include "services/screen.h"

namespace common {

void DotField(int x0, int x1, int y0, int y1, int step) {
  constexpr int kDotColour = 10;
  for (int x = x0; x <= x1; x += step) {
    for (int y = y0; y <= y1; y += step) {
      services::SetColours(kDotColour);
      services::SetPixel(x, y);
    }
  }
}

}  // namespace common

// The light green dot field that the menu and every ending lay over a panel.
#include "common/dot_field.h"

#include "services/screen.h"

namespace common {

void DotField(DotArea area, int step) {
  constexpr int kDotColour = 10;
  for (int x = area.x0; x <= area.x1; x += step) {
    for (int y = area.y0; y <= area.y1; y += step) {
      services::SetColours(kDotColour);
      services::SetPixel(x, y);
    }
  }
}

}  // namespace common

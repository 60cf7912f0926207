// The fill shared by FloodFill and the drawing language's P command.
#pragma once

#include "services/screen_state.h"

namespace services {

// Gives the fill colour to every pixel 4-connected to `start` without crossing a pixel of the
// border colour. Nothing is painted when `start` is off the screen or has the border colour.
// Colours are 0…15; the pen is left alone.
void FillRegion(ScreenState& screen, Point start, int fill, int border);

}  // namespace services

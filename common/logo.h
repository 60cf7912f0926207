// The title logo of the menu screen: "BUNTER KNOBEL" as one drawing string.
#pragma once

#include <string_view>

namespace common {

// Two lines of six block capitals in colour 14, each line 47 pixels high and spanning
// x = 40…223: "BUNTER" from y = 160, "KNOBEL" from y = 215. Runs on a cleared screen from
// any pen position; leaves the pen at (200, 213) and the drawing colour at 0.
std::string_view TitleLogo();

}  // namespace common

// The background value of every screen of the game.
#pragma once

namespace common {

// As the background of SetColours it makes palette entry 0 dark green (144 modulo 64); as a
// colour number it is 0, so a fill with it from pixel (1, 1) paints nothing on the game's
// screens.
inline constexpr int kBackground = 144;

}  // namespace common

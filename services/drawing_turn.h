// The cosine and sine of a turn of the drawing language.
#pragma once

namespace services {

struct Turn {
  double cos, sin;
};

// A whole number of degrees, folded onto 0…45° in whole degrees before anything is rounded: a
// turn moves exactly as its equals do (−30° as 330°, 60° as 30° mirrored), the quarters are exact
// and the rest lies within one unit in the last place of the true cosine and sine.
Turn TurnOf(int degrees);

}  // namespace services

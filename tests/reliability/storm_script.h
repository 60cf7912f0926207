// Seeded, reproducible storms of input for the headless runner: keys of every kind, clicks,
// buttons held down and released later, and pointer moves, at random moments.
#pragma once

#include <cstdint>
#include <string>

namespace reliability {

struct StormOptions {
  std::uint64_t seed;
  int keys;     // key presses, the closing F10 included
  bool escape;  // whether Escape and the Escape button take part: they end the program
};

struct Storm {
  std::string script;
  int keys = 0, clicks = 0, holds = 0, moves = 0, wonRounds = 0;
};

// After every 4000 keys, and at its end, the storm quietens: the button released, a minute for
// the program to use up what was typed ahead, then F10, whose reveal leads from anywhere into
// the menu. Within the storm a round follows that is won, since its code is known.
Storm MakeStorm(const StormOptions& options);

}  // namespace reliability

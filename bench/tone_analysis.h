// Finds the square-wave tones in a recorded sample stream: start, length, pitch and gaps.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bench {

struct HeardTone {
  std::int64_t first, end;  // samples [first, end)
  double halfPeriod;        // in samples, from the tone's own zero crossings
  bool afterSilence;        // a silent sample lies between this tone and the one before
};

// Each tone is taken to start high at its first sample (as the backend renders them) and to
// last at least a few half periods; a new tone shows where the half periods change length.
std::vector<HeardTone> FindTones(std::span<const std::int16_t> samples);

}  // namespace bench

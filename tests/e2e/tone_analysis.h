// The tones in a captured sound stream, and how they compare with the tones the game requests.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace e2e {

inline constexpr std::int64_t kSamplesPerSecond = 48000;

// A tone heard in a stream of square waves at kSamplesPerSecond.
struct HeardTone {
  double hertz;
  std::int64_t samples;  // how long it sounded
  // How far its length may be off: where two tones of different pitch meet, the half-wave that
  // ends the first can run into the one that starts the second.
  std::int64_t slack;
};

// Each run of sound (samples that are not 0), divided into its tones where the length of the
// half-waves changes. Tones of the same pitch that follow each other without a gap count as one.
std::vector<std::vector<HeardTone>> HeardRuns(std::span<const std::int16_t> samples);

// A tone as the game requests it: PlayTone(hertz, ticks).
struct RequestedTone {
  int hertz;
  int ticks;
};
// The runs of sound one expects, each its tones back to back.
using ExpectedRuns = std::vector<std::vector<RequestedTone>>;

// What is wrong with `heard` as the runs `expected`; empty when nothing is. A tone of f Hz sounds
// at 1193182 ÷ k Hz, k being 1193182 ÷ f rounded down, within 0.1 %; a tick lasts 65536 ÷
// 1193180 s, within a sample of rounding and the tone's slack.
std::string ToneProblem(const std::vector<std::vector<HeardTone>>& heard,
                        const ExpectedRuns& expected);

// The heard runs as text, for failure messages.
std::string Describe(const std::vector<std::vector<HeardTone>>& heard);

}  // namespace e2e

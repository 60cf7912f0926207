// The tones in a recorded sound stream, and how they compare with the tones the game requests.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace test_support {

inline constexpr std::int64_t kSamplesPerSecond = 48000;
// Silence shorter than this (about 21 ms, under half a clock tick) lies inside a run of sound: a
// dropout. The game's runs of tones are a tick or more apart.
inline constexpr std::int64_t kShortestPause = 1000;

// A tone heard in a stream of square waves at kSamplesPerSecond: samples [first, end).
struct HeardTone {
  double hertz;
  std::int64_t first, end;
  // How far its length may be off: where two tones of different pitch meet, the half-wave that
  // ends the first can run into the one that starts the second.
  std::int64_t slack;
  // The shortest and the longest of its half-waves, leaving out the first and the last (which
  // its neighbours can cut): a wave carried on unbroken keeps them within a sample.
  std::int64_t shortestHalf, longestHalf;
  std::int64_t Samples() const { return end - first; }
};

// Silent samples [first, end) within a run of sound.
struct Dropout {
  std::int64_t first, end;
};

// Sound between two pauses of at least kShortestPause, divided into its tones where the length
// of the half-waves changes. Tones of the same pitch that follow each other without a gap count
// as one.
struct HeardRun {
  std::int64_t first, end;
  std::vector<HeardTone> tones;
  std::vector<Dropout> dropouts;
};

std::vector<HeardRun> HeardRuns(std::span<const std::int16_t> samples);

// A tone as the game requests it: PlayTone(hertz, ticks).
struct RequestedTone {
  int hertz;
  int ticks;
};
// The runs of sound one expects, each its tones back to back.
using ExpectedRuns = std::vector<std::vector<RequestedTone>>;

// The pitch of PlayTone(hertz, …): 1193182 ÷ k Hz, k being 1193182 ÷ hertz rounded down.
double SoundingHertz(int hertz);
// The length of `ticks` clock ticks in samples.
double SamplesOfTicks(double ticks);

// What is wrong with `heard` as the runs `expected`; empty when nothing is. Each tone sounds at
// SoundingHertz within 0.1 %, lasts its ticks within a sample of rounding and its slack, and
// keeps its half-waves within a sample of the exact half period; no run holds a dropout longer
// than 2 samples.
std::string ToneProblem(const std::vector<HeardRun>& heard, const ExpectedRuns& expected);

// The heard runs as text, for failure messages.
std::string Describe(const std::vector<HeardRun>& heard);

}  // namespace test_support

// The analysis of captured sound against square waves as the sound card gets them: the pitch,
// the length and the order of tones back to back, and what it must not let pass.
#include "tests/e2e/tone_analysis.h"

#include <gtest/gtest.h>

#include "platform/common/square_wave.h"

namespace e2e {
namespace {

// Tones played by the backend's own generator, each run back to back after a second of silence.
std::vector<std::int16_t> Played(const ExpectedRuns& runs) {
  constexpr double kSamplesPerTick = 65536.0 / 1193180.0 * double(kSamplesPerSecond);
  std::vector<std::int16_t> samples;
  for (const auto& run : runs) {
    const auto first = std::int64_t(samples.size()) + kSamplesPerSecond;
    double ticks = 0;
    std::vector<platform::SampledTone> tones;
    for (const RequestedTone& tone : run) {
      const auto start = first + std::int64_t(ticks * kSamplesPerTick);
      ticks += tone.ticks;
      tones.push_back({start, first + std::int64_t(ticks * kSamplesPerTick),
                       std::uint16_t(1193182 / tone.hertz)});
    }
    samples.resize(std::size_t(tones.back().end));
    for (const auto& tone : tones) platform::RenderSquareWave(samples, 0, tone);
  }
  samples.resize(samples.size() + kSamplesPerSecond);
  return samples;
}

struct Case {
  const char* name;
  ExpectedRuns played, expected;
  bool same;
};

const Case kCases[] = {
    {"a tone alone", {{{100, 2}}}, {{{100, 2}}}, true},
    {"runs apart",
     {{{300, 2}}, {{110, 2}}, {{140, 2}}},
     {{{300, 2}}, {{110, 2}}, {{140, 2}}},
     true},
    {"hits and the win back to back",
     {{{200, 2}, {200, 2}, {200, 2}, {200, 2}, {200, 2}, {2000, 5}, {1000, 5}}},
     {{{200, 10}, {2000, 5}, {1000, 5}}},
     true},
    {"high to low and back",
     {{{2000, 5}, {100, 2}, {1000, 5}}},
     {{{2000, 5}, {100, 2}, {1000, 5}}},
     true},
    {"a pitch a divider off", {{{200, 2}}}, {{{201, 2}}}, false},
    {"a tick short", {{{200, 2}, {200, 2}}}, {{{200, 5}}}, false},
    {"a win tone a tick short", {{{2000, 4}, {1000, 5}}}, {{{2000, 5}, {1000, 5}}}, false},
    {"the win tones swapped", {{{1000, 5}, {2000, 5}}}, {{{2000, 5}, {1000, 5}}}, false},
    {"a gap between the hits", {{{200, 2}}, {{200, 2}}}, {{{200, 4}}}, false},
    {"a tone missing", {{{300, 2}}}, {{{300, 2}}, {{110, 2}}}, false},
};

TEST(ToneAnalysis, HearsWhatWasPlayedAndNothingElse) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto heard = HeardRuns(Played(c.played));
    EXPECT_EQ(ToneProblem(heard, c.expected).empty(), c.same) << Describe(heard);
  }
}

TEST(ToneAnalysis, SilenceHoldsNoTone) {
  EXPECT_TRUE(HeardRuns(std::vector<std::int16_t>(kSamplesPerSecond)).empty());
}

}  // namespace
}  // namespace e2e

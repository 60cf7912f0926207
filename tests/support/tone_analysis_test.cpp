// The analysis of recorded sound against square waves as the sound card gets them: the pitch,
// the length and the order of tones back to back, and what it must not let pass.
#include "tests/support/tone_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/shared/square_wave.h"

namespace test_support {
namespace {

// How a recording can be damaged on its way from the schedule to the speaker.
struct Damage {
  bool restartsAtJoins = false;    // tones of one pitch back to back each start their wave anew
  std::int64_t silentSamples = 0;  // a dropout halfway through the first tone
};

// Tones played by the backend's own generator, each run back to back after a second of silence;
// a tone of the pitch of the one before carries on its wave, as the tone schedule does.
std::vector<std::int16_t> Played(const ExpectedRuns& runs, const Damage& damage) {
  std::vector<std::int16_t> samples;
  for (const auto& run : runs) {
    const auto first = std::int64_t(samples.size()) + kSamplesPerSecond;
    double ticks = 0;
    std::vector<platform::SampledTone> tones;
    for (const RequestedTone& tone : run) {
      const auto start = first + std::int64_t(SamplesOfTicks(ticks));
      ticks += tone.ticks;
      const auto end = first + std::int64_t(SamplesOfTicks(ticks));
      const auto divider = std::uint16_t(1193182 / tone.hertz);
      if (!tones.empty() && tones.back().divider == divider && !damage.restartsAtJoins) {
        tones.back().end = end;
      } else {
        tones.push_back({start, end, divider});
      }
    }
    samples.resize(std::size_t(tones.back().end));
    for (const auto& tone : tones) platform::RenderSquareWave(samples, 0, tone);
  }
  const auto dropout = kSamplesPerSecond + std::int64_t(SamplesOfTicks(runs[0][0].ticks) / 2);
  std::fill_n(samples.begin() + dropout, damage.silentSamples, 0);
  samples.resize(samples.size() + kSamplesPerSecond);
  return samples;
}

struct Case {
  const char* name;
  ExpectedRuns played, expected;
  bool same;
  Damage damage = {};
};

const ExpectedRuns kWin = {
    {{200, 2}, {200, 2}, {200, 2}, {200, 2}, {200, 2}, {2000, 5}, {1000, 5}}};

const Case kCases[] = {
    {"a tone alone", {{{100, 2}}}, {{{100, 2}}}, true},
    {"runs apart",
     {{{300, 2}}, {{110, 2}}, {{140, 2}}},
     {{{300, 2}}, {{110, 2}}, {{140, 2}}},
     true},
    {"the board's run back to back",
     {{{300, 2}, {110, 2}, {120, 2}, {130, 2}, {140, 2}}},
     {{{300, 2}, {110, 2}, {120, 2}, {130, 2}, {140, 2}}},
     true},
    {"hits and the win back to back", kWin, {{{200, 10}, {2000, 5}, {1000, 5}}}, true},
    {"high to low and back",
     {{{2000, 5}, {100, 2}, {1000, 5}}},
     {{{2000, 5}, {100, 2}, {1000, 5}}},
     true},
    {"two silent samples in a tone", {{{200, 5}}}, {{{200, 5}}}, true, {false, 2}},
    {"a pitch a divider off", {{{200, 2}}}, {{{201, 2}}}, false},
    {"a tick short", {{{200, 2}, {200, 2}}}, {{{200, 5}}}, false},
    {"a win tone a tick short", {{{2000, 4}, {1000, 5}}}, {{{2000, 5}, {1000, 5}}}, false},
    {"the win tones swapped", {{{1000, 5}, {2000, 5}}}, {{{2000, 5}, {1000, 5}}}, false},
    {"a gap between the hits", {{{200, 2}}, {{200, 2}}}, {{{200, 4}}}, false},
    {"a tone missing", {{{300, 2}}}, {{{300, 2}}, {{110, 2}}}, false},
    {"the hits' wave restarted at every join",
     kWin,
     {{{200, 10}, {2000, 5}, {1000, 5}}},
     false,
     {true, 0}},
    {"three silent samples in a tone", {{{200, 5}}}, {{{200, 5}}}, false, {false, 3}},
    {"a dropout of 5 ms", {{{1000, 5}}}, {{{1000, 5}}}, false, {false, 240}},
};

TEST(ToneAnalysis, HearsWhatWasPlayedAndNothingElse) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto heard = HeardRuns(Played(c.played, c.damage));
    EXPECT_EQ(ToneProblem(heard, c.expected).empty(), c.same) << Describe(heard);
  }
}

TEST(ToneAnalysis, SilenceHoldsNoTone) {
  EXPECT_TRUE(HeardRuns(std::vector<std::int16_t>(kSamplesPerSecond)).empty());
}

}  // namespace
}  // namespace test_support

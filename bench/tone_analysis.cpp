// Finds the square-wave tones in a recorded sample stream: start, length, pitch and gaps.
#include "bench/tone_analysis.h"

#include <cstdlib>

namespace bench {
namespace {

// A stretch of samples of one sign: +1, -1, or 0 for silence.
struct Run {
  std::int64_t first, end;
  int sign;
  std::int64_t Length() const { return end - first; }
};

int SignOf(std::int16_t sample) {
  return sample > 0 ? 1 : sample < 0 ? -1 : 0;
}

std::vector<Run> RunsOf(std::span<const std::int16_t> samples) {
  std::vector<Run> runs;
  for (std::int64_t i = 0; i < std::ssize(samples); ++i) {
    const int sign = SignOf(samples[std::size_t(i)]);
    if (runs.empty() || runs.back().sign != sign) {
      runs.push_back({i, i + 1, sign});
    } else {
      runs.back().end = i + 1;
    }
  }
  return runs;
}

// Sampled half periods of one pitch differ by at most one sample from each other.
constexpr std::int64_t kSameHalfPeriod = 1;
constexpr std::size_t kFewestHalfPeriods = 4;

}  // namespace

std::vector<HeardTone> FindTones(std::span<const std::int16_t> samples) {
  const std::vector<Run> runs = RunsOf(samples);
  std::vector<HeardTone> tones;
  bool silenceSince = true;  // since the last tone
  std::size_t i = 0;
  while (i < runs.size()) {
    if (runs[i].sign == 0) {
      silenceSince = true;
      ++i;
      continue;
    }
    // The core of a tone: consecutive sounding runs of nearly equal length.
    std::size_t last = i;
    while (last + 1 < runs.size() && runs[last + 1].sign != 0 &&
           std::llabs(runs[last + 1].Length() - runs[last].Length()) <= kSameHalfPeriod) {
      ++last;
    }
    const std::size_t count = last - i + 1;
    if (count < kFewestHalfPeriods) {
      ++i;  // the cut-off end of a tone, or the join of two
      continue;
    }
    HeardTone tone;
    tone.halfPeriod = double(runs[last].end - runs[i].first) / double(count);
    // A tone whose high first half period merged into the end of the tone before starts one
    // half period before its first low run of full length.
    tone.first = runs[i].sign > 0 || runs[i].first == 0 || runs[i - 1].sign == 0
                     ? runs[i].first
                     : runs[i].first - std::int64_t(tone.halfPeriod + 0.5);
    tone.afterSilence = silenceSince;
    if (!tones.empty() && !silenceSince) tones.back().end = tone.first;
    // It runs to the end of its core and the cut-off run after it, unless a tone follows at
    // once and shows where it ends.
    tone.end =
        last + 1 < runs.size() && runs[last + 1].sign != 0 ? runs[last + 1].end : runs[last].end;
    tones.push_back(tone);
    silenceSince = false;
    i = last + 1;
  }
  return tones;
}

}  // namespace bench

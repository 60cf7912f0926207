// The tones in a recorded sound stream, and how they compare with the tones the game requests.
#include "tests/support/tone_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <tuple>
#include <utility>

namespace test_support {

namespace {

// A stretch of samples of one sign: half a wave, or a piece of one at a tone's border.
struct HalfWave {
  std::int64_t first, end;
  bool high;
  std::int64_t Length() const { return end - first; }
};

// Half-waves of one pitch, each within a sample of the one before.
struct Piece {
  std::vector<HalfWave> halves;
  std::int64_t first, end;
};

// The square wave's own half-waves vary by a sample at most, by rounding; a tone has many.
constexpr std::int64_t kRounding = 1;
constexpr std::size_t kFewestHalves = 3;

std::vector<HalfWave> HalfWaves(std::span<const std::int16_t> run, std::int64_t offset) {
  std::vector<HalfWave> halves;
  for (std::int64_t i = 0; i < std::int64_t(run.size()); ++i) {
    // A silent sample or two within a tone (a dropout, which the run reports) keeps the sign.
    const std::int16_t sample = run[std::size_t(i)];
    const bool high = sample > 0 || (sample == 0 && !halves.empty() && halves.back().high);
    if (halves.empty() || halves.back().high != high) halves.push_back({offset + i, 0, high});
    halves.back().end = offset + i + 1;
  }
  return halves;
}

double MeanHalf(const Piece& piece) {
  return double(piece.end - piece.first) / double(piece.halves.size());
}

// From the rising edges, which lie a whole period apart.
double Hertz(const Piece& piece) {
  std::vector<std::int64_t> rises;
  for (const HalfWave& half : piece.halves)
    if (half.high) rises.push_back(half.first);
  if (rises.size() < 2) return 0;
  return double(rises.size() - 1) * double(kSamplesPerSecond) /
         double(rises.back() - rises.front());
}

// A tone found in a run, with how far each of its borders may be off.
struct FoundTone {
  Piece piece;
  std::int64_t startSlack = 0, endSlack = 0;
  std::int64_t coreFirst = 0, coreEnd = 0;  // its steady half-waves
};

// The shortest and the longest half-wave of samples [first, end), which begin a half-wave.
std::pair<std::int64_t, std::int64_t> HalfWaveBounds(std::span<const std::int16_t> run,
                                                     std::int64_t offset, std::int64_t first,
                                                     std::int64_t end) {
  std::int64_t shortest = std::numeric_limits<std::int64_t>::max(), longest = 0;
  for (const HalfWave& half :
       HalfWaves(run.subspan(std::size_t(first - offset), std::size_t(end - first)), first)) {
    shortest = std::min(shortest, half.Length());
    longest = std::max(longest, half.Length());
  }
  return {shortest, longest};
}

std::vector<HeardTone> TonesOfRun(std::span<const std::int16_t> run, std::int64_t offset) {
  // Pieces of steady half-waves; the stray half-waves at tone borders form short ones.
  std::vector<Piece> pieces;
  for (const HalfWave& half : HalfWaves(run, offset)) {
    if (pieces.empty() ||
        std::llabs(half.Length() - pieces.back().halves.back().Length()) > kRounding)
      pieces.push_back({{}, half.first, half.end});
    pieces.back().halves.push_back(half);
    pieces.back().end = half.end;
  }
  // Each tone is a long piece, and the short pieces between two tones are their border. A tone
  // starts with a high half-wave: when the border ends high, that half-wave belongs to the next
  // tone. A stray half-wave that passed for one of the neighbour's misplaces the border by up to
  // a half-wave of the next tone.
  std::vector<FoundTone> tones;
  std::optional<HalfWave> border;
  for (const Piece& piece : pieces) {
    if (piece.halves.size() < kFewestHalves) {
      border = HalfWave{border ? border->first : piece.first, piece.end, piece.halves.back().high};
      continue;
    }
    FoundTone tone{piece, 0, 0, piece.first, piece.end};
    if (!tones.empty()) {
      const auto half = std::int64_t(std::lround(MeanHalf(piece)));
      const std::int64_t at = !border        ? piece.first
                              : border->high ? border->end - half
                                             : border->end;
      tones.back().piece.end = tone.piece.first = at;
      tones.back().endSlack = tone.startSlack = half;
    } else if (border) {
      tone.piece.first = border->first;
    }
    tones.push_back(tone);
    border.reset();
  }
  if (border && !tones.empty()) tones.back().piece.end = border->end;
  // Tones of one pitch back to back are one tone, heard at the mean of their pitches.
  std::vector<HeardTone> heard;
  std::int64_t startSlack = 0, coreFirst = 0;
  for (const FoundTone& tone : tones) {
    const double hertz = Hertz(tone.piece);
    if (!heard.empty() && std::abs(heard.back().hertz - hertz) < hertz * 0.001) {
      HeardTone& last = heard.back();
      const double samples = double(tone.piece.end - tone.piece.first);
      last.hertz = (last.hertz * double(last.Samples()) + hertz * samples) /
                   (double(last.Samples()) + samples);
      last.end = tone.piece.end;
      last.slack = startSlack + tone.endSlack;
    } else {
      heard.push_back(
          {hertz, tone.piece.first, tone.piece.end, tone.startSlack + tone.endSlack, 0, 0});
      startSlack = tone.startSlack;
      coreFirst = tone.coreFirst;
    }
    std::tie(heard.back().shortestHalf, heard.back().longestHalf) =
        HalfWaveBounds(run, offset, coreFirst, tone.coreEnd);
  }
  return heard;
}

}  // namespace

std::vector<HeardRun> HeardRuns(std::span<const std::int16_t> samples) {
  std::vector<HeardRun> runs;
  const auto size = std::int64_t(samples.size());
  auto silent = [&](std::int64_t i) { return samples[std::size_t(i)] == 0; };
  std::int64_t i = 0;
  while (i < size) {
    if (silent(i)) {
      ++i;
      continue;
    }
    HeardRun run{i, i, {}, {}};
    // To the last sound before a pause, or the end of the stream.
    for (;;) {
      while (i < size && !silent(i)) ++i;
      run.end = i;
      std::int64_t quiet = i;
      while (quiet < size && silent(quiet) && quiet - i < kShortestPause) ++quiet;
      if (quiet == size || quiet - i >= kShortestPause) break;
      run.dropouts.push_back({i, quiet});
      i = quiet;
    }
    run.tones = TonesOfRun(
        samples.subspan(std::size_t(run.first), std::size_t(run.end - run.first)), run.first);
    runs.push_back(std::move(run));
  }
  return runs;
}

double SoundingHertz(int hertz) {
  const int divider = 1193182 / hertz;  // rounded down, as the timer's divider is
  return 1193182.0 / divider;
}

double SamplesOfTicks(double ticks) {
  return ticks * 65536.0 / 1193180.0 * double(kSamplesPerSecond);
}

std::string Describe(const std::vector<HeardRun>& heard) {
  std::ostringstream out;
  for (const HeardRun& run : heard) {
    out << "[";
    for (std::size_t i = 0; i < run.tones.size(); ++i)
      out << (i ? ", " : "") << run.tones[i].hertz << " Hz for " << run.tones[i].Samples()
          << " samples";
    for (const Dropout& dropout : run.dropouts)
      out << ", " << dropout.end - dropout.first << " silent at " << dropout.first;
    out << "] ";
  }
  return out.str();
}

std::string ToneProblem(const std::vector<HeardRun>& heard, const ExpectedRuns& expected) {
  constexpr std::int64_t kLongestDropout = 2;
  const std::string heardText = "; heard " + Describe(heard);
  if (heard.size() != expected.size())
    return std::to_string(heard.size()) + " runs of sound instead of " +
           std::to_string(expected.size()) + heardText;
  for (std::size_t r = 0; r < heard.size(); ++r) {
    const std::string where = "run " + std::to_string(r + 1);
    for (const Dropout& dropout : heard[r].dropouts)
      if (dropout.end - dropout.first > kLongestDropout)
        return where + " falls silent for " + std::to_string(dropout.end - dropout.first) +
               " samples at sample " + std::to_string(dropout.first) + heardText;
    const std::vector<HeardTone>& tones = heard[r].tones;
    if (tones.size() != expected[r].size())
      return where + " holds " + std::to_string(tones.size()) + " tones instead of " +
             std::to_string(expected[r].size()) + heardText;
    for (std::size_t t = 0; t < tones.size(); ++t) {
      const HeardTone& tone = tones[t];
      const RequestedTone& request = expected[r][t];
      const double hertz = SoundingHertz(request.hertz);
      const double samples = SamplesOfTicks(request.ticks);
      const double half = double(kSamplesPerSecond) / hertz / 2;
      const std::string which = where + ", tone " + std::to_string(t + 1) + " (" +
                                std::to_string(request.hertz) + " Hz, " +
                                std::to_string(request.ticks) + " ticks)";
      if (std::abs(tone.hertz - hertz) > hertz * 0.001)
        return which + " sounds at " + std::to_string(tone.hertz) + " Hz" + heardText;
      if (std::abs(double(tone.Samples()) - samples) > double(tone.slack) + 1)
        return which + " lasts " + std::to_string(tone.Samples()) + " samples instead of " +
               std::to_string(samples) + heardText;
      if (double(tone.shortestHalf) < half - 1 || double(tone.longestHalf) > half + 1)
        return which + " has half-waves of " + std::to_string(tone.shortestHalf) + " to " +
               std::to_string(tone.longestHalf) + " samples instead of " + std::to_string(half) +
               heardText;
    }
  }
  return "";
}

}  // namespace test_support

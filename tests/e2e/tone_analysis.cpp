// The tones in a captured sound stream, and how they compare with the tones the game requests.
#include "tests/e2e/tone_analysis.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace e2e {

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
    const bool high = run[std::size_t(i)] > 0;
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
};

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
    FoundTone tone{piece};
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
  std::int64_t startSlack = 0;
  for (const FoundTone& tone : tones) {
    const HeardTone next{Hertz(tone.piece), tone.piece.end - tone.piece.first,
                         tone.startSlack + tone.endSlack};
    if (!heard.empty() && std::abs(heard.back().hertz - next.hertz) < next.hertz * 0.001) {
      HeardTone& last = heard.back();
      last.hertz = (last.hertz * double(last.samples) + next.hertz * double(next.samples)) /
                   double(last.samples + next.samples);
      last.samples += next.samples;
      last.slack = startSlack + tone.endSlack;
    } else {
      heard.push_back(next);
      startSlack = tone.startSlack;
    }
  }
  return heard;
}

}  // namespace

std::vector<std::vector<HeardTone>> HeardRuns(std::span<const std::int16_t> samples) {
  std::vector<std::vector<HeardTone>> runs;
  std::size_t i = 0;
  while (i < samples.size()) {
    if (samples[i] == 0) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < samples.size() && samples[end] != 0) ++end;
    runs.push_back(TonesOfRun(samples.subspan(i, end - i), std::int64_t(i)));
    i = end;
  }
  return runs;
}

std::string Describe(const std::vector<std::vector<HeardTone>>& heard) {
  std::ostringstream out;
  for (const auto& run : heard) {
    out << "[";
    for (std::size_t i = 0; i < run.size(); ++i)
      out << (i ? ", " : "") << run[i].hertz << " Hz for " << run[i].samples << " samples";
    out << "] ";
  }
  return out.str();
}

std::string ToneProblem(const std::vector<std::vector<HeardTone>>& heard,
                        const ExpectedRuns& expected) {
  const std::string heardText = "; heard " + Describe(heard);
  if (heard.size() != expected.size())
    return std::to_string(heard.size()) + " runs of sound instead of " +
           std::to_string(expected.size()) + heardText;
  for (std::size_t r = 0; r < heard.size(); ++r) {
    const std::string where = "run " + std::to_string(r + 1);
    if (heard[r].size() != expected[r].size())
      return where + " holds " + std::to_string(heard[r].size()) + " tones instead of " +
             std::to_string(expected[r].size()) + heardText;
    for (std::size_t t = 0; t < heard[r].size(); ++t) {
      const HeardTone& tone = heard[r][t];
      const RequestedTone& request = expected[r][t];
      const int divider = 1193182 / request.hertz;  // rounded down, as the timer's divider is
      const double hertz = 1193182.0 / divider;
      const double samples = request.ticks * 65536.0 / 1193180.0 * double(kSamplesPerSecond);
      const std::string which = where + ", tone " + std::to_string(t + 1) + " (" +
                                std::to_string(request.hertz) + " Hz, " +
                                std::to_string(request.ticks) + " ticks)";
      if (std::abs(tone.hertz - hertz) > hertz * 0.001)
        return which + " sounds at " + std::to_string(tone.hertz) + " Hz" + heardText;
      if (std::abs(double(tone.samples) - samples) > double(tone.slack) + 1)
        return which + " lasts " + std::to_string(tone.samples) + " samples instead of " +
               std::to_string(samples) + heardText;
    }
  }
  return "";
}

}  // namespace e2e

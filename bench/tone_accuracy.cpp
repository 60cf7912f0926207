// Pitch, length, gaps and unbroken waves of the win's tones as the real backend plays them.
// The game's own row evaluation and win sequence run on the SDL platform with SDL's disk audio
// driver, then the recording is measured. Usage: knobel-tone-accuracy RECORDING.raw; prints one
// result row per figure.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/fresh_game.h"
#include "common/endings.h"
#include "platform/sdl/sdl_platform.h"
#include "round/evaluation.h"
#include "round/guess_entry.h"
#include "round/pieces.h"
#include "round/secret_code.h"
#include "round/win_sequence.h"
#include "services/system.h"
#include "tests/support/tone_analysis.h"

namespace {

// Plays one winning row through the game's own evaluation and win sequence. Platform and game are
// local, so both are destroyed on return, before main opens the recording.
void PlayWin() {
  platform::sdl::SdlPlatform sdl;
  const bench::FreshGame game(sdl);
  rounds::SetPieces();
  // The secret code and the typed keys are the same five digits, so row 1 is a full match. On an
  // outcome other than Won the win sequence is skipped and its tones are missing from the
  // recording.
  rounds::SecretCode = rounds::WorkingCode = {3, 1, 5, 4, 2};
  rounds::FieldKeys = {"3", "1", "5", "4", "2"};
  // MainMenuEntry may leave the evaluation or the win sequence as an exception; it is swallowed
  // here so that End still runs.
  try {
    if (rounds::EvaluateRow(1) == rounds::RowOutcome::Won) rounds::WinSequence();
  } catch (const common::MainMenuEntry&) {
  }
  try {
    services::End();
  } catch (const services::ProgramEnd&) {
  }
}

std::vector<std::int16_t> ReadSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  // Two bytes make one sample; an odd last byte is dropped by the division.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Low byte first. The casts to an unsigned byte keep a negative char from filling the high
    // byte with ones: 0x38, 0xFF gives 0xFF38, which is -200.
    samples[i] = std::int16_t(std::uint8_t(bytes[2 * i]) | std::uint8_t(bytes[2 * i + 1]) << 8);
  }
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s RECORDING.raw\n", argv[0]);
    return 2;
  }
  // Both variables must be set before PlayWin creates the platform, because SDL picks its audio
  // driver from the environment when audio starts. The 1 replaces values already set by the
  // caller.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", argv[1], 1);
  PlayWin();

  const std::vector<std::int16_t> samples = ReadSamples(argv[1]);
  const std::vector<test_support::HeardRun> runs = test_support::HeardRuns(samples);
  // The five hits sound as one unbroken tone of 10 ticks.
  const test_support::ExpectedRuns expected = {{{200, 10}, {2000, 5}, {1000, 5}}};
  double worstPitch = 0, worstLength = 0;
  std::size_t found = 0;
  std::string pitches;
  for (const test_support::HeardRun& run : runs) {
    for (const test_support::HeardTone& tone : run.tones) {
      const double ms = double(tone.Samples()) / double(test_support::kSamplesPerSecond) * 1e3;
      std::fprintf(stderr, "tone %zu: samples %lld…%lld, %.3f Hz, %.3f ms, half-waves %lld…%lld\n",
                   found + 1, (long long)tone.first, (long long)tone.end, tone.hertz, ms,
                   (long long)tone.shortestHalf, (long long)tone.longestHalf);
      if (!pitches.empty()) pitches += ' ';
      pitches += std::to_string(int(std::lround(tone.hertz)));
      // Tones past the expected three are still listed and counted, but have nothing to be
      // compared with; the surplus then makes `all` false.
      if (found < expected[0].size()) {
        const test_support::RequestedTone& want = expected[0][found];
        const double wantHz = test_support::SoundingHertz(want.hertz);
        const double wantMs = test_support::SamplesOfTicks(want.ticks) /
                              double(test_support::kSamplesPerSecond) * 1e3;
        worstPitch = std::max(worstPitch, std::abs(tone.hertz - wantHz) / wantHz * 100);
        worstLength = std::max(worstLength, std::abs(ms - wantMs));
      }
      ++found;
    }
  }
  const std::string problem = test_support::ToneProblem(runs, expected);
  if (!problem.empty()) std::fprintf(stderr, "win tones: %s\n", problem.c_str());
  // The worst deviations start at 0, so with no tone heard they would look perfect. Each verdict
  // therefore also needs exactly the expected number of tones.
  const bool all = found == expected[0].size();
  // The test for empty keeps size() - 1 from wrapping round and front() from reading a missing
  // element. Three runs with one dropout in the first give 3 - 1 + 1 = 3.
  const std::size_t gaps = runs.empty() ? 0 : runs.size() - 1 + runs.front().dropouts.size();
  const std::string tones = std::to_string(found) + " of 3 tones found (Hz: " + pitches + ")";
  std::printf(
      "win tones via SDL disk audio: pitch, worst of 3\t%.4f %%\t≤ 0.1 %% of 1193182 ÷ "
      "k\t—\t—\t%s\t%s\n",
      worstPitch, all && worstPitch <= 0.1 ? "yes" : "NO", tones.c_str());
  std::printf(
      "win tones via SDL disk audio: length, worst of 3\t%.3f ms off\t≤ 1 ms\t—\t—\t%s\t"
      "5 hits of 2 ticks as one tone, 2 × 5 ticks\n",
      worstLength, all && worstLength <= 1 ? "yes" : "NO");
  std::printf(
      "win tones via SDL disk audio: gaps and breaks\t%zu\tnone\t—\t—\t%s\t"
      "a silent sample between or in tones, or a half-wave off the wave\n",
      gaps, all && gaps == 0 && problem.empty() ? "yes" : "NO");
  // The status is 0 even when a row says NO; the verdicts stand in the printed rows alone.
  return 0;
}

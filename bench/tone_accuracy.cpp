// Pitch, length and gaps of a win's tones as the real backend plays them into a file.
// The game's own row evaluation and win sequence run on the SDL platform with SDL's disk audio
// driver, then the recording is measured. Usage: knobel-tone-accuracy RECORDING.raw; prints one
// result row per figure.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/game_setup.h"
#include "bench/tone_analysis.h"
#include "common/transfers.h"
#include "platform/common/square_wave.h"
#include "platform/sdl/sdl_platform.h"
#include "round/evaluation.h"
#include "round/guess_entry.h"
#include "round/outcome.h"
#include "round/pieces.h"
#include "round/secret_code.h"
#include "services/system.h"

namespace {

struct ExpectedTone {
  int frequency;
  double ticks;
};

// Five exact hits of 2 ticks each, then the two win tones of 5 ticks, all queued at once.
constexpr ExpectedTone kWinTones[] = {{200, 2}, {200, 2},  {200, 2}, {200, 2},
                                      {200, 2}, {2000, 5}, {1000, 5}};

void PlayWin() {
  platform::sdl::SdlPlatform sdl;
  const bench::FreshGame game(sdl);
  rounds::SetPieces();
  rounds::SecretCode = rounds::WorkingCode = {3, 1, 5, 4, 2};
  rounds::FieldKeys = {"3", "1", "5", "4", "2"};
  try {
    if (rounds::EvaluateRow(1) == rounds::Outcome::Won) rounds::WinSequence();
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
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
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
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", argv[1], 1);
  PlayWin();

  const std::vector<std::int16_t> samples = ReadSamples(argv[1]);
  const std::vector<bench::HeardTone> heard = bench::FindTones(samples);
  const double sampleRate = double(platform::kSampleRate);
  double worstPitch = 0, worstLength = 0;
  int gaps = 0;
  std::string pitches;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const bench::HeardTone& tone = heard[i];
    const double hz = sampleRate / (2 * tone.halfPeriod);
    const double ms = double(tone.end - tone.first) / sampleRate * 1e3;
    std::fprintf(stderr, "tone %zu: samples %lld…%lld, %.3f Hz, %.3f ms%s\n", i + 1,
                 (long long)tone.first, (long long)tone.end, hz, ms,
                 tone.afterSilence ? ", after silence" : "");
    if (!pitches.empty()) pitches += ' ';
    pitches += std::to_string(int(std::lround(hz)));
    if (i >= std::size(kWinTones)) continue;
    const ExpectedTone& expected = kWinTones[i];
    const double wantHz =
        double(platform::kToneClockHz) / double(platform::kToneClockHz / expected.frequency);
    const double wantMs = expected.ticks * double(platform::kCyclesPerTick) /
                          double(platform::kCyclesPerSecond) * 1e3;
    worstPitch = std::max(worstPitch, std::abs(hz - wantHz) / wantHz * 100);
    worstLength = std::max(worstLength, std::abs(ms - wantMs));
    if (i > 0 && tone.afterSilence) ++gaps;
  }
  const bool all = heard.size() == std::size(kWinTones);
  const std::string found =
      std::to_string(heard.size()) + " of 7 tones found (Hz: " + pitches + ")";
  std::printf(
      "win tones via SDL disk audio: pitch, worst of 7\t%.4f %%\t≤ 0.1 %% of 1193182 ÷ "
      "k\t—\t—\t%s\t%s\n",
      worstPitch, all && worstPitch <= 0.1 ? "yes" : "NO", found.c_str());
  std::printf(
      "win tones via SDL disk audio: length, worst of 7\t%.3f ms off\t≤ 1 ms\t—\t—\t%s\t"
      "5 × 2 ticks, 2 × 5 ticks\n",
      worstLength, all && worstLength <= 1 ? "yes" : "NO");
  std::printf(
      "win tones via SDL disk audio: gaps between the 7\t%d\tnone\t—\t—\t%s\t"
      "a gap is a silent sample between two tones\n",
      gaps, all && gaps == 0 ? "yes" : "NO");
  return 0;
}

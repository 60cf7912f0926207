// How long the program thread is held when a tone opens the sound device: the delay of the
// picture that goes with the tone. Each time the device is closed first, as after a silence.
// Also how long an opening itself takes, which the program thread no longer waits for. Usage:
// knobel-device-opening COUNT, with a sound server to reach; prints one result row.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/sdl/cycle_clock.h"
#include "platform/sdl/tone_output.h"

namespace {

using platform::sdl::MonotonicNow;
using platform::sdl::Nanoseconds;

double Milliseconds(Nanoseconds ns) {
  return double(ns) / 1e6;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// An opening as the program did it before, on the thread that asks.
Nanoseconds OpenAndClose() {
  const Nanoseconds before = MonotonicNow();
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 240;
  want.callback = [](void*, Uint8* stream, int bytes) { std::fill_n(stream, bytes, 0); };
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  const Nanoseconds opened = MonotonicNow() - before;
  if (device != 0) SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device != 0 ? opened : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s COUNT\n", argv[0]);
    return 2;
  }
  const int count = std::atoi(argv[1]);
  platform::sdl::CycleClock clock;
  platform::sdl::ToneOutput tones(clock);
  std::vector<double> held, openings;
  for (int i = 0; i < count; ++i) {
    const platform::Cycles start =
        (clock.Now() / platform::kCyclesPerTick + 1) * platform::kCyclesPerTick;
    const Nanoseconds before = MonotonicNow();
    tones.Play({start, 5965, 2 * platform::kCyclesPerTick});
    held.push_back(Milliseconds(MonotonicNow() - before));
    // The tone sounds, the device lingers and is let go, as while the program waits for input.
    while (const auto next = tones.ReleaseWhenIdle(MonotonicNow()))
      std::this_thread::sleep_for(std::chrono::nanoseconds(*next - MonotonicNow()));
    const Nanoseconds opening = OpenAndClose();
    if (opening < 0) {
      std::fprintf(stderr, "no sound device to open\n");
      return 1;
    }
    openings.push_back(Milliseconds(opening));
  }
  const double worst = *std::max_element(held.begin(), held.end());
  std::printf(
      "picture's delay at a device opening (PulseAudio), median / worst of %d\t%.3f / %.3f "
      "ms\t≤ 1 ms\t—\t—\t%s\tan opening itself takes %.1f ms (median), off the program thread\n",
      count, Median(held), worst, worst <= 1 ? "yes" : "NO", Median(openings));
  return 0;
}

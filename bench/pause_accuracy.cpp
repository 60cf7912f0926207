// Pause accuracy of the real backend: how late each pause ends after the tick it waits for.
// Runs one pause length many times, each from a random point within a tick, with the game's
// window shown when there is a display. Usage: knobel-pause-accuracy SECONDS COUNT; prints one
// result row.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "bench/fresh_game.h"
#include "platform/sdl/sdl_platform.h"
#include "services/screen.h"
#include "services/system.h"
#include "services/time.h"

namespace {

using platform::Cycles;
using Clock = std::chrono::steady_clock;
constexpr double kTickSeconds = 1 / platform::kTicksPerSecond;
constexpr double kAllowedLateness = 2e-3;

double SecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// How long after the last tick before `cycles` it is.
double SinceTick(Cycles cycles) {
  return double(cycles % platform::kCyclesPerTick) / double(platform::kCyclesPerSecond);
}

double Median(const std::vector<double>& sorted) {
  return sorted[sorted.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SECONDS COUNT\n", argv[0]);
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  const int count = std::atoi(argv[2]);
  const auto ticks = std::int64_t(std::nearbyint(seconds * platform::kTicksPerSecond));
  const double shortest = double(ticks - 1) * kTickSeconds;
  const double longest = double(ticks) * kTickSeconds + kAllowedLateness;

  platform::sdl::SdlPlatform sdl;
  const bench::FreshGame game(sdl);
  const bool window = services::IsVgaDisplay() == -1;

  std::mt19937 random(12345);
  std::uniform_real_distribution<double> phase(0, kTickSeconds);
  std::vector<double> latenesses, plainLatenesses;
  int outside = 0;
  for (int i = 0; i < count; ++i) {
    std::this_thread::sleep_for(std::chrono::duration<double>(phase(random)));
    const Clock::time_point start = Clock::now();
    services::Pause(seconds);
    const Clock::time_point end = Clock::now();
    // A pause returns just after a tick; how long after is its lateness. The platform's clock
    // counts CLOCK_MONOTONIC like the steady clock, so it tells where the ticks fall.
    const double lateness = SinceTick(sdl.Now());
    const double length = SecondsBetween(start, end);
    latenesses.push_back(lateness);
    const bool out = length < shortest || length > longest;
    outside += out;
    if (out || lateness > kAllowedLateness / 2) {
      std::fprintf(stderr, "pause %g s, run %d: %.3f ms long, %.3f ms after its tick\n", seconds,
                   i + 1, length * 1e3, lateness * 1e3);
    }
    // The machine's own lateness under the same load: a plain sleep to the next tick.
    const Cycles now = sdl.Now();
    const Clock::time_point due =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(kTickSeconds - SinceTick(now)));
    std::this_thread::sleep_until(due);
    plainLatenesses.push_back(SecondsBetween(due, Clock::now()));
  }
  std::ranges::sort(latenesses);
  std::ranges::sort(plainLatenesses);
  const double worst = latenesses.back();
  std::fprintf(stderr,
               "pause %g s: %d runs, %d outside %lld…%lld ticks + 2 ms; lateness after the tick: "
               "median %.3f, 99th percentile %.3f, max %.3f ms; a plain sleep's: median %.3f, "
               "max %.3f ms\n",
               seconds, count, outside, (long long)(ticks - 1), (long long)ticks,
               Median(latenesses) * 1e3, latenesses[latenesses.size() * 99 / 100] * 1e3,
               worst * 1e3, Median(plainLatenesses) * 1e3, plainLatenesses.back() * 1e3);
  const bool met = outside == 0 && worst <= kAllowedLateness;
  std::printf(
      "pause %g s (%lld ticks), %d×%s: worst lateness after its tick\t%.3f ms\t"
      "%lld…%lld ticks + ≤ 2 ms\t—\t—\t%s\t%d outside; a plain sleep up to %.3f ms late\n",
      seconds, (long long)ticks, count, window ? "" : " (no window)", worst * 1e3,
      (long long)(ticks - 1), (long long)ticks, met ? "yes" : "NO", outside,
      plainLatenesses.back() * 1e3);
  return 0;
}

// Pause accuracy of the real backend: how late each pause ends after the tick it waits for.
// Runs one pause length many times, each from a random point within a tick, with the game's
// window shown when there is a display. Usage: knobel-pause-accuracy SECONDS COUNT; prints one
// result row.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "bench/game_setup.h"
#include "platform/sdl/sdl_platform.h"
#include "services/screen.h"
#include "services/system.h"
#include "services/time.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTickSeconds = 1 / platform::kTicksPerSecond;
constexpr double kAllowedLateness = 2e-3;

double SecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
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

  platform::sdl::SdlPlatform sdl;
  services::Attach(sdl);
  const bool window = services::IsVgaDisplay() == -1;
  bench::StartFreshGame(sdl);

  std::mt19937 random(12345);
  std::uniform_real_distribution<double> phase(0, kTickSeconds);
  std::vector<double> latenesses, plainLatenesses;
  int outside = 0;
  for (int i = 0; i < count; ++i) {
    std::this_thread::sleep_for(std::chrono::duration<double>(phase(random)));
    // The platform's clock and the steady clock both count CLOCK_MONOTONIC: read side by side,
    // they place the tick the pause must end on in steady time.
    const platform::Cycles startCycles = sdl.Now();
    const Clock::time_point start = Clock::now();
    services::Pause(seconds);
    const Clock::time_point end = Clock::now();
    const platform::Cycles endTick =
        (startCycles / platform::kCyclesPerTick + ticks) * platform::kCyclesPerTick;
    const double due = double(endTick - startCycles) / double(platform::kCyclesPerSecond);
    const double lateness = SecondsBetween(start, end) - due;
    const double length = SecondsBetween(start, end);
    latenesses.push_back(lateness);
    // The machine's own lateness under the same load: a plain sleep to the next tick.
    const platform::Cycles now = sdl.Now();
    const Clock::time_point from = Clock::now();
    const platform::Cycles nextTick =
        (now / platform::kCyclesPerTick + 1) * platform::kCyclesPerTick;
    const auto plainDue =
        from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                   double(nextTick - now) / double(platform::kCyclesPerSecond)));
    std::this_thread::sleep_until(plainDue);
    plainLatenesses.push_back(SecondsBetween(plainDue, Clock::now()));
    if (length < double(ticks - 1) * kTickSeconds ||
        length > double(ticks) * kTickSeconds + kAllowedLateness)
      ++outside;
  }
  std::ranges::sort(latenesses);
  std::ranges::sort(plainLatenesses);
  const double earliest = latenesses.front(), worstLateness = latenesses.back();
  std::fprintf(stderr,
               "pause %g s: %d runs, lateness min %.3f, median %.3f, 99th percentile %.3f, "
               "max %.3f ms; %d outside %lld…%lld ticks + 2 ms; a plain sleep's lateness: "
               "median %.3f, max %.3f ms\n",
               seconds, count, earliest * 1e3, latenesses[latenesses.size() / 2] * 1e3,
               latenesses[latenesses.size() * 99 / 100] * 1e3, worstLateness * 1e3, outside,
               (long long)(ticks - 1), (long long)ticks,
               plainLatenesses[plainLatenesses.size() / 2] * 1e3, plainLatenesses.back() * 1e3);
  const bool met = outside == 0 && earliest >= 0 && worstLateness <= kAllowedLateness;
  std::printf(
      "pause %g s (%lld ticks), %d×%s: worst lateness after the tick\t%.3f ms\t"
      "%lld…%lld ticks + ≤ 2 ms\t—\t—\t%s\tmachine: a plain sleep up to %.3f ms late\n",
      seconds, (long long)ticks, count, window ? "" : " (no window)", worstLateness * 1e3,
      (long long)(ticks - 1), (long long)ticks, met ? "yes" : "NO", plainLatenesses.back() * 1e3);
  return 0;
}

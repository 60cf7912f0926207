// knobel-whole-game [GAMES]: the time a whole simulated game takes, the same source natively and as
// WebAssembly; prints the median over GAMES runs in milliseconds. The game only computes (its
// waits take no time), so on an idle core this is its CPU time; WebAssembly has no CPU clock.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/lost_hard_game.h"
#include "platform/sim/script.h"
#include "platform/sim/sim_platform.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const platform::sim::Script script = platform::sim::ParseScript(bench::kLostHardGame);
  std::vector<double> ms;
  for (int i = 0; i < games; ++i) {
    platform::sim::SimPlatform platform(script);
    const auto start = std::chrono::steady_clock::now();
    try {
      shell::RunProgram(platform);
    } catch (const platform::sim::ScriptFinished&) {
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%.3f\n", ms[ms.size() / 2]);
}

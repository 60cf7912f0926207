// knobel-analysis-time [RUNS]: the time the analysis of a whole hard round of 11 rows takes, the
// same source natively and as WebAssembly; prints the median over RUNS in milliseconds. It only
// computes, so on an idle core this is its CPU time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/analysis.h"
#include "bench/lost_hard_game.h"
#include "platform/sim/script.h"
#include "platform/sim/sim_platform.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  platform::sim::SimPlatform platform(platform::sim::ParseScript(bench::kLostHardGame));
  std::vector<analysis::ScoredRow> rows;
  try {
    shell::RunProgram(platform, [&rows](const rounds::PlayedRound& round) {
      rows.assign(round.rows.begin(), round.rows.begin() + round.rowCount);
    });
  } catch (const platform::sim::ScriptFinished&) {
  }
  if (rows.size() != 11) {
    std::fprintf(stderr, "the benchmark's game does not end in 11 rows\n");
    return 1;
  }
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const auto table = analysis::AnalyseRound(analysis::Level::Hard, rows);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    if (table.size() != rows.size()) return 1;
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%.3f\n", ms[ms.size() / 2]);
}

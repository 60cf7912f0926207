// Speed of the game on headless platforms: a whole game, the menu, the board and a flood fill;
// and the analysis of a finished round. Prints one result row per figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "bench/bare_platform.h"
#include "bench/fresh_game.h"
#include "bench/lost_hard_game.h"
#include "platform/sim/script.h"
#include "round/board.h"
#include "round/secret_code.h"
#include "services/drawing.h"
#include "services/screen_state.h"
#include "shell/main_menu.h"
#include "tools/sim_runner.h"

namespace {

// The whole game as the headless runner plays it, logs and all.
void WholeHardGameLost(benchmark::State& state) {
  const platform::sim::Script script = platform::sim::ParseScript(bench::kLostHardGame);
  for (auto _ : state) {
    tools::SimRun run = tools::RunScript(script);
    benchmark::DoNotOptimize(run);
  }
}

// MainMenu as the program enters it, from ClearScreen to its first wait for a key.
void MenuFromNothing(benchmark::State& state) {
  bench::BarePlatform platform;
  const bench::FreshGame game(platform);
  for (auto _ : state) {
    try {
      shell::MainMenu();
    } catch (const bench::InputExhausted&) {
    }
  }
}

// The board as a round draws it, from ClearScreen to the first field's wait for a key: frames,
// logo, pieces and texts, with the opening's 17 pauses and 5 tones taking no time.
void BoardFromNothing(benchmark::State& state) {
  bench::BarePlatform platform;
  std::optional<bench::FreshGame> game;
  for (auto _ : state) {
    // Each board is drawn in a run of its own, whose mouse kit holds no zones yet.
    state.PauseTiming();
    game.reset();
    game.emplace(platform);
    rounds::SecretCode = {3, 1, 5, 4, 2};
    state.ResumeTiming();
    services::ClearScreen();
    try {
      rounds::BoardSetUp();
    } catch (const bench::InputExhausted&) {
    }
  }
}

// Each fill covers all 640×480 pixels: the screen holds the other colour everywhere.
void FloodFillWholeScreen(benchmark::State& state) {
  bench::BarePlatform platform;
  const bench::FreshGame game(platform);
  int colour = 1;
  for (auto _ : state) {
    services::FloodFill(320, 240, colour);
    colour = 3 - colour;
  }
  const auto& pixels = services::Screen().display.pixels;
  if (std::ranges::count(pixels, 3 - colour) != std::ssize(pixels))
    state.SkipWithError("partial fill");
}

// The eleven rows of the benchmark's lost hard game, as the round reported them.
std::vector<analysis::ScoredRow> LostHardRows() {
  const tools::SimRun run = tools::RunScript(platform::sim::ParseScript(bench::kLostHardGame));
  if (run.finishedRounds.size() != 1) return {};
  const rounds::PlayedRound& round = run.finishedRounds[0];
  return {round.rows.begin(), round.rows.begin() + round.rowCount};
}

// The analysis of that round, row by row.
void HardRoundAnalysed(benchmark::State& state) {
  const std::vector<analysis::ScoredRow> rows = LostHardRows();
  if (rows.size() != 11) state.SkipWithError("the round has no 11 rows");
  for (auto _ : state) {
    benchmark::DoNotOptimize(analysis::AnalyseRound(analysis::Level::Hard, rows));
  }
}

void Configure(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(10)->ReportAggregatesOnly(true);
}

BENCHMARK(WholeHardGameLost)->Apply(Configure);
BENCHMARK(MenuFromNothing)->Apply(Configure);
BENCHMARK(BoardFromNothing)->Apply(Configure);
BENCHMARK(FloodFillWholeScreen)->Apply(Configure);
BENCHMARK(HardRoundAnalysed)->Apply(Configure);

// The console's report goes to standard error; the medians of CPU time are kept.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medianSeconds[run.run_name.function_name] =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medianSeconds;
};

// The game of the benchmark must really end in the loss and return to the menu.
bool LostHardGameAsMeant() {
  const tools::SimRun run = tools::RunScript(platform::sim::ParseScript(bench::kLostHardGame));
  const auto& events = run.platform->Events();
  const auto loss = std::ranges::find_if(
      events, [](const auto& row) { return row.event.find("GEWESEN") != std::string::npos; });
  const auto menu = std::find_if(loss, events.end(), [](const auto& row) {
    return row.event.find("<F1>  HILFE") != std::string::npos;
  });
  return !run.programEnded && loss != events.end() && menu != events.end();
}

// In µs, or in ms where the limit is 10 ms or more.
void PrintRow(const std::string& figure, double seconds, double limitSeconds,
              const std::string& note) {
  const bool ms = limitSeconds >= 10e-3;
  const double scale = ms ? 1e3 : 1e6;
  const char* unit = ms ? "ms" : "µs";
  std::printf("%s\t%.1f %s\t≤ %.0f %s\t—\t—\t%s\t%s\n", figure.c_str(), seconds * scale, unit,
              limitSeconds * scale, unit, seconds <= limitSeconds ? "yes" : "NO", note.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (!LostHardGameAsMeant()) {
    std::fprintf(stderr, "the benchmark's game does not end in a loss and the menu\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& m = reporter.medianSeconds;
  PrintRow("simulated game: F3, 11 misses, loss, menu (CPU, median)", m["WholeHardGameLost"], 2e-3,
           "tools::RunScript, logs included");
  PrintRow("menu drawn from nothing (CPU, median)", m["MenuFromNothing"], 200e-6,
           "MainMenu to its first key wait");
  PrintRow("board drawn from nothing (CPU, median)", m["BoardFromNothing"], 200e-6,
           "ClearScreen, BoardSetUp to field 1; pauses take no time");
  PrintRow("flood fill of the whole screen (CPU, median)", m["FloodFillWholeScreen"], 1e-3,
           "640 × 480 pixels");
  PrintRow("analysis of a hard round of 11 rows (CPU, median)", m["HardRoundAnalysed"], 50e-3,
           "the 11 rows of the lost game above, row by row");
  return 0;
}

// Every folder below tests/scenarios/ is one scenario: a script for the headless runner and the
// logs it must give, golden pictures (tests/golden/scenarios/NAME/) of its snapshots and, for
// some, the analysis of its finished rounds.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/golden.h"
#include "tests/support/scenarios.h"
#include "tools/sim_runner.h"

namespace {
namespace fs = std::filesystem;

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, GivesItsLogsAndPictures) {
  const fs::path folder = test_support::kScenarios / GetParam();
  const tools::SimRun run = tools::RunScript(
      platform::sim::ParseScript(test_support::ReadFile(folder / "script.knobel")));
  test_support::ExpectMatchesGoldenText(folder / "tones.tsv", tools::TonesTable(*run.platform));
  test_support::ExpectMatchesGoldenText(folder / "events.tsv", tools::EventsTable(*run.platform));
  for (const auto& [file, display] : run.platform->Snapshots()) {
    test_support::ExpectMatchesGolden(
        display, "scenarios/" + GetParam() + "/" + fs::path(file).stem().string());
  }
  for (const auto& [file, text] : run.platform->TextScreens())
    test_support::ExpectMatchesGoldenText(folder / file, text);
  // The scenarios that hold an analysis.tsv show the table of their finished rounds.
  if (fs::exists(folder / "analysis.tsv")) {
    test_support::ExpectMatchesGoldenText(folder / "analysis.tsv",
                                          tools::AnalysisTable(run.finishedRounds));
  }
}

INSTANTIATE_TEST_SUITE_P(All, Scenario, ::testing::ValuesIn(test_support::ScenarioNames()),
                         [](const auto& info) { return info.param; });

}  // namespace

// Every folder below tests/scenarios/ is one scenario: a script for the headless runner and the
// logs it must give, and golden pictures (tests/golden/scenarios/NAME/) of its snapshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/golden.h"
#include "tools/sim_runner.h"

namespace {
namespace fs = std::filesystem;

const fs::path kScenarios = "tests/scenarios";

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kScenarios)) {
    if (fs::exists(entry.path() / "script.knobel")) names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, GivesItsLogsAndPictures) {
  const fs::path folder = kScenarios / GetParam();
  const tools::SimRun run =
      tools::RunScript(platform::sim::ParseScript(Read(folder / "script.knobel")));
  test_support::ExpectMatchesGoldenText(folder / "tones.tsv", tools::TonesTable(*run.platform));
  test_support::ExpectMatchesGoldenText(folder / "events.tsv", tools::EventsTable(*run.platform));
  for (const auto& [file, display] : run.platform->Snapshots()) {
    test_support::ExpectMatchesGolden(
        display, "scenarios/" + GetParam() + "/" + fs::path(file).stem().string());
  }
  for (const auto& [file, text] : run.platform->TextScreens())
    test_support::ExpectMatchesGoldenText(folder / file, text);
}

INSTANTIATE_TEST_SUITE_P(All, Scenario, ::testing::ValuesIn(ScenarioNames()),
                         [](const auto& info) { return info.param; });

}  // namespace

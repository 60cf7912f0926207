// A session recorded while it runs and replayed by the headless runner gives the same session:
// every scenario is played on the simulated platform through the recorder, and its recording
// replayed must give the same tones, happenings and pictures as the scenario itself.
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/recording_platform.h"
#include "platform/sim/log_rows.h"
#include "platform/sim/script_recorder.h"
#include "shell/program.h"
#include "tests/support/scenarios.h"
#include "tools/sim_runner.h"

namespace {
namespace fs = std::filesystem;
using platform::sim::Action;
using platform::sim::Script;

// The script's run as the desktop records it: the recording's whole text.
std::string Record(const Script& script) {
  std::string recorded;
  platform::sim::SimPlatform sim(script);
  platform::sim::ScriptRecorder recorder([&recorded](std::string_view line) {
    recorded += line;
    recorded += '\n';
  });
  desktop::RecordingPlatform recording(sim, recorder, script.settings.audio);
  try {
    shell::RunProgram(recording);
  } catch (const platform::sim::ScriptFinished&) {
  }
  return recorded;
}

// The recording with the scenario's snapshots put in at their times, after what happened then.
Script WithSnapshotsOf(Script replay, const Script& scenario) {
  for (const Action& action : scenario.actions) {
    if (action.kind != Action::Kind::Snap && action.kind != Action::Kind::Text) continue;
    const auto after =
        std::upper_bound(replay.actions.begin(), replay.actions.end(), action.at,
                         [](platform::Cycles at, const Action& other) { return at < other.at; });
    replay.actions.insert(after, action);
    replay.length = std::max(replay.length, action.at);
  }
  return replay;
}

class RecordedScenario : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedScenario, ReplaysAsItRan) {
  const Script scenario = platform::sim::ParseScript(
      test_support::ReadFile(test_support::kScenarios / GetParam() / "script.knobel"));
  const tools::SimRun original = tools::RunScript(scenario);
  const std::string recording = Record(scenario);
  SCOPED_TRACE(recording);
  const tools::SimRun replay =
      tools::RunScript(WithSnapshotsOf(platform::sim::ParseScript(recording), scenario));

  EXPECT_EQ(replay.programEnded, original.programEnded);
  EXPECT_EQ(replay.exitStatus, original.exitStatus);
  const std::string tones = tools::TonesTable(*replay.platform);
  EXPECT_EQ(tones, tools::TonesTable(*original.platform));
  const std::string events = tools::EventsTable(*replay.platform);
  EXPECT_EQ(events, tools::EventsTable(*original.platform));
  // What the recording noted of the session is what the replay logs.
  if (scenario.settings.audio) {
    EXPECT_EQ(platform::sim::NotedTones(recording), tones);
  }
  EXPECT_EQ(platform::sim::NotedEvents(recording), events);

  const auto& pictures = original.platform->Snapshots();
  ASSERT_EQ(replay.platform->Snapshots().size(), pictures.size());
  for (const auto& [file, display] : replay.platform->Snapshots()) {
    const platform::Display& expected = pictures.at(file);
    EXPECT_EQ(display.pixels, expected.pixels) << file;
    EXPECT_EQ(display.palette, expected.palette) << file;
  }
  EXPECT_EQ(replay.platform->TextScreens(), original.platform->TextScreens());
}

INSTANTIATE_TEST_SUITE_P(All, RecordedScenario, ::testing::ValuesIn(test_support::ScenarioNames()),
                         [](const auto& info) { return info.param; });

}  // namespace

// Each programming error of the services ends the program with error 5 and the place of the
// call, after the tones queued before it have sounded in full.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/sim/sim_platform.h"
#include "services/drawing.h"
#include "services/screen_state.h"
#include "services/sound.h"
#include "services/system.h"
#include "services/time.h"
#include "shell/fresh_run.h"

namespace {
using namespace services;
using platform::kCyclesPerTick;

struct ErrorCase {
  const char* name;
  void (*call)();
  int line;  // of the call, which the report must name
};

// Each call stands on the line its entry names.
const ErrorCase kCases[] = {
    {"ALetterThatIsNoDrawingCommand", [] { RunDrawing("q"); }, __LINE__},
    {"ATextRowBelowTheGrid", [] { LocateText(31, 1); }, __LINE__},
    {"AToneBelow37Hz", [] { PlayTone(36, 1); }, __LINE__},
    {"ANegativePause", [] { Pause(-0.5); }, __LINE__},
    {"APauseLongerThanADay", [] { Pause(86400.5); }, __LINE__},
    {"AScreenModeOfNeitherKind", [] { SetScreenMode(13); }, __LINE__},
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.name;
}

class ServiceError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ServiceError, ReportsErrorFiveAndThePlaceOnceTheQueuedToneHasSounded) {
  platform::sim::SimPlatform sim(platform::sim::ParseScript(""));
  const shell::FreshRun run(sim);
  SetScreenMode(kGraphicsMode);
  PlayTone(1000, 10);

  try {
    GetParam().call();
    FAIL() << "the call returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, 1);
  }

  ASSERT_EQ(sim.Tones().size(), 1u);
  const platform::sim::ToneRow& tone = sim.Tones()[0];
  EXPECT_EQ(tone.length, 10 * kCyclesPerTick);
  const std::int64_t toneEndTick = (tone.start + tone.length) / kCyclesPerTick;

  const auto& events = sim.Events();
  ASSERT_GE(events.size(), 2u);
  const platform::sim::EventRow& report = events[events.size() - 2];
  EXPECT_EQ(report.event,
            "error 5 tests/reliability/service_errors_test.cpp:" + std::to_string(GetParam().line));
  EXPECT_GE(report.tick, toneEndTick);
  EXPECT_EQ(events.back().event, "end");
  EXPECT_GE(events.back().tick, toneEndTick);
  EXPECT_EQ(Screen().mode, kTextMode);
}

INSTANTIATE_TEST_SUITE_P(Services, ServiceError, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

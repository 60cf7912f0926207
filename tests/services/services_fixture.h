// A fresh run of the program on the simulated platform, for the services' unit tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/sim/sim_platform.h"
#include "services/input_state.h"
#include "services/system.h"
#include "shell/fresh_run.h"

namespace test_support {

class ServicesTest : public ::testing::Test {
 protected:
  // The script's actions arrive while the services wait; the clock starts at 12:00:00.
  void Start(std::string_view script = "") {
    run.reset();
    sim = std::make_unique<platform::sim::SimPlatform>(platform::sim::ParseScript(script));
    run.emplace(*sim);
    startCycles = sim->Now();
  }
  void SetUp() override { Start(); }

  void Press(std::uint8_t character, std::uint8_t scanCode) {
    services::InputReceiver().KeyPressed(character, scanCode);
  }
  // Whole ticks since the run started.
  std::int64_t Tick() const {
    return (sim->Now() - sim->StartTickCycles()) / platform::kCyclesPerTick;
  }

  // Cycles since the run started.
  platform::Cycles Elapsed() const { return sim->Now() - startCycles; }

  std::unique_ptr<platform::sim::SimPlatform> sim;
  std::optional<shell::FreshRun> run;  // left before the platform goes
  platform::Cycles startCycles = 0;
};

}  // namespace test_support

// Endings unwind to the program's loop: ten thousand reveals in one run leave no memory behind.
#include <gtest/gtest.h>

#include <vector>

#include "mouse/mouse.h"
#include "services/input.h"
#include "shell/program.h"
#include "tests/support/live_allocations.h"
#include "tests/support/null_platform.h"

namespace {

// Whenever the menu waits for a key this platform presses F10, and after the last reveal
// Escape; it records nothing, so every allocation left is the game's.
class RevealingPlatform final : public test_support::NullPlatform {
 public:
  explicit RevealingPlatform(int reveals) : reveals_(reveals) {
    samples.reserve(std::size_t(reveals) + 1);
  }
  void Connect(platform::InputSink& sink) override { sink_ = &sink; }
  void WaitForEvent(platform::Cycles deadline) override {
    if (deadline != platform::kNoDeadline) return NullPlatform::WaitForEvent(deadline);
    samples.push_back(test_support::LiveAllocations());
    const bool more = int(samples.size()) <= reveals_;
    sink_->KeyPressed(more ? 0 : 27, more ? 68 : 1);
  }

  std::vector<long> samples;  // live allocations each time the menu waited

 private:
  int reveals_;
  platform::InputSink* sink_ = nullptr;
};

TEST(Reveals, TenThousandInOneRunKeepTheHeapFlat) {
  constexpr int kReveals = 10000;
  RevealingPlatform platform(kReveals);
  EXPECT_EQ(shell::RunProgram(platform), 0);
  ASSERT_EQ(platform.samples.size(), std::size_t(kReveals) + 1);
  EXPECT_EQ(platform.samples[100], platform.samples.back());
  EXPECT_EQ(services::KeyTrapState(), services::TrapState::Armed);
}

}  // namespace

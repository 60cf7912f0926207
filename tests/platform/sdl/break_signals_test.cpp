// A break request wakes every kind of wait: the wake-up callback, the sleeps and the descriptor
// that a wait on the window's events watches too.
#include "platform/sdl/break_signals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace platform::sdl {
namespace {

bool Readable(int descriptor, int timeoutMs) {
  pollfd source{descriptor, POLLIN, 0};
  return poll(&source, 1, timeoutMs) == 1 && (source.revents & POLLIN) != 0;
}

TEST(BreakSignals, ARequestWakesTheDescriptorUntilItIsTaken) {
  std::atomic<int> wakes = 0;
  BreakSignals breaks([&] { ++wakes; });
  EXPECT_FALSE(Readable(breaks.Descriptor(), 0));
  EXPECT_FALSE(breaks.Take());

  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    const int before = wakes;
    ASSERT_EQ(kill(getpid(), signal), 0);
    // The bound only ends a failing run; a request is seen within microseconds.
    ASSERT_TRUE(Readable(breaks.Descriptor(), 10'000));
    breaks.Sleep();  // returns at once: the request is pending
    EXPECT_TRUE(breaks.Pending());
    EXPECT_TRUE(breaks.Take());
    EXPECT_FALSE(breaks.Pending());
    EXPECT_FALSE(Readable(breaks.Descriptor(), 0));
    EXPECT_FALSE(breaks.Take());
    while (wakes == before) std::this_thread::yield();
  }
}

}  // namespace
}  // namespace platform::sdl

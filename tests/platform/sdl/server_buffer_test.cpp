// The sound server's buffer: when a stream ran it dry, and how long it is at each opening around
// a dry run.
#include "platform/sdl/server_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
using platform::Cycles;
using platform::kCyclesPerSecond;
using platform::sdl::ServerBuffer;

constexpr Cycles Seconds(double s) {
  return Cycles(s * double(kCyclesPerSecond));
}

// A tenth of a second after the stream's first block: 4,800 samples have played if it never ran
// dry; the 20 ms buffer is 960 samples, the margin a block of 240.
TEST(ServerBuffer, AStreamThatFallsBehindTheTimeRanDry) {
  constexpr Cycles kTenth = kCyclesPerSecond / 10;
  const struct {
    Cycles elapsed;
    std::int64_t written;
    int milliseconds;
    bool dry;
  } cases[] = {
      {kTenth, 4800 + 960, 20, false},  // a full buffer ahead
      {kTenth, 4800 + 240, 20, false},  // a block ahead
      {kTenth, 4800 + 239, 20, true},
      {kTenth, 4800, 20, true},
      {kTenth, 4000, 20, true},  // 800 samples of silence
      // Still filling its buffer and settling, however far behind: not judged yet.
      {Seconds(1), 960 + 2399, 20, false},
      {Seconds(1), 960 + 2400, 20, true},
      {kTenth, 4800 + 960, 60, false},  // the long buffer, not yet settled
      {Seconds(0.2), 9600 + 2880, 60, false},
      {Seconds(0.2), 9600 + 100, 60, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ServerBuffer::RanDry(c.elapsed, c.written, c.milliseconds, 240), c.dry)
        << c.elapsed << " cycles, " << c.written << " samples, " << c.milliseconds << " ms";
  }
}

// Openings and dry runs in the clock's order; each opening's buffer.
TEST(ServerBuffer, LongFromTheNextOpeningUntilAQuietMinute) {
  const struct {
    Cycles at;
    bool ranDry;   // else: an opening
    int expected;  // the opening's buffer
  } steps[] = {
      {0, false, 20},
      {Seconds(10), true, 0},
      {Seconds(10.5), false, 60},
      {Seconds(69.9), false, 60},
      {Seconds(70), false, 20},  // a minute since the dry run
      {Seconds(80), true, 0},
      {Seconds(100), true, 0},  // again while long: the minute starts afresh
      {Seconds(150), false, 60},
      {Seconds(159.9), false, 60},
      {Seconds(160), false, 20},
  };
  ServerBuffer buffer;
  for (const auto& step : steps) {
    if (step.ranDry) {
      buffer.RanDryAt(step.at);
    } else {
      EXPECT_EQ(buffer.ForOpening(step.at), step.expected) << step.at << " cycles";
    }
  }
}

}  // namespace

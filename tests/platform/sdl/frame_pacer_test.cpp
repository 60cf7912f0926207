// Frame pacing: changed pictures at once, but never more often than the display refreshes; a
// key's answer at once when the game waits with it, and nothing half-drawn before it.
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

// A sixtieth of a second, 16,666,666.67 ns, rounded up.
constexpr Nanoseconds kPeriod = 16'666'667;
constexpr Nanoseconds kStart = 5 * kNanosecondsPerSecond;

TEST(FramePacer, ShowsTheFirstPictureAtOnceAndAnUnchangedOneNever) {
  FramePacer pacer(kPeriod);
  EXPECT_TRUE(pacer.ShouldPresent(1, kStart));
  // Due holds no value while the picture asked about is the one last shown, so there is no time to
  // wake up for.
  EXPECT_FALSE(pacer.Due(1));
  EXPECT_FALSE(pacer.ShouldPresent(1, kStart + 10 * kPeriod));
}

TEST(FramePacer, HoldsBackAChangeWithinOneRefreshAndNamesWhenItIsDue) {
  FramePacer pacer(kPeriod);
  ASSERT_TRUE(pacer.ShouldPresent(1, kStart));
  EXPECT_FALSE(pacer.ShouldPresent(2, kStart + 1000));
  // Refused pictures do not restart the wait. Picture 2 was refused at 1000 ns, yet picture 3 is
  // still due one period after picture 1, the last one shown.
  EXPECT_FALSE(pacer.ShouldPresent(3, kStart + kPeriod - 1));
  EXPECT_EQ(pacer.Due(3), kStart + kPeriod);
  EXPECT_TRUE(pacer.ShouldPresent(3, kStart + kPeriod));
  EXPECT_FALSE(pacer.Due(3));
  // A later change counts its refresh from the frame before it.
  EXPECT_FALSE(pacer.ShouldPresent(4, kStart + kPeriod + 1));
  EXPECT_EQ(pacer.Due(4), kStart + 2 * kPeriod);
}

TEST(FramePacer, ALongQuietSpellLetsTheNextChangeThroughAtOnce) {
  FramePacer pacer(kPeriod);
  ASSERT_TRUE(pacer.ShouldPresent(1, kStart));
  // The elapsed time need not be a multiple of the period; any time from one full period on is
  // enough.
  EXPECT_TRUE(pacer.ShouldPresent(2, kStart + 7 * kPeriod + 3));
}

TEST(FramePacer, AnInvalidatedWindowGetsThePictureAgain) {
  FramePacer pacer(kPeriod);
  ASSERT_TRUE(pacer.ShouldPresent(1, kStart));
  pacer.Invalidate();
  // Invalidate makes the same picture number due again but keeps the time of the last frame, so
  // even a redraw waits out the refresh.
  EXPECT_EQ(pacer.Due(1), kStart + kPeriod);
  EXPECT_FALSE(pacer.ShouldPresent(1, kStart + 1));
  EXPECT_TRUE(pacer.ShouldPresent(1, kStart + kPeriod));
  EXPECT_FALSE(pacer.Due(1));
}

TEST(FramePacer, AKeysAnswerComesAtOnceWhenTheGameWaitsWithIt) {
  FramePacer pacer(kPeriod);
  ASSERT_TRUE(pacer.ShouldPresent(1, kStart));
  // The key comes just after a frame: its answer does not wait for the next refresh.
  pacer.InputArrived(kStart + 1000);
  EXPECT_FALSE(pacer.ShouldPresent(2, kStart + 2000));  // drawn halfway, at a check point
  EXPECT_EQ(pacer.Due(2), kStart + 1000 + kPeriod);
  EXPECT_TRUE(pacer.ShouldPresentComplete(3, kStart + 3000));
  EXPECT_FALSE(pacer.Due(3));
  // Once answered, the refresh paces again, the game's waits included.
  EXPECT_FALSE(pacer.ShouldPresentComplete(4, kStart + 4000));
  EXPECT_EQ(pacer.Due(4), kStart + 3000 + kPeriod);
}

TEST(FramePacer, AKeyHoldsBackCheckPointsForOneRefreshAtMost) {
  FramePacer pacer(kPeriod);
  ASSERT_TRUE(pacer.ShouldPresent(1, kStart));
  const Nanoseconds key = kStart + 5 * kPeriod;
  pacer.InputArrived(key);
  // Long after the last frame, a check point would show the change at once; the key's answer
  // is still being drawn.
  EXPECT_FALSE(pacer.ShouldPresent(2, key + 10));
  EXPECT_FALSE(pacer.ShouldPresent(2, key + kPeriod - 1));
  EXPECT_TRUE(pacer.ShouldPresent(2, key + kPeriod));
  // A wait after the hold paces as ever.
  EXPECT_FALSE(pacer.ShouldPresentComplete(3, key + kPeriod + 1));
  EXPECT_TRUE(pacer.ShouldPresentComplete(3, key + 2 * kPeriod));
}

TEST(FramePacer, AWaitWithoutAKeyIsPacedLikeACheckPoint) {
  FramePacer pacer(kPeriod);
  ASSERT_TRUE(pacer.ShouldPresentComplete(1, kStart));
  EXPECT_FALSE(pacer.ShouldPresentComplete(2, kStart + 1));
  EXPECT_FALSE(pacer.ShouldPresentComplete(1, kStart + kPeriod));  // unchanged: nothing
  EXPECT_TRUE(pacer.ShouldPresentComplete(2, kStart + kPeriod));
  // A key whose answer leaves the picture as it is presents nothing.
  pacer.InputArrived(kStart + 2 * kPeriod);
  EXPECT_FALSE(pacer.ShouldPresentComplete(2, kStart + 2 * kPeriod + 1));
}

}  // namespace
}  // namespace platform::sdl

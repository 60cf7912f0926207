// The mouse as the program sees it: quick clicks are not lost, held buttons stay down.
#include "platform/shared/mouse_tracker.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The pressed point in picture pixels, handed in beside the window position: 94, 846 in a window
// of scale 2 is 47, 423.
constexpr PicturePoint kPeg{47, 423};

TEST(MouseTracker, AQuickClickShowsDownUntilTheProgramLookedAndTheNextBatchBegan) {
  MouseTracker mouse;
  mouse.NextBatch();
  mouse.Pressed(94, 846, kPeg);
  mouse.Released(94, 846);
  // The program looks more than once within one poll.
  EXPECT_TRUE(mouse.Look().leftDown);
  EXPECT_TRUE(mouse.Look().leftDown);
  // The click was looked at, so the new batch may end it. The place of the press stays readable
  // after that.
  mouse.NextBatch();
  const auto after = mouse.Look();
  EXPECT_FALSE(after.leftDown);
  EXPECT_EQ(after.press, kPeg);
}

TEST(MouseTracker, AnUnseenClickOutlastsBatches) {
  MouseTracker mouse;
  mouse.Pressed(94, 846, kPeg);
  mouse.Released(94, 846);
  // No Look comes between the batches, so neither may drop the click.
  mouse.NextBatch();
  mouse.NextBatch();
  EXPECT_TRUE(mouse.Look().leftDown);
}

TEST(MouseTracker, AHeldButtonStaysDownUntilReleased) {
  MouseTracker mouse;
  mouse.Pressed(10, 20, kPeg);
  for (int batch = 0; batch < 3; ++batch) {
    mouse.NextBatch();
    // Moving must not end the press, even though every batch so far has been looked at.
    mouse.Moved(11 + batch, 20);
    EXPECT_TRUE(mouse.Look().leftDown);
  }
  // The release also carries a position, which becomes the current one without a Moved call.
  mouse.Released(30, 40);
  mouse.NextBatch();
  const auto view = mouse.Look();
  EXPECT_FALSE(view.leftDown);
  EXPECT_EQ(view.windowX, 30);
  EXPECT_EQ(view.windowY, 40);
}

TEST(MouseTracker, APressAfterALookIsShownAgain) {
  MouseTracker mouse;
  mouse.Pressed(1, 1, {0, 0});
  mouse.Released(1, 1);
  ASSERT_TRUE(mouse.Look().leftDown);
  mouse.NextBatch();
  // The second press has another point, so a view left over from the first click would show.
  mouse.Pressed(2, 2, kPeg);
  mouse.Released(2, 2);
  const auto view = mouse.Look();
  EXPECT_TRUE(view.leftDown);
  EXPECT_EQ(view.press, kPeg);
}

}  // namespace
}  // namespace platform

// The mouse as the program sees it, made from the window's motion and button events.
#include "platform/shared/mouse_tracker.h"

namespace platform {

void MouseTracker::NextBatch() {
  if (latch_ == Latch::Seen) latch_ = Latch::None;
}

void MouseTracker::Moved(int windowX, int windowY) {
  x_ = windowX;
  y_ = windowY;
}

void MouseTracker::Pressed(int windowX, int windowY, PicturePoint at) {
  Moved(windowX, windowY);
  down_ = true;
  press_ = at;
  latch_ = Latch::Unseen;
}

void MouseTracker::Released(int windowX, int windowY) {
  Moved(windowX, windowY);
  down_ = false;
}

MouseTracker::View MouseTracker::Look() {
  const View view{x_, y_, down_ || latch_ != Latch::None, press_};
  if (latch_ == Latch::Unseen) latch_ = Latch::Seen;
  return view;
}

}  // namespace platform

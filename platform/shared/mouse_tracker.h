// The mouse as the program sees it, made from the window's motion and button events.
#pragma once

#include "platform/shared/viewport.h"

namespace platform {

// A quick click (a tap on a touchpad) comes and goes within one batch of events, and the
// program learns of a press only by looking at a button that is down. So the button shows down
// from its press until the program has looked and the next batch has begun.
class MouseTracker {
 public:
  struct View {
    int windowX, windowY;  // where the pointer is
    bool leftDown;
    PicturePoint press;  // where the left button last went down
  };

  // A new batch of events begins.
  void NextBatch();
  void Moved(int windowX, int windowY);
  void Pressed(int windowX, int windowY, PicturePoint at);
  void Released(int windowX, int windowY);
  View Look();

 private:
  enum class Latch { None, Unseen, Seen };

  int x_ = 0, y_ = 0;
  bool down_ = false;
  PicturePoint press_{0, 0};
  Latch latch_ = Latch::None;
};

}  // namespace platform

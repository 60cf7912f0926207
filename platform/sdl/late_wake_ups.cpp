// A wake-up that reaches a window already gone is dropped instead of ending the program.
#include "platform/sdl/late_wake_ups.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform::sdl {

namespace {

XErrorHandler previous = nullptr;

int IgnoreSendEventToGoneWindow(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
  return previous(display, error);
}

}  // namespace

void IgnoreLateWakeUps() {
  [[maybe_unused]] static const bool installed = [] {
    previous = XSetErrorHandler(IgnoreSendEventToGoneWindow);
    return true;
  }();
}

}  // namespace platform::sdl

// A wake-up that reaches the X server after its window is gone ends nothing; other errors do.
#include "platform/sdl/late_wake_ups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/e2e/e2e_support.h"
#include "tests/support/needed_tools.h"

// Last: Xlib's macros (None, Bool) would clash with the names above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace e2e {
namespace {

// SDL's window is destroyed and the server has done so; then a second connection, as SDL's own
// for wake-ups, sends an event to it. The error comes back when that connection closes.
void SendToAGoneWindow(void (*request)(Display*, Window)) {
  platform::sdl::IgnoreLateWakeUps();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::_Exit(2);
  SDL_Window* window = SDL_CreateWindow("late", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info)) std::_Exit(2);
  const Window gone = info.info.x11.window;
  Display* second = XOpenDisplay(nullptr);
  SDL_DestroyWindow(window);
  XSync(info.info.x11.display, False);
  request(second, gone);
  XCloseDisplay(second);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  std::_Exit(0);
}

void WakeUp(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.format = 8;
  XSendEvent(display, window, False, NoEventMask, &event);
}

void Map(Display* display, Window window) {
  XMapWindow(display, window);
}

class LateWakeUp : public testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::NeedTools({"Xvfb"})) return;
    x_.emplace(640, 480);
    setenv("DISPLAY", x_->DisplayName().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  std::optional<XServer> x_;
};

TEST_F(LateWakeUp, AnEventSentToAGoneWindowIsDroppedQuietly) {
  EXPECT_EXIT(SendToAGoneWindow(WakeUp), testing::ExitedWithCode(0), "^$");
}

TEST_F(LateWakeUp, AnyOtherErrorStillEndsTheProgram) {
  EXPECT_EXIT(SendToAGoneWindow(Map), testing::ExitedWithCode(1), "BadWindow");
}

}  // namespace
}  // namespace e2e

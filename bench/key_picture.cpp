// The time from a key to its picture on the screen, for any program's window under Xvfb.
// The key goes in through XTest, as a keyboard's would; the window's drawing is followed through
// XDamage, and each damage report is checked against the framebuffer file for a changed
// picture. A sample starts once the window has stayed still for a while, at a phase that moves
// by 7 ms from sample to sample across the 55 ms of a clock tick; the keys are pressed in turn.
// A key written KEY:SECONDS is followed by a longer stillness, for an answer that goes on in
// steps (the scoring of a row).
// Usage: knobel-key-picture WINDOW FRAMEBUFFER SAMPLES KEY[:SECONDS]...
// Prints, in ms: first change median and worst, answer complete (the last change before 50 ms
// of stillness) median and worst.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

#include "bench/xvfb_framebuffer.h"

// Last: Xlib's macros (None, Status, …) would spoil the project's headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
// The answer to a key is complete when the picture has not changed for this long: less than one
// tick, the shortest step of the game's own.
constexpr Clock::duration kAnswered = 50ms;
// A sample starts when the picture has not changed for this long.
constexpr Clock::duration kStill = 300ms;
constexpr auto kLimit = 3s;

double MillisecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class Watcher {
 public:
  Watcher(Display* x, Window window, const Framebuffer& fb, int damageEvent)
      : x_(x), fb_(fb), damageEvent_(damageEvent) {
    XWindowAttributes attributes;
    Window child;
    if (!XGetWindowAttributes(x, window, &attributes) ||
        !XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &area_.x, &area_.y, &child))
      throw std::runtime_error("no such window");
    area_.width = std::min(attributes.width, DisplayWidth(x, DefaultScreen(x)) - area_.x);
    area_.height = std::min(attributes.height, DisplayHeight(x, DefaultScreen(x)) - area_.y);
    damage_ = XDamageCreate(x, window, XDamageReportNonEmpty);
    XSync(x, False);
  }

  // Waits up to `timeout` for the window to be drawn to; when the report of it came. The
  // time is taken before the picture is compared, which takes longer for a larger window.
  std::optional<Clock::time_point> AwaitDrawing(Clock::duration timeout) {
    if (Drain()) return Clock::now();
    pollfd connection{ConnectionNumber(x_), POLLIN, 0};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count();
    if (poll(&connection, 1, int(std::max<long long>(ms, 1))) > 0 && Drain()) return Clock::now();
    return std::nullopt;
  }

  // Waits until nothing has been drawn for `still`; the time of the last drawing that changed
  // the picture from `before`, if any.
  std::optional<Clock::time_point> AwaitStillness(std::vector<std::uint32_t>& before,
                                                  Clock::duration still) {
    std::optional<Clock::time_point> last;
    const Clock::time_point limit = Clock::now() + kLimit + still;
    while (const std::optional<Clock::time_point> at = AwaitDrawing(still)) {
      if (fb_.Differs(area_, before)) {
        last = at;
        before = fb_.Copy(area_);
      }
      if (*at > limit) throw std::runtime_error("the window never stays still");
    }
    return last;
  }

  const Area& Where() const { return area_; }
  const Framebuffer& Screen() const { return fb_; }

 private:
  // Takes every waiting event; whether one reported drawing. The damage is acknowledged, so
  // that the next drawing reports again.
  bool Drain() {
    bool drawn = false;
    while (XPending(x_) > 0) {
      XEvent event;
      XNextEvent(x_, &event);
      if (event.type == damageEvent_ + XDamageNotify) drawn = true;
    }
    if (drawn) {
      XDamageSubtract(x_, damage_, 0, 0);
      XFlush(x_);
    }
    return drawn;
  }

  Display* x_;
  const Framebuffer& fb_;
  int damageEvent_;
  Area area_{};
  Damage damage_ = 0;
};

struct Key {
  KeyCode code;
  Clock::duration stillAfter;
};

struct Sample {
  double first, complete;
};

Sample Measure(Display* x, Watcher& watcher, KeyCode key) {
  std::vector<std::uint32_t> before = watcher.Screen().Copy(watcher.Where());
  const std::vector<std::uint32_t> start = before;
  const Clock::time_point pressed = Clock::now();
  XTestFakeKeyEvent(x, key, True, 0);
  XFlush(x);
  std::optional<Clock::time_point> first;
  const Clock::time_point limit = pressed + kLimit;
  while (!first) {
    if (Clock::now() > limit) throw std::runtime_error("the key changed nothing on the screen");
    const std::optional<Clock::time_point> drawn = watcher.AwaitDrawing(1ms);
    if (drawn && watcher.Screen().Differs(watcher.Where(), before)) first = drawn;
  }
  XTestFakeKeyEvent(x, key, False, 0);
  XFlush(x);
  before = watcher.Screen().Copy(watcher.Where());
  const Clock::time_point complete = watcher.AwaitStillness(before, kAnswered).value_or(*first);
  return {MillisecondsBetween(pressed, *first), MillisecondsBetween(pressed, complete)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s WINDOW FRAMEBUFFER SAMPLES KEY[:SECONDS]...\n", argv[0]);
    return 2;
  }
  const Window window = Window(std::strtoul(argv[1], nullptr, 0));
  const int samples = std::atoi(argv[3]);
  Display* x = XOpenDisplay(nullptr);
  int event, error, major, minor;
  if (x == nullptr || !XTestQueryExtension(x, &event, &error, &major, &minor) ||
      !XDamageQueryExtension(x, &event, &error)) {
    std::fprintf(stderr, "no display with XTest and XDamage\n");
    return 1;
  }
  std::vector<Key> keys;
  for (int i = 4; i < argc; ++i) {
    const std::string word = argv[i];
    const std::size_t colon = word.find(':');
    const KeySym sym = XStringToKeysym(word.substr(0, colon).c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(x, sym);
    const double seconds = colon == std::string::npos ? 0 : std::atof(word.c_str() + colon + 1);
    if (code == 0 || seconds < 0) {
      std::fprintf(stderr, "no key %s\n", argv[i]);
      return 2;
    }
    const auto stillAfter =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    keys.push_back({code, std::max(kStill, stillAfter)});
  }
  try {
    const Framebuffer fb(argv[2]);
    XSetInputFocus(x, window, RevertToParent, CurrentTime);
    Watcher watcher(x, window, fb, event);
    std::vector<double> first, complete;
    Clock::duration still = kStill;
    for (int i = 0; i < samples; ++i) {
      std::vector<std::uint32_t> before = fb.Copy(watcher.Where());
      watcher.AwaitStillness(before, still);
      std::this_thread::sleep_for(std::chrono::milliseconds(i * 7 % 55));
      const Key& key = keys[std::size_t(i) % keys.size()];
      const Sample s = Measure(x, watcher, key.code);
      still = key.stillAfter;
      std::fprintf(stderr, "sample %d: first change %.2f ms, complete %.2f ms\n", i + 1, s.first,
                   s.complete);
      first.push_back(s.first);
      complete.push_back(s.complete);
    }
    std::printf("%f %f %f %f\n", Median(first), std::ranges::max(first), Median(complete),
                std::ranges::max(complete));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

// The real program in a window of a private X server, with the means to drive and watch it.
#include "tests/e2e/game_session.h"

#include <stdexcept>
#include <thread>

namespace e2e {

// Builds a private X server, sound capture and folders around the real program, then drives it
// through xdotool and judges it by its framebuffer. Construction returns only once the program's
// window is found and focused, so keys can be sent straight away; any step that fails throws.
// Sending input says nothing of its effect, so callers pair it with Await, which polls screenshots
// until a check returns an empty string.
GameSession::GameSession(const Options& options)
    : x_(options.screenWidth, options.screenHeight),
      screenWidth_(options.screenWidth),
      screenHeight_(options.screenHeight) {
  EnvironmentChanges environment = ProgramEnvironment();
  // merge keeps entries that are already there, so on a shared name ProgramEnvironment's value
  // wins over the capture's.
  environment.merge(audio_.Environment());
  environment["DISPLAY"] = x_.DisplayName();
  // No value means removed: a Wayland session or video driver set for whoever runs the tests must
  // not draw the program away from the private X server.
  environment["WAYLAND_DISPLAY"] = std::nullopt;
  environment["SDL_VIDEODRIVER"] = std::nullopt;
  environment["XDG_CONFIG_HOME"] = (files_.Path() / "config").string();
  environment["XDG_STATE_HOME"] = (files_.Path() / "state").string();
  // Applied last, so a test can replace anything above, such as SDL_AUDIODRIVER with "disk".
  for (const auto& [name, value] : options.environment) environment[name] = value;
  std::vector<std::string> command = options.launcher;
  // Behind a launcher of sh -c and a script, the path arrives as the script's $0.
  command.push_back(ProgramUnderTest());
  command.insert(command.end(), options.arguments.begin(), options.arguments.end());
  Streams streams = OutputFiles{files_.Path() / "stdout", files_.Path() / "stderr"};
  if (options.terminal) {
    terminal_.emplace();
    streams = ControllingTerminal{terminal_->Device()};
  }
  if (options.windowManager) {
    windowManager_.emplace(std::vector<std::string>{"openbox"},
                           EnvironmentChanges{{"DISPLAY", x_.DisplayName()}},
                           OutputFiles{files_.Path() / "wm.out", files_.Path() / "wm.err"});
    // It announces itself on the root window once it manages the screen.
    const Clock::time_point end = Clock::now() + 10s;
    // A failed xprop counts as not ready yet, like an answer without a window id.
    while (RunOn(x_.DisplayName(), "xprop -root _NET_SUPPORTING_WM_CHECK")
               .value_or("")
               .find("window id") == std::string::npos) {
      if (Clock::now() >= end) throw std::runtime_error("the window manager did not start");
      std::this_thread::sleep_for(20ms);
    }
  }
  // Started after the window manager, so that its window is managed from the start.
  program_.emplace(command, environment, streams);
  const auto found = FindWindow(x_.DisplayName(), "BUNTER KNOBEL", 10s);
  if (!found) throw std::runtime_error("no window titled BUNTER KNOBEL");
  window_ = *found;
  // As a window manager would; without one, keys go to whatever window is under the pointer.
  if (!RunOn(x_.DisplayName(), "xdotool windowfocus --sync " + window_))
    throw std::runtime_error("cannot focus the window");
}

WindowGeometry GameSession::Geometry() const {
  const auto geometry = GeometryOf(x_.DisplayName(), window_);
  if (!geometry) throw std::runtime_error("the window has no geometry");
  return *geometry;
}

Placement GameSession::OpeningPlacement() const {
  const WindowGeometry geometry = Geometry();
  return {geometry.x, geometry.y, 2};
}

std::optional<XwdImage> GameSession::Screen() const {
  return XwdImage::Read(x_.Framebuffer());
}

std::string GameSession::Await(const std::function<std::string(const XwdImage&)>& problem,
                               Clock::duration limit) const {
  std::string last = "no screenshot";
  // The check runs before the deadline is tested, so it runs at least once if a screenshot can be
  // read. An unreadable one leaves the previous problem standing.
  for (const Clock::time_point end = Clock::now() + limit;; std::this_thread::sleep_for(20ms)) {
    if (const auto screen = Screen()) last = problem(*screen);
    if (last.empty() || Clock::now() >= end) return last;
  }
}

std::string GameSession::AwaitPicture(const Placement& at, const std::string& golden,
                                      Clock::duration limit) const {
  return Await([&](const XwdImage& s) { return PictureProblem(s, at, Golden(golden.c_str())); },
               limit);
}

bool GameSession::Keys(const std::string& keys) const {
  // The shell splits the string, so "1 2 4 5 3" is five key presses in order.
  return RunOn(x_.DisplayName(), "xdotool key " + keys).has_value();
}

bool GameSession::ClickAt(const Placement& at, int x, int y) const {
  const auto [left, top] = at.ScreenOf(x, y);
  return RunOn(x_.DisplayName(),
               "xdotool mousemove " + std::to_string(left) + " " + std::to_string(top) + " click 1")
             .has_value() &&
         PointerAway();
}

bool GameSession::PointerAway() const {
  // The bottom right corner of the screen, below the window.
  return RunOn(x_.DisplayName(), "xdotool mousemove " + std::to_string(screenWidth_ - 1) + " " +
                                     std::to_string(screenHeight_ - 1))
      .has_value();
}

std::string GameSession::Output() {
  if (terminal_) return terminal_->Output();
  // All of standard output comes before all errors, whatever order they were written in.
  return Contents(files_.Path() / "stdout") + Contents(files_.Path() / "stderr");
}

}  // namespace e2e

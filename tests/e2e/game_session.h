// The real program in a window of a private X server, with the means to drive and watch it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/audio_capture.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/pseudo_terminal.h"
#include "tests/e2e/screen_check.h"
#include "tests/support/needed_tools.h"

namespace e2e {

// The program under test is the one KNOBEL_PROGRAM names. It plays into an AudioCapture unless
// the environment given names a sound driver of its own.
class GameSession {
 public:
  struct Options {
    EnvironmentChanges environment = {};
    // Commands that run the program: the program's path is appended.
    std::vector<std::string> launcher = {};
    // Standard input, output and errors on a terminal instead of /dev/null and files.
    bool terminal = false;
    // The program's command line after its name.
    std::vector<std::string> arguments = {};
    int screenWidth = 1280, screenHeight = 1024;
    // A window manager on the server, which fullscreen needs.
    bool windowManager = false;
  };

  // Starts Xvfb and the program, and waits for the program's window. The program's settings
  // and history live in folders of the session's own unless the environment given names others.
  explicit GameSession(const Options& options);
  GameSession() : GameSession(Options{{}, {}, false}) {}

  const std::string& DisplayName() const { return x_.DisplayName(); }
  const std::string& Window() const { return window_; }
  WindowGeometry Geometry() const;
  // Where the picture is in the window as it opened: at its corner, at scale 2, for 1280×960 is
  // the largest multiple of 640×480 on the usual 1280×1024 screen.
  Placement OpeningPlacement() const;
  std::optional<XwdImage> Screen() const;
  // Looks at the screen until `problem` finds nothing wrong with it, up to `limit`; what was last
  // wrong, or empty.
  std::string Await(const std::function<std::string(const XwdImage&)>& problem,
                    Clock::duration limit = 5s) const;
  // Await until the picture at `at` is the golden image `golden` ("menu/menu.png").
  std::string AwaitPicture(const Placement& at, const std::string& golden,
                           Clock::duration limit = 5s) const;

  // X key events, as xdotool names the keys: "F2", "alt+f", "KP_3".
  bool Keys(const std::string& keys) const;
  // A quick click of the left button at a picture pixel of `at`; the pointer then leaves the
  // window, so that it hides nothing on later screenshots.
  bool ClickAt(const Placement& at, int x, int y) const;
  bool PointerAway() const;

  ChildProcess& Program() { return *program_; }
  AudioCapture& Audio() { return audio_; }
  // What the program wrote to its standard output and errors, or to its terminal.
  std::string Output();
  PseudoTerminal& Terminal() { return *terminal_; }

 private:
  XServer x_;
  int screenWidth_, screenHeight_;
  TemporaryDirectory files_;
  AudioCapture audio_;
  std::optional<PseudoTerminal> terminal_;
  std::optional<ChildProcess> windowManager_;
  std::optional<ChildProcess> program_;
  std::string window_;
};

// Tests of the real program in a window: they need Xvfb, and xdotool to drive it.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override { test_support::NeedTools({"Xvfb", "xdotool"}); }
};

}  // namespace e2e

// The real program where no display can be shown: the one line on the terminal, then the end.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/pseudo_terminal.h"

namespace e2e {
namespace {

EnvironmentChanges NoDisplay(const TemporaryDirectory& files) {
  EnvironmentChanges environment = ProgramEnvironment();
  environment.merge(
      EnvironmentChanges{{"DISPLAY", std::nullopt},
                         {"WAYLAND_DISPLAY", std::nullopt},
                         {"SDL_VIDEODRIVER", std::nullopt},
                         {"SDL_AUDIODRIVER", "disk"},
                         {"SDL_DISKAUDIOFILE", (files.Path() / "audio.raw").string()}});
  return environment;
}

TEST(NoDisplay, PrintsTheMessageAloneOnStandardOutputAndEndsAfterThreeSeconds) {
  TemporaryDirectory files;
  const Clock::time_point start = Clock::now();
  ChildProcess game({ProgramUnderTest()}, NoDisplay(files),
                    OutputFiles{files.Path() / "stdout", files.Path() / "stderr"});
  const auto status = game.WaitFor(10s);
  const auto took = Clock::now() - start;
  EXPECT_EQ(status, 0);
  // The pause of 3 s is timed exactly in virtual time (the no_vga scenario); here only a program
  // that does not wait at all, or does not end (the wait's limit above), is caught.
  EXPECT_GE(took, 2500ms);
  EXPECT_EQ(Contents(files.Path() / "stdout"), "Nur für VGA-Grafik-Karte\n");
  EXPECT_EQ(Contents(files.Path() / "stderr"), "");
}

TEST(NoDisplay, OnATerminalPrintsTheMessageAloneAndLeavesTheTerminalAsItWas) {
  TemporaryDirectory files;
  PseudoTerminal terminal;
  const termios before = terminal.Settings();
  ChildProcess game({ProgramUnderTest()}, NoDisplay(files), ControllingTerminal{terminal.Device()});
  EXPECT_EQ(game.WaitFor(10s), 0);
  // The terminal turns the line break into a carriage return and a line feed.
  EXPECT_EQ(terminal.Output(), "Nur für VGA-Grafik-Karte\r\n");
  EXPECT_TRUE(SameSettings(terminal.Settings(), before));
}

}  // namespace
}  // namespace e2e

// The real program where no display can be shown: the one line on the terminal, then the end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

TEST(NoDisplay, PrintsTheMessageAloneOnTheTerminalAndEndsAfterThreeSeconds) {
  const char* program = std::getenv("KNOBEL_PROGRAM");
  ASSERT_NE(program, nullptr) << "KNOBEL_PROGRAM names the program under test";
  TemporaryDirectory files;
  const Clock::time_point start = Clock::now();
  ChildProcess game({program},
                    {{"DISPLAY", std::nullopt},
                     {"WAYLAND_DISPLAY", std::nullopt},
                     {"SDL_VIDEODRIVER", std::nullopt},
                     {"SDL_AUDIODRIVER", "disk"},
                     {"SDL_DISKAUDIOFILE", (files.Path() / "audio.raw").string()}},
                    files.Path() / "stdout", files.Path() / "stderr");
  const auto status = game.WaitFor(10s);
  const auto took = Clock::now() - start;
  EXPECT_EQ(status, 0);
  // A pause of 3 s; the bounds only catch a program that does not wait or does not end.
  EXPECT_GE(took, 2500ms);
  EXPECT_LE(took, 6s);
  EXPECT_EQ(Contents(files.Path() / "stdout"), "Nur für VGA-Grafik-Karte\n");
  EXPECT_EQ(Contents(files.Path() / "stderr"), "");
}

}  // namespace
}  // namespace e2e

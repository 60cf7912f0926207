// The text screen on the terminal: each new row once, as UTF-8, and nothing for blanks.
#include "platform/sdl/terminal_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace platform::sdl {
namespace {

// Each test writes code page 437 bytes into one shared 80-column-style cell grid and hands the
// whole grid to the same TerminalText, which compares it with what it saw on the call before. The
// order of calls is therefore part of each case: a second call on an unchanged grid must give an
// empty string.
class TerminalTextTest : public testing::Test {
 protected:
  // Overwrites only the cells the text covers, so a shorter text would leave the old row's tail
  // standing.
  void Print(int row, int column, std::string_view cp437) {
    for (std::size_t i = 0; i < cp437.size(); ++i)
      screen[std::size_t(row * kTextColumns + column) + i] = std::uint8_t(cp437[i]);
  }

  TerminalText terminal;
  TerminalText::TextScreen screen{};
};

TEST_F(TerminalTextTest, WritesTheMessageOnceAsUtf8) {
  Print(0, 0, "Nur f\x81r VGA-Grafik-Karte");
  EXPECT_EQ(terminal.NewLines(screen), "Nur für VGA-Grafik-Karte\n");
  EXPECT_EQ(terminal.NewLines(screen), "");
}

TEST_F(TerminalTextTest, WritesNothingForABlankScreenOrForClearingIt) {
  EXPECT_EQ(terminal.NewLines(screen), "");
  screen.fill(' ');
  EXPECT_EQ(terminal.NewLines(screen), "");
  Print(3, 0, "x");
  ASSERT_EQ(terminal.NewLines(screen), "x\n");
  screen.fill(0);
  EXPECT_EQ(terminal.NewLines(screen), "");
}

TEST_F(TerminalTextTest, KeepsLeadingAndInnerBlanksAndDropsTrailingOnes) {
  screen.fill(' ');
  Print(1, 2, "a  b");
  // The length is given because a plain literal would end at its first zero byte and print
  // nothing.
  Print(1, 30, std::string_view("\0\0", 2));
  EXPECT_EQ(terminal.NewLines(screen), "  a  b\n");
}

TEST_F(TerminalTextTest, WritesOnlyTheRowsThatChangedInTheirOrder) {
  Print(0, 0, "eins");
  Print(2, 0, "zwei");
  ASSERT_EQ(terminal.NewLines(screen), "eins\nzwei\n");
  Print(2, 0, "drei");
  Print(4, 0, "vier");
  EXPECT_EQ(terminal.NewLines(screen), "drei\nvier\n");
}

TEST_F(TerminalTextTest, WritesARowAgainAfterItWasCleared) {
  Print(0, 0, "Nur f\x81r VGA-Grafik-Karte");
  ASSERT_NE(terminal.NewLines(screen), "");
  screen.fill(0);
  // This call lets the terminal see the row blank; without it the same text would count as
  // unchanged.
  ASSERT_EQ(terminal.NewLines(screen), "");
  Print(0, 0, "Nur f\x81r VGA-Grafik-Karte");
  EXPECT_EQ(terminal.NewLines(screen), "Nur für VGA-Grafik-Karte\n");
}

}  // namespace
}  // namespace platform::sdl

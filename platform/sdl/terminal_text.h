// The text screen shown on the terminal the program was started from, one line per new row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform::sdl {

// Rows are written as UTF-8 lines without their trailing blanks, each once for as long as it
// stands unchanged on the text screen; blank rows and clearing write nothing, so the terminal
// keeps everything else as it was.
class TerminalText {
 public:
  using TextScreen = std::array<std::uint8_t, kTextColumns * kTextScreenRows>;

  // What is new on `screen` since the last call, ready to write.
  std::string NewLines(const TextScreen& screen);

 private:
  std::array<std::string, kTextScreenRows> written_;
};

}  // namespace platform::sdl

// The text screen shown on the terminal the program was started from, one line per new row.
#include "platform/sdl/terminal_text.h"

#include "platform/code_page_437.h"

namespace platform::sdl {

std::string TerminalText::NewLines(const TextScreen& screen) {
  std::string out;
  for (int row = 0; row < kTextScreenRows; ++row) {
    std::string line = TextRowUtf8(screen, row);
    if (line == written_[std::size_t(row)]) continue;
    if (!line.empty()) out += line + '\n';
    written_[std::size_t(row)] = std::move(line);
  }
  return out;
}

}  // namespace platform::sdl

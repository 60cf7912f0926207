// The text screen shown on the terminal the program was started from, one line per new row.
#include "platform/sdl/terminal_text.h"

#include "platform/code_page_437.h"

namespace platform::sdl {

std::string TerminalText::NewLines(const TextScreen& screen) {
  std::string out;
  for (int row = 0; row < kTextScreenRows; ++row) {
    std::string_view cells(reinterpret_cast<const char*>(screen.data()) + row * kTextColumns,
                           kTextColumns);
    // Byte 0 shows as a blank, like the blank itself.
    const auto last = cells.find_last_not_of(std::string_view(" \0", 2));
    std::string text(cells.substr(0, last == std::string_view::npos ? 0 : last + 1));
    if (text == written_[std::size_t(row)]) continue;
    if (!text.empty()) out += Cp437ToUtf8(text) + '\n';
    written_[std::size_t(row)] = std::move(text);
  }
  return out;
}

}  // namespace platform::sdl

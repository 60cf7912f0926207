// Numbers as decimal digits, written onto the end of a text and read.
#include "analysis/number_text.h"

#include <charconv>
#include <system_error>

namespace analysis {

void AppendNumber(std::string& text, std::int64_t value, std::size_t width) {
  if (value < 0) text += '-';
  // The digits from the last, in the magnitude's own type: the lowest value has no positive.
  std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
  char digits[20];
  std::size_t count = 0;
  do {
    digits[count++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  if (count < width) text.append(width - count, '0');
  while (count > 0) text += digits[--count];
}

std::optional<int> ReadNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

}  // namespace analysis

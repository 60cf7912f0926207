// Numbers as decimal digits, written onto the end of a text and read.
#include "analysis/number_text.h"

#include <charconv>
#include <iterator>
#include <system_error>

namespace analysis {

void AppendNumber(std::string& text, std::int64_t value, std::size_t width) {
  if (value < 0) text += '-';
  // The magnitude in its own type: the lowest value has no positive.
  const std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
  char digits[20];
  const auto count = std::size_t(
      std::to_chars(std::begin(digits), std::end(digits), magnitude).ptr - std::begin(digits));
  if (count < width) text.append(width - count, '0');
  text.append(digits, count);
}

std::optional<int> ReadNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

}  // namespace analysis

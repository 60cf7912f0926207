// Numbers as decimal digits, written onto the end of a text.
#include "analysis/number_text.h"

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

}  // namespace analysis

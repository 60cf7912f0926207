// Numbers as decimal digits: written onto the end of a text, so that the history's lines and sums,
// the share text and the page's JSON need no text of their own for each number, and read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace analysis {

// `value` in decimal digits, after a minus if it is negative, with zeros before the digits to
// `width` of them at least.
void AppendNumber(std::string& text, std::int64_t value, std::size_t width = 0);

// The number that the whole of `text` writes in decimal digits, after a minus for a negative
// one; nothing for any other text or a number beyond an int.
std::optional<int> ReadNumber(std::string_view text);

}  // namespace analysis

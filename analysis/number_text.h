// Numbers as decimal digits, written onto the end of a text: the history's lines and sums, dates
// and the page's JSON all write theirs here, without a text of their own for each number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace analysis {

// `value` in decimal digits, after a minus if it is negative, with zeros before the digits to
// `width` of them at least.
void AppendNumber(std::string& text, std::int64_t value, std::size_t width = 0);

}  // namespace analysis

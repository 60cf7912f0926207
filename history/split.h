// A text cut part by part, without iostreams, which would bring a locale's whole machinery into
// the browser's program.
#pragma once

#include <string_view>

namespace history {

// The part of `rest` before the first separator, cut off it together with the separator; all of
// `rest` when it has none.
std::string_view CutPart(std::string_view& rest, char separator);

}  // namespace history

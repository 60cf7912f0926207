// A text cut at each separator, without iostreams, which would bring a locale's whole machinery
// into the browser's program.
#pragma once

#include <string_view>
#include <vector>

namespace history {

// The parts between separators; n separators give n + 1 parts, empty ones included.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

// The part of `rest` before the first separator, cut off it together with the separator; all of
// `rest` when it has none.
std::string_view CutPart(std::string_view& rest, char separator);

}  // namespace history

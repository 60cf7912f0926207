// The table of texts that make-text-table writes from the translation files at build time.
#pragma once

#include <span>
#include <string_view>

namespace services {

struct TextKey {
  std::string_view context, german;
};

// Languages by number, 0 the source's German. keys are sorted by context, then German; the
// texts of key k are at k × languages + language, UTF-8 in utf8 and code page 437 in cp437 (a
// text outside the game's grid, which only a terminal shows, has an empty cp437).
struct TextTable {
  std::span<const std::string_view> languages;
  std::span<const TextKey> keys;
  std::span<const std::string_view> utf8;
  std::span<const std::string_view> cp437;
};

extern const TextTable kTextTable;

}  // namespace services

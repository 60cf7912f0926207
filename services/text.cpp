// The program's texts: written in German in the source, shown in the chosen language.
#include "services/text.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "services/text_table.h"

namespace services {

namespace {
// Two language numbers: chosen changes at once and picks the UTF-8 texts, while shown follows only
// when TakeChosenLanguage copies it and picks the code page 437 texts.
int chosen = 0;
int shown = 0;

std::optional<std::size_t> KeyOf(Text text) {
  const auto& keys = kTextTable.keys;
  const auto less = [](const TextKey& a, const TextKey& b) {
    return std::tie(a.context, a.german) < std::tie(b.context, b.german);
  };
  const TextKey wanted{text.context, text.german};
  const auto found = std::lower_bound(keys.begin(), keys.end(), wanted, less);
  // lower_bound stops at the first key not less than the wanted one, so a text that is absent can
  // still land on a neighbour; the second comparison rejects that.
  if (found == keys.end() || less(wanted, *found)) return std::nullopt;
  return std::size_t(found - keys.begin());
}

std::size_t At(std::size_t key, int language) {
  // With 3 languages, key 2 in language 1 is at 2 × 3 + 1 = 7.
  return key * kTextTable.languages.size() + std::size_t(language);
}
}  // namespace

Text::operator std::string_view() const {
  const auto key = KeyOf(*this);
  return key ? kTextTable.utf8[At(*key, chosen)] : german;
}

std::span<const std::string_view> LanguageCodes() {
  return kTextTable.languages;
}

std::optional<int> LanguageOf(std::string_view code) {
  const auto& codes = kTextTable.languages;
  const auto found = std::find(codes.begin(), codes.end(), code);
  if (found == codes.end()) return std::nullopt;
  return int(found - codes.begin());
}

void ChooseLanguage(int language) {
  // Must be an index into LanguageCodes, since At would otherwise reach another key's texts.
  chosen = language;
}

int ChosenLanguage() {
  return chosen;
}

bool TakeChosenLanguage() {
  const bool changed = shown != chosen;
  shown = chosen;
  return changed;
}

std::optional<std::string_view> ScreenText(Text text) {
  const auto key = KeyOf(text);
  if (!key) return std::nullopt;
  return kTextTable.cp437[At(*key, shown)];
}

}  // namespace services

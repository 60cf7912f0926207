// The program's texts: written in German in the source, shown in the chosen language.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace services {

// A text as the source writes it: German in UTF-8, and the context that tells two places of the
// same German apart. Tr and TrIn mark it for scripts/update-pot, which extracts every marked text
// into po/bunter-knobel.pot with the "place:" comment just before it.
struct Text {
  std::string_view context;
  std::string_view german;

  // The chosen language's UTF-8; the German as written for a text the template lacks.
  operator std::string_view() const;
};

consteval Text Tr(std::string_view german) {
  return {{}, german};
}
consteval Text TrIn(std::string_view context, std::string_view german) {
  return {context, german};
}

// The languages by code ("de", "en", …): German, the source, first, then one for each translation
// file in the order of their names.
std::span<const std::string_view> LanguageCodes();
std::optional<int> LanguageOf(std::string_view code);

// The program's language: what the windows' texts show at once. The game's screens take it on
// where they are drawn afresh (TakeChosenLanguage), so a round keeps the language it started in.
void ChooseLanguage(int language);
int ChosenLanguage();
// Whether the game's screens now take on another language than they showed.
bool TakeChosenLanguage();

// In the language the game's screens show: the code page 437 bytes of `text`, or nothing when the
// template lacks it.
std::optional<std::string_view> ScreenText(Text text);

}  // namespace services

// What a player shares of a finished round, from its rows' counts alone.
#include "analysis/share_text.h"

#include <string_view>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "analysis/number_text.h"
#include "analysis/texts.h"
#include "round/geometry.h"

namespace analysis {

namespace {

// Builds the shared text as a head line, its parts joined by this separator, followed by a line of
// marks per row. The marks come from each row's score, so neither the code nor a guess is written.
constexpr std::string_view kSeparator = " · ";

void AppendScore(std::string& text, const FinishedRound& round) {
  switch (round.ending) {
    case Ending::Won:
      AppendNumber(text, std::int64_t(round.rows.size()));
      break;
    case Ending::Lost:
      text += std::string_view(kTexts.lostScore);
      break;
    case Ending::Revealed:
      text += EndingText(Ending::Revealed);
      // Returns before the slash and the row limit, which only a won or lost round gets.
      return;
  }
  text += '/';
  AppendNumber(text, rounds::kRows);
}

}  // namespace

std::string ShareText(const FinishedRound& round) {
  std::string text(kTexts.shareTitle);
  text += kSeparator;
  text += LevelText(round.level);
  text += kSeparator;
  AppendScore(text, round);
  text += kSeparator;
  // The date takes the number's place, so a daily round never shows both.
  if (round.daily) {
    text += std::string_view(kTexts.dailyCode);
    text += ' ';
    text += DateText(*round.daily);
  } else {
    text += std::string_view(kTexts.codeNumber);
    text += ' ';
    AppendNumber(text, NumberOf(round));
  }
  text += '\n';
  for (const ScoredRow& row : round.rows) {
    // Hits come first whatever their place in the guess: with five fields, colour 4 and position 2
    // give ●●○○·.
    for (int i = 0; i < rounds::kFields; ++i)
      text += i < row.score.position ? kHitMark
              : i < row.score.colour ? kColourOnlyMark
                                     : kMissMark;
    text += '\n';
  }
  return text;
}

}  // namespace analysis

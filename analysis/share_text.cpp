// What a player shares of a finished round, from its rows' counts alone.
#include "analysis/share_text.h"

#include <string_view>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "analysis/texts.h"
#include "round/geometry.h"

namespace analysis {

namespace {

constexpr std::string_view kSeparator = " · ";

std::string Score(const FinishedRound& round) {
  const std::string ofRows = "/" + std::to_string(rounds::kRows);
  switch (round.ending) {
    case Ending::Won:
      return std::to_string(round.rows.size()) + ofRows;
    case Ending::Lost:
      return std::string(kTexts.lostScore) + ofRows;
    case Ending::Revealed:
      break;
  }
  return std::string(EndingText(Ending::Revealed));
}

}  // namespace

std::string ShareText(const FinishedRound& round) {
  std::string text = std::string(kTexts.shareTitle);
  const std::string source =
      round.daily ? std::string(kTexts.dailyCode) + " " + DateText(*round.daily)
                  : std::string(kTexts.codeNumber) + " " + std::to_string(NumberOf(round));
  for (const std::string& part : {std::string(LevelText(round.level)), Score(round), source})
    text.append(kSeparator).append(part);
  text += '\n';
  for (const ScoredRow& row : round.rows) {
    for (int i = 0; i < rounds::kFields; ++i)
      text += i < row.score.position ? kHitMark
              : i < row.score.colour ? kColourOnlyMark
                                     : kMissMark;
    text += '\n';
  }
  return text;
}

}  // namespace analysis

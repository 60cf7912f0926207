// One finished round as a line of the history: written at the round's end, read for the
// statistics.
#include "history/line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "analysis/number_text.h"
#include "history/split.h"

namespace history {

using namespace analysis;

namespace {
constexpr std::array<std::string_view, 2> kLevelWords = {"leicht", "schwer"};
constexpr std::array<std::string_view, 3> kEndingWords = {"gewonnen", "verloren", "aufgedeckt"};
// The shape of WHEN: digits where the 9s are, the other characters as they stand.
constexpr std::string_view kWhenShape = "9999-99-99T99:99:99+9999";

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& words,
                                   std::string_view word) {
  const auto found = std::find(words.begin(), words.end(), word);
  if (found == words.end()) return {};
  return std::size_t(found - words.begin());
}

bool IsWhen(std::string_view when) {
  if (when.size() != kWhenShape.size()) return false;
  for (std::size_t i = 0; i < when.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(when[i])) != 0;
    if (kWhenShape[i] == '9' ? !digit : !(when[i] == kWhenShape[i] || (i == 19 && when[i] == '-')))
      return false;
  }
  return true;
}

// Five digits from `lowest` to `highest`.
std::optional<Code> ReadCode(std::string_view text, char lowest, char highest) {
  if (text.size() != 5) return {};
  Code code;
  for (std::size_t i = 0; i < 5; ++i) {
    if (text[i] < lowest || text[i] > highest) return {};
    code[i] = text[i] - '0';
  }
  return code;
}

std::optional<int> ReadCount(std::string_view text, int highest) {
  if (text.size() != 1 && text.size() != 2) return {};
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return {};
    value = value * 10 + (c - '0');
  }
  if (value > highest || (text.size() == 2 && text[0] == '0')) return {};
  return value;
}

// Every row scored against the code, and the ending the rows lead to.
bool Consistent(const FinishedRound& round) {
  const std::vector<Code>& orders = CodeSpace(Level::Easy);
  if (round.level == Level::Easy && !std::binary_search(orders.begin(), orders.end(), round.code))
    return false;
  const std::size_t rows = round.rows.size();
  for (std::size_t i = 0; i < rows; ++i) {
    const ScoredRow& row = round.rows[i];
    if (rounds::ScoreGuess(round.code, row.guess) != row.score) return false;
    // A win ends the round: only the last row may have five exact hits.
    if (row.score.position == 5 && i + 1 != rows) return false;
  }
  const bool won = rows > 0 && round.rows.back().score.position == 5;
  switch (round.ending) {
    case Ending::Won:
      return won;
    case Ending::Lost:
      return !won && rows == std::size_t(rounds::kRows);
    case Ending::Revealed:
      return !won && rows < std::size_t(rounds::kRows);
  }
  return false;
}
}  // namespace

std::string HistoryLine(const FinishedRound& round) {
  std::string line = round.when;
  line += '\t';
  line += kLevelWords[std::size_t(round.level)];
  line += '\t';
  line += kEndingWords[std::size_t(round.ending)];
  if (round.daily) {
    line += '\t';
    line += DateText(*round.daily);
  } else if (round.number) {
    line += '\t';
    AppendNumber(line, *round.number);
  }
  line += '\t';
  AppendNumber(line, std::int64_t(round.rows.size()));
  line += '\t';
  line += CodeText(round.code);
  line += '\t';
  for (const ScoredRow& row : round.rows) {
    if (&row != &round.rows.front()) line += ' ';
    line += CodeText(row.guess);
    line += ':';
    AppendNumber(line, row.score.colour);
    line += ':';
    AppendNumber(line, row.score.position);
  }
  return line;
}

std::optional<FinishedRound> ReadHistoryLine(std::string_view line) {
  // Six fields, or seven with the code's origin after ENDING; each cut off the line in turn.
  const auto tabs = std::count(line.begin(), line.end(), '\t');
  if (tabs != 5 && tabs != 6) return {};
  const std::string_view when = CutPart(line, '\t');
  const auto level = IndexOf(kLevelWords, CutPart(line, '\t'));
  const auto ending = IndexOf(kEndingWords, CutPart(line, '\t'));
  const std::optional<std::string_view> origin =
      tabs == 6 ? std::optional(CutPart(line, '\t')) : std::nullopt;
  const auto rowCount = ReadCount(CutPart(line, '\t'), rounds::kRows);
  const auto code = ReadCode(CutPart(line, '\t'), '1', '5');
  if (!IsWhen(when) || !level || !ending || !rowCount || !code) return {};
  // GUESSES, what is left of the line: as many rows as ROWS says, apart by a space.
  if (*rowCount > 0 ? std::count(line.begin(), line.end(), ' ') != *rowCount - 1 : !line.empty())
    return {};
  FinishedRound round{std::string(when), Level(*level), Ending(*ending), *code,
                      std::vector<ScoredRow>(std::size_t(*rowCount))};
  for (ScoredRow& row : round.rows) {
    std::string_view text = CutPart(line, ' ');
    // A field takes any key; all but the five colours' digits count for nothing.
    const auto guess = ReadCode(CutPart(text, ':'), '0', '9');
    const auto farbe = ReadCount(CutPart(text, ':'), 5);
    const auto pos = ReadCount(text, 5);
    if (!guess || !farbe || !pos) return {};
    row = {*guess, {*farbe, *pos}};
  }
  if (!Consistent(round)) return {};
  if (origin) {
    round.daily = ReadDate(*origin);
    round.number = round.daily ? DailyCodeNumber(*round.daily) : ReadCodeNumber(*origin);
    if (!round.number || CodeOfNumber(round.level, *round.number) != round.code) return {};
  }
  return round;
}

std::optional<std::int64_t> SecondsSinceEpoch(std::string_view when) {
  if (!IsWhen(when)) return {};
  auto number = [when](std::size_t at, std::size_t digits) {
    std::int64_t value = 0;
    for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (when[i] - '0');
    return value;
  };
  const std::int64_t days = DaysSince1970(
      {.year = int(number(0, 4)), .month = int(number(5, 2)), .day = int(number(8, 2))});
  const std::int64_t offset =
      (when[19] == '-' ? -1 : 1) * (number(20, 2) * 3600 + number(22, 2) * 60);
  return days * 86400 + number(11, 2) * 3600 + number(14, 2) * 60 + number(17, 2) - offset;
}

std::string LocalTime(std::time_t at) {
  std::tm local{};
  if (::localtime_r(&at, &local) == nullptr) return "";
  // Written digit by digit: strftime would bring the page a whole formatter for these six fields.
  std::string text;
  AppendNumber(text, local.tm_year + 1900L, 4);
  text += '-';
  AppendNumber(text, local.tm_mon + 1, 2);
  text += '-';
  AppendNumber(text, local.tm_mday, 2);
  text += 'T';
  AppendNumber(text, local.tm_hour, 2);
  text += ':';
  AppendNumber(text, local.tm_min, 2);
  text += ':';
  AppendNumber(text, local.tm_sec, 2);
  text += local.tm_gmtoff < 0 ? '-' : '+';
  const long minutes = std::labs(local.tm_gmtoff) / 60;
  AppendNumber(text, minutes / 60 * 100 + minutes % 60, 4);
  return text;
}

std::string LocalTimeNow() {
  return LocalTime(std::time(nullptr));
}

}  // namespace history

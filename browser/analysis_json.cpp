// The analysis of the last finished round and the statistics, with the texts that show them,
// as JSON for the page's panel.
#include "browser/analysis_json.h"

#include <string_view>
#include <utility>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "analysis/share_text.h"
#include "analysis/texts.h"

namespace browser {

namespace {

using analysis::kTexts;

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr std::string_view kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[static_cast<unsigned char>(c) >> 4];
      out += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      out += c;
    }
  }
  return out + '"';
}

// Members of an object, written in order, each by what its value is: a text (quoted here), a
// number, a truth value, or JSON already written (an object, an array, null), put in as it is.
class Object {
 public:
  Object& Raw(std::string_view name, const std::string& json) {
    text_ += (text_.empty() ? "" : ",") + Quoted(name) + ":" + json;
    return *this;
  }
  Object& Text(std::string_view name, std::string_view text) { return Raw(name, Quoted(text)); }
  Object& Number(std::string_view name, int number) { return Raw(name, std::to_string(number)); }
  Object& Truth(std::string_view name, bool truth) { return Raw(name, truth ? "true" : "false"); }
  std::string Json() const { return "{" + text_ + "}"; }

 private:
  std::string text_;
};

std::string Array(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out + "]";
}

std::string Texts() {
  const std::pair<std::string_view, std::string_view> texts[] = {
      {"title", kTexts.title},
      {"noFinishedRound", kTexts.noFinishedRound},
      {"lastRound", kTexts.lastRound},
      {"code", kTexts.code},
      {"codeNumber", kTexts.codeNumber},
      {"easyColourNote", kTexts.easyColourNote},
      {"row", kTexts.row},
      {"guess", kTexts.guess},
      {"farbe", kTexts.farbe},
      {"pos", kTexts.pos},
      {"possibleBefore", kTexts.possibleBefore},
      {"possibleAfter", kTexts.possibleAfter},
      {"wasPossible", kTexts.wasPossible},
      {"bestGuess", kTexts.bestGuess},
      {"bestWorst", kTexts.bestWorst},
      {"yes", kTexts.yes},
      {"no", kTexts.no},
      {"possibleExplained", kTexts.possibleExplained},
      {"bestExplained", kTexts.bestExplained},
      {"statistics", kTexts.statistics},
      {"level", kTexts.level},
      {"finished", kTexts.finished},
      {"won", kTexts.won},
      {"lost", kTexts.lost},
      {"revealed", kTexts.revealed},
      {"averageWonRows", kTexts.averageWonRows},
      {"fewestWonRows", kTexts.fewestWonRows},
      {"winsInRow", kTexts.winsInRow},
      {"hide", kTexts.hide},
      {"dailyCode", kTexts.dailyCode},
      {"daysInARow", kTexts.daysInARow},
  };
  Object object;
  for (const auto& [name, text] : texts) object.Text(name, text);
  return object.Json();
}

std::string Round(const analysis::FinishedRound& round) {
  std::vector<std::string> rows;
  for (const analysis::RowAnalysis& a : analysis::AnalyseRound(round.level, round.rows)) {
    rows.push_back(Object()
                       .Text("guess", analysis::CodeText(a.row.guess))
                       .Number("farbe", a.row.score.colour)
                       .Number("pos", a.row.score.position)
                       .Number("before", a.possibleBefore)
                       .Number("after", a.possibleAfter)
                       .Truth("wasPossible", a.wasPossible)
                       .Text("best", analysis::CodeText(a.best.guess))
                       .Number("worst", a.best.worst)
                       .Json());
  }
  return Object()
      .Text("level", analysis::LevelText(round.level))
      .Text("ending", analysis::EndingText(round.ending))
      .Text("code", analysis::CodeText(round.code))
      .Truth("easy", round.level == analysis::Level::Easy)
      .Raw("rows", Array(rows))
      .Raw("daily", round.daily ? Quoted(analysis::DateText(*round.daily)) : "null")
      .Number("number", analysis::NumberOf(round))
      .Text("share", analysis::ShareText(round))
      .Json();
}

std::string Level(analysis::Level level, const history::LevelStatistics& s) {
  std::vector<std::string> wins;
  wins.reserve(s.winsInRow.size());
  for (const int count : s.winsInRow) wins.push_back(std::to_string(count));
  const bool won = s.won > 0;
  return Object()
      .Text("level", analysis::LevelText(level))
      .Number("finished", s.finished)
      .Number("won", s.won)
      .Number("lost", s.lost)
      .Number("revealed", s.revealed)
      .Raw("average", won ? Quoted(analysis::DecimalText(s.averageWonRows)) : "null")
      .Raw("fewest", won ? std::to_string(s.fewestWonRows) : "null")
      .Raw("winsInRow", Array(wins))
      .Json();
}

}  // namespace

std::string AnalysisJson(const analysis::FinishedRound* last, const history::Statistics& statistics,
                         std::optional<int> daysInARow) {
  return Object()
      .Raw("texts", Texts())
      .Raw("last", last ? Round(*last) : "null")
      .Raw("statistics", Array({Level(analysis::Level::Easy, statistics.easy),
                                Level(analysis::Level::Hard, statistics.hard)}))
      .Raw("daysInARow", daysInARow ? std::to_string(*daysInARow) : "null")
      .Json();
}

}  // namespace browser

// The analysis of the last finished round and the statistics, with the texts that show them,
// as JSON for the page's panel.
#include "browser/analysis_json.h"

#include <optional>
#include <string_view>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "analysis/number_text.h"
#include "analysis/share_text.h"
#include "analysis/texts.h"

namespace browser {

namespace {

using analysis::kTexts;

// JSON written into one text as it goes: each value after its member's name or as an item of an
// array, the commas between them put in by the writer.
class JsonWriter {
 public:
  // Keeps a reference, so the text must outlive the writer.
  explicit JsonWriter(std::string& out) : out_(out) {}

  // The bracket counts as a value of the enclosing container and may need a comma before it; the
  // first value inside it needs none.
  JsonWriter& Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    first_ = true;
    return *this;
  }
  // One flag is enough for any nesting: once a container closes, the one around it holds at least
  // that value, so the next value there takes a comma. This also holds for an empty array.
  JsonWriter& Close(char bracket) {
    out_ += bracket;
    first_ = false;
    return *this;
  }
  // The member's name; its value follows.
  JsonWriter& Name(std::string_view name) {
    // Writing the name as a text gives it the comma that parts it from the member before, and the
    // same escaping.
    Text(name);
    out_ += ':';
    // Keeps the value from getting a comma after the colon. The value then clears the flag, so
    // that the next name is preceded by one, as in {"a":1,"b":2}.
    first_ = true;
    return *this;
  }
  JsonWriter& Text(std::string_view text) {
    BeforeValue();
    out_ += '"';
    for (const char c : text) {
      if (c == '"' || c == '\\') {
        out_ += '\\';
        // The cast matters: where char is signed, the bytes of UTF-8 letters are negative and
        // would count as control characters. They pass through unchanged.
        out_ += c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        constexpr std::string_view kHex = "0123456789abcdef";
        out_ += "\\u00";
        out_ += kHex[static_cast<unsigned char>(c) >> 4];
        out_ += kHex[static_cast<unsigned char>(c) & 0xf];
      } else {
        out_ += c;
      }
    }
    out_ += '"';
    return *this;
  }
  JsonWriter& Number(int number) {
    BeforeValue();
    analysis::AppendNumber(out_, number);
    return *this;
  }
  JsonWriter& Truth(bool truth) { return Raw(truth ? "true" : "false"); }
  JsonWriter& Null() { return Raw("null"); }
  JsonWriter& NumberOrNull(std::optional<int> number) { return number ? Number(*number) : Null(); }

 private:
  // Nothing is escaped here, so it takes only finished JSON such as true or null.
  JsonWriter& Raw(std::string_view json) {
    BeforeValue();
    out_ += json;
    return *this;
  }
  // Every value has to pass through here exactly once before its first character, or the commas go
  // wrong.
  void BeforeValue() {
    if (!first_) out_ += ',';
    first_ = false;
  }

  std::string& out_;
  bool first_ = true;
};

// The texts of the panel by the names its script knows them by.
struct NamedText {
  std::string_view name;
  const services::Text* text;
};
// WriteTexts sends just the texts listed here, in this order. The names are the member names in
// the JSON, so renaming one changes what the page's script has to ask for.
constexpr NamedText kNamedTexts[] = {
    {"title", &kTexts.title},
    {"noFinishedRound", &kTexts.noFinishedRound},
    {"lastRound", &kTexts.lastRound},
    {"code", &kTexts.code},
    {"codeNumber", &kTexts.codeNumber},
    {"easyColourNote", &kTexts.easyColourNote},
    {"row", &kTexts.row},
    {"guess", &kTexts.guess},
    {"farbe", &kTexts.farbe},
    {"pos", &kTexts.pos},
    {"possibleBefore", &kTexts.possibleBefore},
    {"possibleAfter", &kTexts.possibleAfter},
    {"wasPossible", &kTexts.wasPossible},
    {"bestGuess", &kTexts.bestGuess},
    {"bestWorst", &kTexts.bestWorst},
    {"yes", &kTexts.yes},
    {"no", &kTexts.no},
    {"possibleExplained", &kTexts.possibleExplained},
    {"bestExplained", &kTexts.bestExplained},
    {"statistics", &kTexts.statistics},
    {"level", &kTexts.level},
    {"finished", &kTexts.finished},
    {"won", &kTexts.won},
    {"lost", &kTexts.lost},
    {"revealed", &kTexts.revealed},
    {"averageWonRows", &kTexts.averageWonRows},
    {"fewestWonRows", &kTexts.fewestWonRows},
    {"winsInRow", &kTexts.winsInRow},
    {"hide", &kTexts.hide},
    {"dailyCode", &kTexts.dailyCode},
    {"daysInARow", &kTexts.daysInARow},
};

void WriteTexts(JsonWriter& json) {
  json.Open('{');
  for (const auto& [name, text] : kNamedTexts) json.Name(name).Text(*text);
  json.Close('}');
}

void WriteRound(JsonWriter& json, const analysis::FinishedRound& round) {
  json.Open('{');
  json.Name("level").Text(analysis::LevelText(round.level));
  json.Name("ending").Text(analysis::EndingText(round.ending));
  json.Name("code").Text(analysis::CodeText(round.code));
  json.Name("easy").Truth(round.level == analysis::Level::Easy);
  json.Name("rows").Open('[');
  // The items follow the order in which AnalyseRound yields the rows; each joins the guess and its
  // score to the counts before and after it and to the best guess.
  for (const analysis::RowAnalysis& a : analysis::AnalyseRound(round.level, round.rows)) {
    json.Open('{');
    json.Name("guess").Text(analysis::CodeText(a.row.guess));
    json.Name("farbe").Number(a.row.score.colour);
    json.Name("pos").Number(a.row.score.position);
    json.Name("before").Number(a.possibleBefore);
    json.Name("after").Number(a.possibleAfter);
    json.Name("wasPossible").Truth(a.wasPossible);
    json.Name("best").Text(analysis::CodeText(a.best.guess));
    json.Name("worst").Number(a.best.worst);
    json.Close('}');
  }
  json.Close(']');
  // The name is already written, so both branches must write one value; a round without a daily
  // date gets null rather than lacking the member.
  json.Name("daily");
  if (round.daily) {
    json.Text(analysis::DateText(*round.daily));
  } else {
    json.Null();
  }
  json.Name("number").Number(analysis::NumberOf(round));
  json.Name("share").Text(analysis::ShareText(round));
  json.Close('}');
}

void WriteLevel(JsonWriter& json, analysis::Level level, const history::LevelStatistics& s) {
  json.Open('{');
  json.Name("level").Text(analysis::LevelText(level));
  json.Name("finished").Number(s.finished);
  json.Name("won").Number(s.won);
  json.Name("lost").Number(s.lost);
  json.Name("revealed").Number(s.revealed);
  // Without a win there is neither an average nor a fewest.
  json.Name("average");
  // The same test guards the fewest rows below: with no win both members are null, and the stored
  // figures are not shown.
  if (s.won > 0) {
    json.Text(analysis::DecimalText(s.averageWonRows));
  } else {
    json.Null();
  }
  json.Name("fewest").NumberOrNull(s.won > 0 ? std::optional(s.fewestWonRows) : std::nullopt);
  json.Name("winsInRow").Open('[');
  for (const int count : s.winsInRow) json.Number(count);
  json.Close(']');
  json.Close('}');
}

}  // namespace

// Builds the whole object in one pass. Without a last round "last" is null, while texts and
// statistics are written all the same; daysInARow is likewise null when it has no value.
std::string AnalysisJson(const analysis::FinishedRound* last, const history::Statistics& statistics,
                         std::optional<int> daysInARow) {
  std::string out;
  JsonWriter json(out);
  json.Open('{');
  json.Name("texts");
  WriteTexts(json);
  json.Name("last");
  if (last) {
    WriteRound(json, *last);
  } else {
    json.Null();
  }
  json.Name("statistics").Open('[');
  // The array has the easy level first and the hard one second; each item also carries its level's
  // text.
  WriteLevel(json, analysis::Level::Easy, statistics.easy);
  WriteLevel(json, analysis::Level::Hard, statistics.hard);
  json.Close(']');
  json.Name("daysInARow").NumberOrNull(daysInARow);
  json.Close('}');
  return out;
}

// Reports a merge by three counts; of the added rounds only their number is given, not the rounds
// themselves.
std::string MergeJson(const history::HistoryMerge& merge) {
  std::string out;
  JsonWriter json(out);
  json.Open('{');
  json.Name("added").Number(int(merge.added.size()));
  json.Name("duplicates").Number(merge.duplicates);
  json.Name("refused").Number(merge.refused);
  json.Close('}');
  return out;
}

}  // namespace browser

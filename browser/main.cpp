// BUNTER KNOBEL in a browser page: the game on the page's platform, the page's way in, and the
// history of finished rounds that the page keeps.
#include <emscripten.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "analysis/number_text.h"
#include "analysis/texts.h"
#include "browser/analysis_json.h"
#include "history/line.h"
#include "history/merge.h"
#include "history/page_store.h"
#include "platform/web/web_platform.h"
#include "round/secret_code.h"
#include "services/text.h"
#include "shell/program.h"

// What the page gives the program beside the platform's imports; history_bridge.js implements
// them.
extern "C" {
char* knobel_page_stored(const char* name);  // the text kept under `name`, "" for none; malloc'd
void knobel_page_store(const char* name, const char* text);
char* knobel_page_parameter(const char* name);  // of the page's address; malloc'd, null for none
void knobel_page_notice(const char* text);      // shown on the page
}

namespace {

platform::web::WebPlatform* thePlatform = nullptr;

// The number that the first round's code is made from, by the page's address, and the date whose
// code of the day it is.
std::optional<int> chosenNumber;
std::optional<analysis::Date> chosenDaily;

std::string Stored(const char* name) {
  const std::unique_ptr<char, decltype(&std::free)> text(knobel_page_stored(name), &std::free);
  return text ? text.get() : "";
}

// The page's history as it is now: another tab of the page may have added to it.
history::PageHistory StoredHistory() {
  return history::PageHistory({Stored("history"), Stored("history-sums")});
}

void Store(const history::PageHistory& kept) {
  const history::StoredHistory stored = kept.Stored();
  knobel_page_store("history", stored.lines.c_str());
  knobel_page_store("history-sums", stored.sums.c_str());
}

void KeepInHistory(const rounds::PlayedRound& played) {
  history::PageHistory kept = StoredHistory();
  kept.Add(analysis::FromPlayedRound(played, history::LocalTimeNow(), chosenNumber, chosenDaily));
  Store(kept);
}

std::unique_ptr<char, decltype(&std::free)> Parameter(const char* name) {
  return {knobel_page_parameter(name), &std::free};
}

// The first round's code, or the next one's, made from `number`.
void ChooseNumber(int number, std::optional<analysis::Date> daily) {
  chosenNumber = number;
  chosenDaily = daily;
  rounds::ChooseNextCode(analysis::ChosenCodeOfNumber(number));
}

// The page's ?daily and ?code=N, as the desktop's --daily and --code N: the number of the first
// round's code. A number that is none is told on the page, and the round draws its code as ever.
std::optional<int> NumberOfAddress() {
  if (Parameter("daily")) {
    // The page's program takes the browser's own zone for its local time.
    chosenDaily = analysis::LocalDate(std::time(nullptr));
    if (chosenDaily) return analysis::DailyCodeNumber(*chosenDaily);
  }
  const auto text = Parameter("code");
  if (!text) return {};
  if (const auto number = analysis::ReadCodeNumber(text.get())) return number;
  using analysis::kTexts;
  std::string notice(kTexts.unknownCodeNumber);
  notice += " \"";
  notice += text.get();
  notice += "\". ";
  notice += kTexts.codeNumberRange;
  notice += ' ';
  analysis::AppendNumber(notice, analysis::kFirstCodeNumber);
  notice += ' ';
  notice += kTexts.codeNumberTo;
  notice += ' ';
  analysis::AppendNumber(notice, analysis::kLastCodeNumber);
  notice += '.';
  knobel_page_notice(notice.c_str());
  return {};
}

}  // namespace

extern "C" {

// What the page does with the key: 0 leaves it to the browser, 1 keeps it, 2 toggles fullscreen,
// 3 the sound, 4 the analysis, 5 chooses the next language. `held`: 1 Shift, 2 Ctrl, 4 Alt, 8
// CapsLock, 16 Meta.
EMSCRIPTEN_KEEPALIVE int knobel_key_down(const char* code, const char* key, int held) {
  if (!thePlatform) return 0;
  return int(thePlatform->KeyDown(
      code, key,
      {bool(held & 1), bool(held & 2), bool(held & 4), bool(held & 8), bool(held & 16)}));
}

// `kind`: 0 moved, 1 pressed, 2 released; picture pixels.
EMSCRIPTEN_KEEPALIVE void knobel_pointer(int kind, int x, int y) {
  if (thePlatform) thePlatform->Pointer(platform::web::WebPlatform::PointerKind(kind), x, y);
}

// The page's language, by its number in services::LanguageCodes, as the desktop's Alt+S: the
// analysis and the program's notices take it at once, the game's screens where they are drawn
// afresh, which the menu and the rules page are at once.
EMSCRIPTEN_KEEPALIVE void knobel_choose_language(int language) {
  services::ChooseLanguage(language);
  if (thePlatform) thePlatform->Wake();
}

// While the analysis panel is open, the game's keys are dropped.
EMSCRIPTEN_KEEPALIVE void knobel_hold_keys(bool held) {
  if (thePlatform) thePlatform->HoldKeys(held);
}

// The page's "Code des Tages": the next code made is the code of the day of the browser's local
// date, as ?daily makes the first; the page tells which.
EMSCRIPTEN_KEEPALIVE void knobel_choose_daily() {
  const auto today = analysis::LocalDate(std::time(nullptr));
  if (!today) return;
  ChooseNumber(analysis::DailyCodeNumber(*today), today);
  // Appended piece by piece, which the page's program holds in fewer bytes than a sum.
  std::string notice(analysis::kTexts.dailyCode);
  notice += ' ';
  notice += analysis::DateText(*today);
  notice += ": ";
  notice += analysis::kTexts.dailyNext;
  knobel_page_notice(notice.c_str());
}

// What the analysis panel shows, as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* knobel_analysis_json() {
  static std::string json;
  const history::PageHistory kept = StoredHistory();
  const auto today = analysis::LocalDate(std::time(nullptr));
  json = browser::AnalysisJson(kept.Last(), kept.Totals(),
                               today ? kept.DaysInARow(*today) : std::nullopt);
  return json.c_str();
}

// Merges a history file, as the desktop writes it, into the page's history; what it did as JSON,
// {"added", "duplicates", "refused"}, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* knobel_merge_history(const char* text) {
  static std::string json;
  history::PageHistory kept = StoredHistory();
  const history::HistoryMerge merge = kept.Merge(text);
  if (!merge.added.empty()) Store(kept);
  json = browser::MergeJson(merge);
  return json.c_str();
}

}  // extern "C"

int main() {
  platform::web::WebPlatform platform;
  thePlatform = &platform;
  chosenNumber = NumberOfAddress();
  std::optional<rounds::ChosenCode> chosen;
  if (chosenNumber) chosen = analysis::ChosenCodeOfNumber(*chosenNumber);
  const int status = shell::RunProgram(platform, KeepInHistory, chosen);
  thePlatform = nullptr;
  return status;
}

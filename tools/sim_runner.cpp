// Runs the unchanged game on the simulated platform under a script and writes what it recorded.
#include "tools/sim_runner.h"

#include <string_view>
#include <system_error>

#include "analysis/analysis.h"
#include "platform/files/file_output.h"
#include "platform/files/file_problem.h"
#include "platform/sim/log_rows.h"
#include "platform/sim/png_image.h"
#include "services/text.h"
#include "shell/program.h"

namespace tools {
namespace {
// Turns a problem returned by a file writer into an OutputError, so WriteOutputs stops at the
// first failure; an empty problem passes through.
void Check(platform::files::Problem problem) {
  if (problem) throw OutputError(*problem);
}
}  // namespace

namespace {
// Serves both as lookup and as check: an unknown code throws a ScriptError that carries the script
// line and lists the known codes, each after a space.
int LanguageNamed(const std::string& code, int line) {
  const std::optional<int> language = services::LanguageOf(code);
  if (!language) {
    std::string known;
    for (std::string_view each : services::LanguageCodes()) known += " " + std::string(each);
    throw platform::sim::ScriptError(
        line, "unknown language '" + code + "': this knobel-sim has" + known);
  }
  return *language;
}
}  // namespace

SimRun RunScript(platform::sim::Script script, std::optional<rounds::ChosenCode> chosen) {
  // Every language a script names is known before the game starts.
  services::ChooseLanguage(LanguageNamed(script.settings.language, script.settings.languageLine));
  // The numbers are discarded; the calls are made for their throw, so a bad code late in the
  // script fails before the game starts.
  for (const platform::sim::Action& action : script.actions)
    if (action.kind == platform::sim::Action::Kind::Language)
      LanguageNamed(action.language, action.line);
  // The script is moved away here, so the checks that read it must come first. The callback
  // dereferences LanguageOf without a test because the loop above has rejected unknown codes.
  SimRun run{std::make_unique<platform::sim::SimPlatform>(
      std::move(script),
      [](const std::string& code) { services::ChooseLanguage(*services::LanguageOf(code)); })};
  try {
    run.exitStatus = shell::RunProgram(
        *run.platform,
        [&run](const rounds::PlayedRound& round) { run.finishedRounds.push_back(round); }, chosen);
    // Set before FinishScript, so that a ScriptFinished thrown from there still leaves the program
    // marked as ended. One thrown inside RunProgram skips this line: programEnded stays false,
    // exitStatus stays 0, and the rounds collected so far are kept.
    run.programEnded = true;
    run.platform->FinishScript();
  } catch (const platform::sim::ScriptFinished&) {
  }
  return run;
}

std::string TonesTable(const platform::sim::SimPlatform& platform) {
  std::string table = std::string(platform::sim::kTonesHeader) + "\n";
  for (const auto& tone : platform.Tones())
    table += platform::sim::ToneLine(tone.start, tone.divider, tone.length) + "\n";
  return table;
}

// With no events the table is the header line alone, so the file is still written.
std::string EventsTable(const platform::sim::SimPlatform& platform) {
  std::string table = std::string(platform::sim::kEventsHeader) + "\n";
  for (const auto& row : platform.Events())
    table += platform::sim::EventLine(row.tick, row.event) + "\n";
  return table;
}

std::string AnalysisTable(const std::vector<rounds::PlayedRound>& rounds) {
  std::string table =
      "round\tlevel\trow\tguess\tfarbe\tpos\tpossible_before\tpossible_after\twas_possible\t"
      "best_guess\tbest_worst\n";
  int number = 0;
  for (const rounds::PlayedRound& played : rounds) {
    const analysis::FinishedRound round = analysis::FromPlayedRound(played, "");
    // Any level other than Easy is written as "schwer".
    const char* level = round.level == analysis::Level::Easy ? "leicht" : "schwer";
    ++number;
    // Row numbers restart at 1 in each round, while the round number runs on.
    int row = 0;
    for (const analysis::RowAnalysis& a : analysis::AnalyseRound(round.level, round.rows)) {
      for (const std::string& cell :
           {std::to_string(number), std::string(level), std::to_string(++row),
            analysis::CodeText(a.row.guess), std::to_string(a.row.score.colour),
            std::to_string(a.row.score.position), std::to_string(a.possibleBefore),
            std::to_string(a.possibleAfter), std::string(a.wasPossible ? "1" : "0"),
            analysis::CodeText(a.best.guess), std::to_string(a.best.worst)}) {
        table += cell + '\t';
      }
      // Each cell added a tab, so the row's last tab becomes the line end: "1\tleicht\t...\t4\t"
      // ends as "...\t4\n".
      table.back() = '\n';
    }
  }
  return table;
}

// Files written before a failure stay in place, since nothing here removes them. A directory that
// already exists is no error.
void WriteOutputs(const platform::sim::SimPlatform& platform, const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) throw OutputError(platform::files::FileProblem(dir, error.message()));
  Check(platform::files::WriteWholeFile(dir / "tones.tsv", TonesTable(platform)));
  Check(platform::files::WriteWholeFile(dir / "events.tsv", EventsTable(platform)));
  for (const auto& [file, display] : platform.Snapshots())
    Check(platform::sim::WriteIndexedPng(dir / file, display, platform.ScriptSettings().view));
  for (const auto& [file, text] : platform.TextScreens())
    Check(platform::files::WriteWholeFile(dir / file, text));
}

}  // namespace tools

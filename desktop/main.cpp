// BUNTER KNOBEL on the desktop: the command line, the remembered settings, then the game.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "analysis/history_line.h"
#include "analysis/history_merge.h"
#include "analysis/share_text.h"
#include "analysis/statistics.h"
#include "desktop/analysis_view.h"
#include "desktop/command_line.h"
#include "desktop/history_file.h"
#include "desktop/history_writer.h"
#include "desktop/record_file.h"
#include "desktop/recording_platform.h"
#include "desktop/settings_file.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/shared/guarded_main.h"
#include "services/text.h"
#include "shell/program.h"

namespace {

// Leads to one of several ends: a text and an exit, the statistics, or the game with or without a
// recording. For a game, the recording file is opened first, then the remembered settings and the
// options are merged into the window's starting state. While the game runs, callbacks store window
// changes and finished rounds on disk. They hold references to locals of main, so those have to be
// declared before the platform and outlive it.
void Warn(const std::optional<std::string>& warning) {
  if (warning) std::fprintf(stderr, "%s\n", warning->c_str());
}

// The share text of the round that ended last, wherever an imported history put it in the
// file; nothing before the first finished round.
std::optional<std::string> NewestShareText(const std::vector<analysis::FinishedRound>& finished) {
  const analysis::FinishedRound* last = analysis::NewestRound(finished);
  if (!last) return std::nullopt;
  return analysis::ShareText(*last);
}

// "1 round", "2 rounds".
std::string Counted(std::size_t count, const char* thing) {
  return std::to_string(count) + ' ' + thing + (count == 1 ? "" : "s");
}

// --import-history: the saved history `from` merged into the history; the program's status.
int ImportHistory(const std::optional<std::filesystem::path>& historyPath,
                  const std::string& from) {
  if (!historyPath) {
    std::fputs("bunter-knobel: no place for the history: neither XDG_STATE_HOME nor HOME is set\n",
               stderr);
    return desktop::kCommandLineProblemStatus;
  }
  const auto imported = desktop::ImportHistory(*historyPath, from);
  if (auto* problem = std::get_if<std::string>(&imported)) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return desktop::kCommandLineProblemStatus;
  }
  const auto& merge = *std::get_if<analysis::HistoryMerge>(&imported);
  std::printf(
      "bunter-knobel: %s added to %s from %s (%d already there, %s refused: torn or "
      "garbled)\n",
      Counted(merge.added.size(), "round").c_str(), historyPath->c_str(), from.c_str(),
      merge.duplicates, Counted(std::size_t(merge.refused), "line").c_str());
  return 0;
}

int Run(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const desktop::CommandLine line = desktop::ReadCommandLine(arguments);
  const desktop::Options& options = line.options;
  // Made once the platform is, when the session is recorded.
  std::optional<desktop::RecordingPlatform> recording;
  desktop::RememberedSettings remembered(
      desktop::SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
  // Chosen here and nowhere else: the system's locale never changes the game's language.
  services::ChooseLanguage(options.language.value_or(remembered.Current().language));
  if (line.answer) {
    std::fputs(std::string(std::string_view(*line.answer)).c_str(), stdout);
    return 0;
  }
  if (line.problem) {
    std::fputs(line.problem->c_str(), stderr);
    return desktop::kCommandLineProblemStatus;
  }
  const auto historyPath = desktop::HistoryPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  if (!options.importHistory.empty()) return ImportHistory(historyPath, options.importHistory);
  // The finished rounds: the history's, then this run's.
  desktop::History history;
  if (historyPath) history = desktop::ReadHistory(*historyPath);
  Warn(history.warning);
  std::vector<analysis::FinishedRound>& finished = history.rounds;
  if (options.stats) {
    std::fputs(analysis::StatisticsTable(analysis::CountRounds(finished)).c_str(), stdout);
    // Only for a player who has played a code of the day.
    const auto today = analysis::LocalDate(std::time(nullptr));
    const auto days =
        today ? analysis::DaysInARow(analysis::DailyDates(finished), *today) : std::nullopt;
    if (days) std::fputs(analysis::DaysInARowLine(*days).c_str(), stdout);
    return 0;
  }
  if (options.share) {
    const std::optional<std::string> shared = NewestShareText(finished);
    if (!shared) {
      std::fputs("bunter-knobel: no finished round in the history to share\n", stderr);
      return 1;
    }
    std::fputs(shared->c_str(), stdout);
    return 0;
  }

  // The code's number, for --code or --daily; the date of the code of the day is the day the
  // program starts, whenever the round is played.
  std::optional<int> number = options.code;
  std::optional<analysis::Date> daily;
  if (options.daily) {
    daily = analysis::LocalDate(std::time(nullptr));
    if (!daily) {
      std::fputs("bunter-knobel: the local date is not known, so there is no code of the day\n",
                 stderr);
      return 1;
    }
    number = analysis::DailyCodeNumber(*daily);
  }

  std::optional<desktop::RecordFile> recordFile;
  if (!options.record.empty()) {
    auto opened = desktop::RecordFile::Open(options.record, options.force);
    if (auto* problem = std::get_if<std::string>(&opened)) {
      std::fprintf(stderr, "bunter-knobel: %s\n", problem->c_str());
      return desktop::kCommandLineProblemStatus;
    }
    recordFile.emplace(std::move(std::get<desktop::RecordFile>(opened)));
  }

  // Made before the platform, so that it is drained after it: a history on a disk that hangs
  // keeps no window open, and a second SIGINT or SIGTERM then ends the program as usual.
  std::optional<desktop::HistoryWriter> historyWriter;
  if (historyPath) {
    historyWriter.emplace(
        [&historyPath](const analysis::FinishedRound& round) {
          return desktop::AppendToHistory(*historyPath, round);
        },
        [](const std::string& problem) { Warn(problem); });
  }

  Warn(remembered.Warning());
  // The window as it is: from the command line or the remembered settings, then as the player
  // changes it. Only what the player changes is remembered, never a command-line choice.
  desktop::Settings shown{
      .fullscreen = options.fullscreen.value_or(remembered.Current().fullscreen),
      .view = options.view.value_or(remembered.Current().view),
      .sound = !options.mute && remembered.Current().sound,
      .language = services::ChosenLanguage()};
  const platform::sdl::DesktopStart start{
      .window = {.fullscreen = shown.fullscreen, .scale = options.scale, .view = shown.view},
      .mute = !shown.sound,
      .windowChosen =
          [&remembered, &shown](const platform::sdl::WindowChoices& now) {
            const desktop::Settings changed{.fullscreen = now.fullscreen,
                                            .view = now.view,
                                            .sound = !now.muted,
                                            .language = shown.language};
            desktop::Settings chosen = remembered.Current();
            if (changed.fullscreen != shown.fullscreen) chosen.fullscreen = changed.fullscreen;
            if (changed.view != shown.view) chosen.view = changed.view;
            if (changed.sound != shown.sound) chosen.sound = changed.sound;
            shown = changed;
            Warn(remembered.Choose(chosen));
          },
      .drawAnalysis =
          [&finished](platform::PictureCover& cover) {
            desktop::DrawAnalysisView(cover, analysis::NewestRound(finished),
                                      analysis::CountRounds(finished));
          },
      .shareText = [&finished] { return NewestShareText(finished); },
      .nextLanguage =
          [&remembered, &shown, &recording] {
            shown.language = (shown.language + 1) % int(services::LanguageCodes().size());
            services::ChooseLanguage(shown.language);
            if (recording)
              recording->LanguageChosen(services::LanguageCodes()[std::size_t(shown.language)]);
            desktop::Settings chosen = remembered.Current();
            chosen.language = shown.language;
            Warn(remembered.Choose(chosen));
          },
  };
  platform::sdl::SdlPlatform sdl(start);
  // Each finished round goes into the history at once, so that a crash later loses none, and
  // into the analysis view. The history's writer takes it while the ending plays on.
  const rounds::RoundReport report = [&historyWriter, &finished, &sdl, number,
                                      daily](const rounds::PlayedRound& played) {
    finished.push_back(analysis::FromPlayedRound(played, analysis::LocalTimeNow(), number, daily));
    if (historyWriter) historyWriter->Add(finished.back());
    sdl.RedrawAnalysis();
  };
  std::optional<rounds::ChosenCode> chosen;
  if (number) chosen = analysis::ChosenCodeOfNumber(*number);
  if (!recordFile) return shell::RunProgram(sdl, report, chosen);
  platform::sim::ScriptRecorder recorder(
      [&recordFile](std::string_view line) { recordFile->Line(line); });
  recording.emplace(sdl, recorder, !options.mute);
  const int status = shell::RunProgram(*recording, report);
  return recordFile->Finish() ? status : desktop::kRecordingProblemStatus;
}

}  // namespace

int main(int argc, char** argv) {
  return platform::GuardedMain("bunter-knobel", [&] { return Run(argc, argv); });
}

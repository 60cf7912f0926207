// The desktop program's command line: its options, their checking, and the help and version texts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/colour_view.h"
#include "services/text.h"

namespace desktop {

// What the player asked for on the command line; an option not given leaves its choice to the
// remembered settings.
struct Options {
  std::optional<bool> fullscreen{};
  std::optional<int> scale{};  // at least 1
  std::optional<platform::ColourView> view{};
  std::optional<int> language{};  // by the number of services::LanguageCodes
  bool mute = false;
  std::string record{};         // the file to record the session into; empty: no recording
  bool force = false;           // the recording may replace an existing file
  bool stats = false;           // print the statistics of the history instead of playing
  std::string importHistory{};  // a history file to merge into the history instead of playing
  bool share = false;           // print the share text of the history's last round instead
  std::optional<int> code{};    // the code number that makes the first round's code
  bool daily = false;           // the first round plays the code of the day
  bool operator==(const Options&) const = default;
};

// The outcome of reading the command line: the options to run with, or a text for standard
// output and exit status 0 (--help, --version), or a problem for standard error and status 2.
struct CommandLine {
  Options options;
  std::optional<services::Text> answer;  // in the language the program then chooses
  std::optional<std::string> problem;    // two lines: what is wrong, and where help is
};

inline constexpr int kCommandLineProblemStatus = 2;
// The session was played, but its recording could not be written whole.
inline constexpr int kRecordingProblemStatus = 3;

// `arguments` without the program's name.
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

}  // namespace desktop

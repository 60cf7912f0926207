// The desktop program's command line: its options, their checking, and the help and version texts.
#include "desktop/command_line.h"

#include <charconv>

#include "analysis/code_number.h"
#include "services/text.h"

namespace desktop {
namespace {

constexpr std::string_view kHelp =
    "Usage: bunter-knobel [OPTION]...\n"
    "A colour-code guessing game for one player: find the five hidden colours in eleven\n"
    "guesses. The game's texts are German.\n"
    "\n"
    "  --fullscreen         start in fullscreen\n"
    "  --window             start in a window\n"
    "  --scale N            start the window at N times 640x480 (at most what the desktop fits)\n"
    "  --colour-blind       start in the view for colour-blind players\n"
    "  --normal-colours     start in the normal colours\n"
    "  --language=CODE      show the game's texts in this language: de (German, the\n"
    "                       default) or en (English)\n"
    "  --mute               play no sound (no sound device is opened; Alt+M turns it on)\n"
    "  --record FILE        write the session into FILE as it is played, as a script\n"
    "                       that knobel-sim replays; an existing FILE is kept\n"
    "  --force              with --record: replace FILE if it exists\n"
    "  --stats              print the statistics of the finished rounds per level and exit\n"
    "  --import-history FILE\n"
    "                       merge the finished rounds of FILE, as the browser page's\n"
    "                       \"Sichern\" saves them, into the history and exit; rounds it\n"
    "                       already has and garbled lines are left out and counted\n"
    "  --share              print the last finished round to share: its level, its rows\n"
    "                       as marks and its code number, never the code; then exit\n"
    "  --code N             make the first round's code from code number N (as --share\n"
    "                       prints it), on whichever level is chosen\n"
    "  --daily              make the first round's code the code of the day: the same\n"
    "                       for everyone on this calendar date, a new one each day; the\n"
    "                       history marks the round with the date, and --stats then\n"
    "                       shows the days in a row with such a round\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "\n"
    "Alt+Enter (fullscreen), Alt+F (colour-blind view), Alt+M (sound off or on) and\n"
    "Alt+S (\"Sprache\": the next language) are\n"
    "remembered between runs in $XDG_CONFIG_HOME/bunter-knobel/settings (~/.config when\n"
    "XDG_CONFIG_HOME is not set); options given here win for this run and are not remembered.\n"
    "Each finished round (won, lost, or its code shown by F10) is added to\n"
    "$XDG_STATE_HOME/bunter-knobel/history (~/.local/state when XDG_STATE_HOME is not set).\n"
    "Alt+A shows the analysis of the last finished round and the statistics over the game;\n"
    "Alt+T (\"Teilen\") puts that round on the clipboard as --share prints it.\n"
    "The browser page takes this history file by its \"Laden\" button.\n"
    "\n"
    "Exit status: 0 when the game ends, 1 when it ends after an error report of its own,\n"
    "2 for a wrong command line or a FILE to record into that exists or cannot be made,\n"
    "or a FILE to import that cannot be read or merged,\n"
    "3 when the recording could not be written whole (the game played on).\n"
    "See bunter-knobel(6) for the keys and the rules.\n";

constexpr std::string_view kVersion = "bunter-knobel (BUNTER KNOBEL) " KNOBEL_VERSION "\n";

std::string Problem(const std::string& what) {
  return "bunter-knobel: " + what + "\nTry 'bunter-knobel --help' for more information.\n";
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return {};
  return value;
}

// One option: its name, whether it takes a value, and what it does with the options; the
// value's problem, or nothing.
struct Option {
  std::string_view name;
  bool takesValue;
  std::optional<std::string> (*apply)(Options&, std::string_view value);
};

constexpr Option kOptions[] = {
    {"fullscreen", false,
     [](Options& o, std::string_view) -> std::optional<std::string> {
       o.fullscreen = true;
       return {};
     }},
    {"window", false,
     [](Options& o, std::string_view) -> std::optional<std::string> {
       o.fullscreen = false;
       return {};
     }},
    {"scale", true,
     [](Options& o, std::string_view value) -> std::optional<std::string> {
       const auto scale = WholeNumber(value);
       if (!scale || *scale < 1)
         return "invalid scale '" + std::string(value) + "': a whole number of at least 1";
       o.scale = scale;
       return {};
     }},
    {"colour-blind", false,
     [](Options& o, std::string_view) -> std::optional<std::string> {
       o.view = platform::ColourView::ColourBlind;
       return {};
     }},
    {"normal-colours", false,
     [](Options& o, std::string_view) -> std::optional<std::string> {
       o.view = platform::ColourView::Normal;
       return {};
     }},
    {"language", true,
     [](Options& o, std::string_view value) -> std::optional<std::string> {
       o.language = services::LanguageOf(value);
       if (o.language) return {};
       std::string known;
       for (std::string_view code : services::LanguageCodes())
         known += (known.empty() ? "" : ", ") + std::string(code);
       return "invalid language '" + std::string(value) + "': one of " + known;
     }},
    {"mute", false,
     [](Options& o, std::string_view) -> std::optional<std::string> {
       o.mute = true;
       return {};
     }},
    {"record", true,
     [](Options& o, std::string_view value) -> std::optional<std::string> {
       if (value.empty()) return "option '--record' needs a file name";
       o.record = value;
       return {};
     }},
    {"import-history", true,
     [](Options& o, std::string_view value) -> std::optional<std::string> {
       if (value.empty()) return "option '--import-history' needs a file name";
       o.importHistory = value;
       return {};
     }},
    {"stats", false,
     [](Options& o, std::string_view) -> std::optional<std::string> {
       o.stats = true;
       return {};
     }},
    {"share", false,
     [](Options& o, std::string_view) -> std::optional<std::string> {
       o.share = true;
       return {};
     }},
    {"code", true,
     [](Options& o, std::string_view value) -> std::optional<std::string> {
       o.code = analysis::ReadCodeNumber(value);
       if (!o.code)
         return "invalid code number '" + std::string(value) + "': a number from " +
                std::to_string(analysis::kFirstCodeNumber) + " to " +
                std::to_string(analysis::kLastCodeNumber);
       return {};
     }},
    {"daily", false,
     [](Options& o, std::string_view) -> std::optional<std::string> {
       o.daily = true;
       return {};
     }},
    {"force", false,
     [](Options& o, std::string_view) -> std::optional<std::string> {
       o.force = true;
       return {};
     }},
};

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  auto fail = [&](const std::string& what) {
    line.problem = Problem(what);
    return line;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "--version") {
      line.answer = std::string(argument == "--help" ? kHelp : kVersion);
      return line;
    }
    if (!argument.starts_with("--") || argument == "--")
      return fail("unexpected argument '" + std::string(argument) + "'");
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(2, equals - 2);
    const Option* option = nullptr;
    for (const Option& candidate : kOptions)
      if (candidate.name == name) option = &candidate;
    if (option == nullptr) return fail("unknown option '" + std::string(argument) + "'");
    std::string_view value;
    if (option->takesValue) {
      if (equals != std::string_view::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return fail("option '--" + std::string(name) + "' needs a value");
      }
    } else if (equals != std::string_view::npos) {
      return fail("option '--" + std::string(name) + "' takes no value");
    }
    if (const auto problem = option->apply(line.options, value)) return fail(*problem);
  }
  if (line.options.force && line.options.record.empty())
    return fail("option '--force' goes only with '--record'");
  // A recording replays the code's draw from the clock, so it cannot hold a chosen code.
  if ((line.options.code || line.options.daily) && !line.options.record.empty())
    return fail(std::string("option '--") + (line.options.code ? "code" : "daily") +
                "' does not go with '--record'");
  if (line.options.code && line.options.daily)
    return fail("option '--code' does not go with '--daily'");
  return line;
}

}  // namespace desktop

// The desktop program's command line: its options, their checking, and the help and version texts.
#include "desktop/command_line.h"

#include <charconv>

#include "analysis/code_number.h"
#include "services/text.h"

namespace desktop {
namespace {

// Turns the program's arguments into a CommandLine that holds the chosen options together with
// either an answer text, a problem text or neither. ReadCommandLine walks the arguments once from
// left to right, looks each name up in the table kOptions and lets that entry's function check the
// value and write it into the options. Rules that concern two options at once are tested only
// after the walk, since the options may come in either order. The first thing wrong ends the
// reading. Nothing is printed or started here; the caller gets texts and settings.
constexpr services::Text kHelp = services::Tr(
    // place: terminal (the answer to --help, lines of at most 88 characters)
    "Aufruf: bunter-knobel [OPTION]...\n"
    "Ein Farbenratespiel für einen Spieler: die fünf verborgenen Farben in elf Versuchen\n"
    "finden. Die Texte des Spiels sind deutsch, wenn nicht --language, die Einstellungen\n"
    "oder Alt+S eine andere Sprache wählen.\n"
    "\n"
    "  --fullscreen         im Vollbild beginnen\n"
    "  --window             im Fenster beginnen\n"
    "  --scale N            das Fenster in N-facher Größe von 640x480 öffnen (höchstens so\n"
    "                       groß, wie der Bildschirm es fasst)\n"
    "  --colour-blind       in der Ansicht für Farbenblinde beginnen\n"
    "  --normal-colours     in den gewöhnlichen Farben beginnen\n"
    "  --language=CODE      die Texte des Spiels in dieser Sprache zeigen: de (Deutsch,\n"
    "                       die Vorgabe) oder en (Englisch)\n"
    "  --mute               ohne Ton spielen (kein Tongerät wird geöffnet; Alt+M schaltet\n"
    "                       ihn ein)\n"
    "  --record DATEI       die Sitzung beim Spielen als Skript, das knobel-sim abspielt,\n"
    "                       in DATEI schreiben; eine vorhandene DATEI bleibt erhalten\n"
    "  --force              mit --record: eine vorhandene DATEI ersetzen\n"
    "  --stats              die Statistik der beendeten Runden je Stufe zeigen und enden\n"
    "  --import-history DATEI\n"
    "                       die beendeten Runden aus DATEI, wie der Knopf \"Sichern\" der\n"
    "                       Browser-Seite sie speichert, in den Verlauf übernehmen und\n"
    "                       enden; schon vorhandene Runden und verstümmelte Zeilen werden\n"
    "                       ausgelassen und gezählt\n"
    "  --share              die letzte beendete Runde zum Teilen zeigen: ihre Stufe, ihre\n"
    "                       Reihen als Zeichen und ihre Code-Nummer, nie den Code; dann\n"
    "                       enden\n"
    "  --code N             den Code der ersten Runde aus der Code-Nummer N machen (wie\n"
    "                       --share sie zeigt), auf welcher Stufe auch immer\n"
    "  --daily              der ersten Runde den Code des Tages geben: an diesem Datum für\n"
    "                       alle derselbe, jeden Tag ein neuer; der Verlauf vermerkt die\n"
    "                       Runde mit dem Datum, und --stats zeigt dann die Tage in Folge\n"
    "                       mit einer solchen Runde\n"
    "  --help               diese Hilfe zeigen und enden\n"
    "  --version            die Version zeigen und enden\n"
    "\n"
    "Alt+Enter (Vollbild), Alt+F (Ansicht für Farbenblinde), Alt+M (Ton aus oder an) und\n"
    "Alt+S (Sprache: die nächste) werden von Lauf zu Lauf in\n"
    "$XDG_CONFIG_HOME/bunter-knobel/settings gemerkt (~/.config, wenn XDG_CONFIG_HOME nicht\n"
    "gesetzt ist); hier gegebene Optionen gelten für diesen Lauf und werden nicht gemerkt.\n"
    "Jede beendete Runde (gewonnen, verloren oder ihr Code mit F10 aufgedeckt) kommt in\n"
    "$XDG_STATE_HOME/bunter-knobel/history (~/.local/state, wenn XDG_STATE_HOME nicht\n"
    "gesetzt ist). Alt+A zeigt die Auswertung der letzten beendeten Runde und die Statistik\n"
    "über dem Spiel; Alt+T (\"Teilen\") legt diese Runde so in die Zwischenablage, wie\n"
    "--share sie zeigt. Die Browser-Seite nimmt diese Verlaufsdatei mit ihrem Knopf \"Laden\".\n"
    "\n"
    "Rückgabewert: 0, wenn das Spiel endet, 1, wenn es nach einer eigenen Fehlermeldung\n"
    "endet, 2 bei einer falschen Befehlszeile, einer DATEI zum Aufzeichnen, die es schon\n"
    "gibt oder die sich nicht anlegen lässt, oder einer DATEI zum Übernehmen, die sich nicht\n"
    "lesen oder übernehmen lässt, 3, wenn die Aufzeichnung nicht ganz geschrieben werden\n"
    "konnte (das Spiel lief weiter).\n"
    "Tasten und Regeln beschreibt bunter-knobel(6).\n");

// The same in every language, so no translation's: the Text gives it as written.
constexpr services::Text kVersion{{}, "bunter-knobel (BUNTER KNOBEL) " KNOBEL_VERSION "\n"};

// Wraps a bare message into the full text for the terminal: the program's name before it, the hint
// at --help after it, each on a line of its own. Callers therefore pass the message without a full
// stop or line break.
std::string Problem(const std::string& what) {
  return "bunter-knobel: " + what + "\nTry 'bunter-knobel --help' for more information.\n";
}

// Reads the text as a decimal int, or gives nothing unless all of it is the number. from_chars
// skips no blanks and takes no plus sign, but it does take a minus, so the caller has to check the
// range.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error covers an empty text, one without leading digits and a number too large for int; the
  // end pointer catches a rest. "12" passes, while "12x" stops at the x and is refused.
  if (error != std::errc{} || end != text.data() + text.size()) return {};
  return value;
}

// One option: its name, whether it takes a value, and what it does with the options; the
// value's problem, or nothing.
struct Option {
  // The name stands without its two dashes, as ReadCommandLine cuts it out of the argument.
  std::string_view name;
  // Decides whether the next argument may be consumed as this option's value, and whether "=" is
  // allowed at all.
  bool takesValue;
  // A plain function pointer, so the entries' lambdas can capture nothing and reach the options
  // only through the parameter. A returned text is the bare message, which ReadCommandLine passes
  // on to Problem.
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
       // Writes the same field as --fullscreen, so of the two the later one on the command line
       // wins; the colour views below share a field in the same way.
       o.fullscreen = false;
       return {};
     }},
    {"scale", true,
     [](Options& o, std::string_view value) -> std::optional<std::string> {
       const auto scale = WholeNumber(value);
       // The first test refuses text that is no whole number, such as "2x"; the second refuses 0
       // and negative numbers, which WholeNumber lets through.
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
       // Builds the list for the message from the known codes, with a comma before each but the
       // first: "de" and "en" become "de, en".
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
       // An empty name, as from "--record=", has to be refused here because an empty record field
       // means that nothing is recorded, which the checks after the walk rely on.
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
  // After --help or --version the rest is read only for the language of the answer: what is
  // wrong there ends the reading without a problem.
  auto fail = [&](const std::string& what) {
    // With an answer already set the problem stays empty, so "--help --bogus" still gives the
    // help, while "--bogus --help" stops at the first argument and reports it.
    if (!line.answer) line.problem = Problem(what);
    return line;
  };
  // Counts by index because an option with a separate value takes the following argument too and
  // moves i past it.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "--version") {
      // The first of --help and --version decides the answer; a later one changes nothing.
      if (!line.answer) line.answer = argument == "--help" ? kHelp : kVersion;
      continue;
    }
    if (!argument.starts_with("--") || argument == "--")
      return fail("unexpected argument '" + std::string(argument) + "'");
    const std::size_t equals = argument.find('=');
    // The name lies between the dashes and the "=": in "--scale=3" the "=" is at 7, which leaves
    // five characters, "scale". Without an "=" the count is npos - 2, still far beyond the end,
    // and substr cuts it to the rest of the argument.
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
        // Takes the next argument whatever it looks like: in "--scale --help" the value is
        // "--help", which is then refused as a scale and not answered as a request for help.
        value = arguments[++i];
      } else {
        return fail("option '--" + std::string(name) + "' needs a value");
      }
    } else if (equals != std::string_view::npos) {
      return fail("option '--" + std::string(name) + "' takes no value");
    }
    // Also runs after --help or --version, so that a --language behind them still reaches the
    // options.
    if (const auto problem = option->apply(line.options, value)) return fail(*problem);
  }
  if (line.answer) return line;
  // Tested only now because --record may follow --force on the command line.
  if (line.options.force && line.options.record.empty())
    return fail("option '--force' goes only with '--record'");
  // A recording replays the code's draw from the clock, so it cannot hold a chosen code.
  if ((line.options.code || line.options.daily) && !line.options.record.empty())
    return fail(std::string("option '--") + (line.options.code ? "code" : "daily") +
                "' does not go with '--record'");
  // Both options would determine the first round's code, so neither is given precedence.
  if (line.options.code && line.options.daily)
    return fail("option '--code' does not go with '--daily'");
  return line;
}

}  // namespace desktop

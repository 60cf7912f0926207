// The window choices remembered between runs (fullscreen, colour view, sound, language), in a
// small text file.
#include "desktop/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <span>
#include <string_view>
#include <variant>

#include "platform/files/file_input.h"
#include "platform/files/file_output.h"
#include "platform/files/file_problem.h"
#include "platform/shared/program_message.h"
#include "services/text.h"

namespace desktop {
namespace {

// Turns Settings into lines of text and back by way of one table, kChoices, which holds the names
// and values accepted and the access to each field. Loading splits the text into lines, asks
// Meaning about each and applies the known ones. Saving asks Meaning again about the kept lines,
// so both directions agree on which lines are choices. RememberedSettings joins the two: its
// constructor loads, Choose saves, and lines_ carries the text in between.
constexpr std::string_view kHeader =
    "# BUNTER KNOBEL: the window's choices, remembered between runs; see bunter-knobel(6).";
// Larger than any settings file the game writes; a larger one is not a settings file.
constexpr std::size_t kMostBytes = 4096;

// One remembered choice: its name in the file, its values, and where it is in Settings.
struct Choice {
  std::string_view name;
  // A function rather than a stored span, so that the language codes are fetched when needed while
  // the table stays constexpr.
  std::span<const std::string_view> (*values)();
  // Both get and set speak of a value by its index in values(), the form Meaning finds and
  // ChoiceLine writes.
  int (*get)(const Settings&);
  void (*set)(Settings&, int);
};
// The order matters in these pairs: index 0 stands for false and 1 for true, as int(bool) gives
// them.
constexpr std::string_view kNoYes[] = {"no", "yes"};
constexpr std::string_view kViews[] = {"normal", "colour-blind"};
constexpr std::string_view kOffOn[] = {"off", "on"};
// Choices missing from a file are appended in this order.
constexpr Choice kChoices[] = {
    {"fullscreen", [] { return std::span<const std::string_view>(kNoYes); },
     [](const Settings& s) { return int(s.fullscreen); },
     [](Settings& s, int on) { s.fullscreen = on; }},
    {"view", [] { return std::span<const std::string_view>(kViews); },
     [](const Settings& s) { return int(s.view == platform::ColourView::ColourBlind); },
     [](Settings& s, int on) {
       s.view = on ? platform::ColourView::ColourBlind : platform::ColourView::Normal;
     }},
    {"sound", [] { return std::span<const std::string_view>(kOffOn); },
     [](const Settings& s) { return int(s.sound); }, [](Settings& s, int on) { s.sound = on; }},
    // By the code of its translation file: a language whose file is gone is a line not known.
    {"language", services::LanguageCodes, [](const Settings& s) { return s.language; },
     [](Settings& s, int language) { s.language = language; }},
};

// The result is a view into `text` and lives no longer than it does. Stripping '\r' lets a file
// with CRLF line ends read the same.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Keeps the '#' itself: "sound = on  # quiet at night" gives "# quiet at night", ready to be put
// behind a new value.
std::string_view CommentOf(std::string_view line) {
  const std::size_t hash = line.find('#');
  return hash == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(hash));
}

// What a line says: nothing (blank or a comment), a known choice and its value, or something
// this version does not know.
struct LineMeaning {
  enum class Kind { Nothing, Known, Unknown } kind = Kind::Nothing;
  // Set only for Known, and then an element of kChoices, which SettingsText relies on to get its
  // index.
  const Choice* choice = nullptr;
  int value = 0;
};

// The comment goes first, so an '=' behind '#' counts for nothing. "view = colour-blind # mine"
// becomes the name "view" and the value "colour-blind", index 1.
LineMeaning Meaning(std::string_view line) {
  line = Trimmed(line.substr(0, line.find('#')));
  if (line.empty()) return {};
  const std::size_t equals = line.find('=');
  if (equals != std::string_view::npos) {
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    for (const Choice& choice : kChoices) {
      if (name != choice.name) continue;
      const auto values = choice.values();
      const auto found = std::find(values.begin(), values.end(), value);
      // A known name with a value not in its list falls through to Unknown: "sound = loud" leaves
      // the setting as it was and is named in the warning.
      if (found != values.end())
        return {LineMeaning::Kind::Known, &choice, int(found - values.begin())};
    }
  }
  return {LineMeaning::Kind::Unknown};
}

// A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b". Empty text gives no lines,
// which SettingsText takes for a new file.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    // Without the test for npos, adding 1 would wrap to 0 and the last line would be read for
    // ever.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

// The index from get is used unchecked, so settings.language must be a valid index into the
// language codes. Spacing is made uniform: "sound=on" comes back as "sound = on".
std::string ChoiceLine(const Choice& choice, const Settings& settings, std::string_view comment) {
  std::string line = std::string(choice.name) + " = " +
                     std::string(choice.values()[std::size_t(choice.get(settings))]);
  if (!comment.empty()) line += " " + std::string(comment);
  return line;
}

// A line as a warning quotes it: at most a screen line, control characters shown as '?'.
std::string Quoted(std::string_view line) {
  std::string quoted(Trimmed(line.substr(0, 60)));
  // The cast keeps bytes from 0x80 up, as in UTF-8 text, from counting as negative and turning
  // into '?' where char is signed.
  for (char& c : quoted)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return "\"" + quoted + "\"";
}

}  // namespace

std::optional<std::filesystem::path> SettingsPath(const char* xdgConfigHome, const char* home) {
  std::filesystem::path base;
  if (xdgConfigHome != nullptr && *xdgConfigHome == '/') {
    base = xdgConfigHome;
  } else if (home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return base / "bunter-knobel" / "settings";
}

LoadedSettings LoadSettings(const std::filesystem::path& file) {
  auto read = platform::files::ReadWholeFile(file, kMostBytes);
  if (const auto* failure = std::get_if<platform::files::ReadFailure>(&read)) {
    if (failure->error == ENOENT) return {};
    // No lines are kept from a file that could not be read, so the next text saved starts afresh
    // with kHeader.
    return {Settings{}, {}, platform::ProgramMessage(failure->problem + "; the defaults are used")};
  }
  const std::string& text = std::get<std::string>(read);

  LoadedSettings loaded{.lines = Lines(text)};
  std::string unknown;
  // Lines apply in order over the defaults, so of two lines for one choice the later wins: "sound
  // = on" and then "sound = off" gives off.
  for (std::size_t i = 0; i < loaded.lines.size(); ++i) {
    const LineMeaning meaning = Meaning(loaded.lines[i]);
    if (meaning.kind == LineMeaning::Kind::Known)
      meaning.choice->set(loaded.settings, meaning.value);
    if (meaning.kind == LineMeaning::Kind::Unknown)
      unknown += (unknown.empty() ? "" : ", ") + ("line " + std::to_string(i + 1) + " ") +
                 Quoted(loaded.lines[i]);
  }
  if (!unknown.empty())
    loaded.warning = platform::ProgramMessage(
        platform::files::FileProblem(file, "not known here, kept as it is: " + unknown));
  return loaded;
}

std::string SettingsText(const Settings& settings, const std::vector<std::string>& lines) {
  std::string text;
  if (lines.empty()) text = std::string(kHeader) + "\n";
  // One flag per entry of kChoices, telling the last loop which choices no line has given yet.
  bool written[std::size(kChoices)] = {};
  for (const std::string& line : lines) {
    const LineMeaning meaning = Meaning(line);
    if (meaning.kind != LineMeaning::Kind::Known) {
      text += line + "\n";
      continue;
    }
    // Each line of a repeated choice gets the same new value, so it does not matter which of them
    // is read last.
    text += ChoiceLine(*meaning.choice, settings, CommentOf(line)) + "\n";
    written[meaning.choice - kChoices] = true;
  }
  // With the lines "# mine" and "sound = on # x" and sound now off, the text is "# mine", "sound =
  // off # x", then fullscreen, view and language.
  for (std::size_t i = 0; i < std::size(kChoices); ++i)
    if (!written[i]) text += ChoiceLine(kChoices[i], settings, {}) + "\n";
  return text;
}

std::optional<std::string> SaveSettings(const std::filesystem::path& file,
                                        const std::string& text) {
  std::error_code error;
  // Folders already there are no error, and the error_code form reports a failure instead of
  // throwing.
  std::filesystem::create_directories(file.parent_path(), error);
  if (error)
    return platform::ProgramMessage(
        platform::files::FileProblem(file.parent_path(), error.message()));
  if (auto problem =
          platform::files::WriteWholeFile(file, text, platform::files::Durability::Synced))
    return platform::ProgramMessage(*problem);
  return {};
}

RememberedSettings::RememberedSettings(std::optional<std::filesystem::path> file)
    : file_(std::move(file)) {
  // Without a path the defaults hold, with no warning, and Choose keeps its changes for this run
  // only.
  if (!file_) return;
  LoadedSettings loaded = LoadSettings(*file_);
  settings_ = loaded.settings;
  lines_ = std::move(loaded.lines);
  warning_ = std::move(loaded.warning);
}

std::optional<std::string> RememberedSettings::Choose(const Settings& settings) {
  if (settings == settings_) return {};
  // Taken over before saving, so a choice that cannot be written still holds for this run.
  settings_ = settings;
  if (!file_) return {};
  const std::string text = SettingsText(settings, lines_);
  auto problem = SaveSettings(*file_, text);
  // Updated only after a successful write, so after a failure the next save still builds on the
  // lines held before.
  if (!problem) lines_ = Lines(text);
  return problem;
}

}  // namespace desktop

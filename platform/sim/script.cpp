// The headless runner's scripts: settings, then timed actions, one command a line.
#include "platform/sim/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

namespace platform::sim {
namespace {

// The words are views into `line`, not copies, so they hold only as long as the script's text
// does. Runs of blanks give no empty words; NamedKey relies on that when it reads name[0].
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<double> Number(std::string_view word) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be the number, so "5s" is refused. from_chars also reads "inf" and
  // "nan", which the last test turns away.
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

const std::map<std::string_view, KeyCode> kNamedKeys = {{"ESC", kEscapeKey},
                                                        {"SPACE", kSpaceKey},
                                                        {"ENTER", kEnterKey},
                                                        {"TAB", kTabKey},
                                                        {"BACKSPACE", kBackspaceKey}};

std::optional<std::uint8_t> Byte(std::string_view digits) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // An empty half, as in "65:", fails in from_chars, and so does a minus sign, since the value is
  // unsigned.
  if (error != std::errc{} || end != digits.data() + digits.size() || value > 255) return {};
  return std::uint8_t(value);
}

// The forms are tried in turn: a named key, CHARACTER:SCANCODE, a single character, KP0 to KP9, F1
// to F12. Names match exactly, so "esc" is no key. `name` must not be empty.
std::optional<KeyCode> NamedKey(std::string_view name) {
  // A colon at the very front is no separator, so ":" alone goes on to be looked up as a
  // character. "65:30" gives character 65 with scan code 30.
  if (auto found = kNamedKeys.find(name); found != kNamedKeys.end()) return found->second;
  // Any key word at all: the character code and the scan code, in decimal.
  if (const std::size_t colon = name.find(':'); colon != std::string_view::npos && colon > 0) {
    const auto character = Byte(name.substr(0, colon)), scan = Byte(name.substr(colon + 1));
    if (character && scan) return KeyCode{*character, *scan};
    return std::nullopt;
  }
  if (name.size() == 1) {
    if (auto scan = ScanCodeOfCharacter(name[0])) return KeyCode{std::uint8_t(name[0]), *scan};
    return std::nullopt;
  }
  if (name.size() == 3 && name.starts_with("KP") && name[2] >= '0' && name[2] <= '9') {
    return KeypadDigit(name[2] - '0');
  }
  const std::string_view digits = name.substr(1);
  int number = 0;
  // Refusing a leading zero keeps out F0 and F01, so each function key has one spelling.
  if (name[0] == 'F' && !digits.empty() && digits.size() <= 2 && digits[0] != '0') {
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc{} && end == digits.data() + digits.size() && number <= 12) {
      return FunctionKey(number);
    }
  }
  return std::nullopt;
}

// Reads one script and is then used up, as Run moves the result out. Commands advance the time in
// now_ or arrived_, and Add stamps it on each action; the first error leaves through Fail as an
// exception.
class Parser {
 public:
  Script Run(std::string_view text) {
    int lineNumber = 0;
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
      // Blank and comment lines count too, so that errors name the line as an editor shows it.
      ++lineNumber;
      // The comment is cut before the command is known, so even `type` cannot contain a '#'.
      if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
        line = line.substr(0, hash);
      }
      // Without this, `type` would take the carriage return of a CRLF line for a character to
      // type.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (const auto words = Words(line); !words.empty()) Command(lineNumber, words, line);
    }
    // A wait at the end of format 1 reaches past the last action, and in format 2 an action can
    // arrive after the last reading; the later of the two counts.
    script_.length = std::max(now_, last_);
    return std::move(script_);
  }

 private:
  void Command(int line, const std::vector<std::string_view>& w, std::string_view whole) {
    line_ = line;
    const bool first = !commandSeen_;
    commandSeen_ = true;
    const std::string_view name = w[0];
    if (name == "format") {
      if (!first) Fail("format comes first");
      // This test stands before the settings: the same word is a setting until the first action or
      // timing command, and an action from then on.
      Format(w);
    } else if (name == "language" && actionSeen_) {
      Arity(w, 1);
      Add({.kind = Action::Kind::Language, .language = LanguageCode(w[1])});
    } else if (name == "clock" || name == "display" || name == "mouse" || name == "audio" ||
               name == "view" || name == "language") {
      if (actionSeen_) Fail("settings come before every action");
      Setting(name, w);
    } else if (name == "type") {
      // Everything after the command word, blanks inside included, is typed.
      std::string_view rest = whole.substr(whole.find("type") + 4);
      // Only one separating blank is dropped: in "type  a" with two blanks, the second is part of
      // the text.
      if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.remove_prefix(1);
      if (rest.empty()) Fail("type needs a text");
      for (char c : rest) {
        // Each character is looked up alone, so "type ESC" means the three letters and not the
        // Escape key.
        auto key = NamedKey(std::string_view(&c, 1));
        if (!key) Fail("cannot type this character");
        Add({.kind = Action::Kind::Key, .key = *key});
      }
    } else {
      TimedAction(name, w);
    }
  }

  void Format(const std::vector<std::string_view>& w) {
    Arity(w, 1);
    int version = 0;
    const auto [end, error] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), version);
    if (error != std::errc{} || end != w[1].data() + w[1].size() || version < kOldestFormat) {
      Fail("format needs a version number");
    }
    // A well-formed but newer version gets its own message, so the reader learns that the runner
    // is too old rather than the line malformed.
    if (version > kNewestFormat) {
      Fail("unknown format " + std::string(w[1]) + ": this knobel-sim replays formats " +
           std::to_string(kOldestFormat) + " to " + std::to_string(kNewestFormat));
    }
    script_.format = version;
  }

  void Setting(std::string_view name, const std::vector<std::string_view>& w) {
    Arity(w, 1);
    Settings& s = script_.settings;
    if (name == "clock") {
      const auto seconds = Number(w[1]);
      if (!seconds || *seconds < 0 || *seconds >= 86400) Fail("clock needs seconds 0…86400");
      s.clockSeconds = *seconds;
      return;
    }
    if (name == "language") {
      s.language = LanguageCode(w[1]);
      s.languageLine = line_;
      return;
    }
    if (name == "view") {
      if (w[1] != "normal" && w[1] != "colour-blind") Fail("view is normal or colour-blind");
      s.view = w[1] == "normal" ? ColourView::Normal : ColourView::ColourBlind;
      return;
    }
    // Clock, language and view have returned above, which leaves display, mouse and audio; the
    // first says "vga" where the others say "present". A setting given twice keeps its last value.
    const std::string_view on = name == "display" ? "vga" : "present";
    if (w[1] != on && w[1] != "none")
      Fail(std::string(name) + " is " + std::string(on) + " or none");
    (name == "display" ? s.display : name == "mouse" ? s.mouse : s.audio) = w[1] == on;
  }

  // Which codes name a language is the program's to say; a script names one in lower-case letters.
  std::string LanguageCode(std::string_view word) {
    if (word.empty() ||
        !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      Fail("language needs a code of lower-case letters");
    return std::string(word);
  }

  void TimedAction(std::string_view name, const std::vector<std::string_view>& w) {
    using Kind = Action::Kind;
    // Set here as well as in Add, because `wait`, `time` and `look` add no action but still end
    // the settings.
    actionSeen_ = true;
    // A script without a format line counts as format 1, so `time` and `look` are refused in it.
    const bool byReadings = script_.format >= 2;
    if ((name == "time" || name == "look") && !byReadings) {
      Fail(std::string(name) + " belongs to format 2");
    }
    if ((name == "wait" || name == "click") && byReadings) {
      Fail("format 2 places its actions by the clock's readings: no " + std::string(name));
    }
    if (name == "time") {
      if (w.size() < 2) Fail("time needs readings");
      for (std::size_t i = 1; i < w.size(); ++i) {
        const auto cycles = Count(w[i]);
        if (!cycles || !FitsTheClock(*cycles)) {
          Fail("time needs whole cycles from 0 that the clock's count can hold");
        }
        // Each number is a step from the reading before: from 0, "time 10 5" records readings at
        // 10 and 15. The check above is made against the now_ of that moment, so the sum cannot
        // overflow.
        now_ += *cycles;
        script_.readings.push_back(now_);
      }
      // A new reading starts the count of looks again, so actions without a `look` line of their
      // own belong to the first look, at the reading's own time.
      look_ = 1;
      arrived_ = now_;
    } else if (name == "look") {
      Arity(w, 2);
      const auto look = Count(w[1]), after = Count(w[2]);
      if (!look || *look < 1 || *look > kMaxLook || !after || !FitsTheClock(*after)) {
        Fail("look needs a number from 1 and whole cycles from 0 that the clock's count can hold");
      }
      look_ = int(*look);
      // The offset counts from the last reading, not from the previous look: after a reading at
      // 1000, "look 3 500" puts the next actions at 1500.
      arrived_ = now_ + *after;
    } else if (name == "wait") {
      Arity(w, 1);
      const auto seconds = Number(w[1]);
      if (!seconds || *seconds < 0 || *seconds > 86400 * 7) Fail("wait needs seconds");
      // Rounded to the nearest cycle: at 1193180 cycles a second, "wait 0.5" adds 596590.
      now_ += Cycles(std::llround(*seconds * double(kCyclesPerSecond)));
    } else if (name == "key") {
      Arity(w, 1);
      const auto key = NamedKey(w[1]);
      if (!key) Fail("unknown key '" + std::string(w[1]) + "'");
      Add({.kind = Kind::Key, .key = *key});
    } else if (name == "move" || name == "click") {
      Arity(w, 2);
      const auto x = Number(w[1]), y = Number(w[2]);
      // The empty results are tested before they are read. Comparing with floor lets 12.0 pass and
      // stops 12.5, so the conversion to int below loses nothing.
      if (!x || !y || *x != std::floor(*x) || *y != std::floor(*y) || *x < 0 || *y < 0 ||
          *x >= kScreenWidth || *y >= kScreenHeight) {
        Fail("a point of the picture needs whole numbers 0…639 and 0…479");
      }
      Add({.kind = Kind::Move, .x = int(*x), .y = int(*y)});
      if (name == "click") {
        Add({.kind = Kind::Down});
        // The button stays down for one tick, and the script's time moves on with it, so whatever
        // follows a click comes no earlier than its release.
        now_ += kCyclesPerTick;
        Add({.kind = Kind::Up});
      }
    } else if (name == "down" || name == "up" || name == "break") {
      Arity(w, 0);
      Add({.kind = name == "down" ? Kind::Down : name == "up" ? Kind::Up : Kind::Break});
    } else if (name == "snap" || name == "text") {
      Arity(w, 1);
      const std::string_view ending = name == "snap" ? ".png" : ".txt";
      // The name may hold no directory and may not start with a dot, which also rules out a bare
      // ".png".
      if (!w[1].ends_with(ending) || w[1].find('/') != std::string_view::npos || w[1][0] == '.') {
        Fail(std::string(name) + " needs a plain file name ending in " + std::string(ending));
      }
      Add({.kind = name == "snap" ? Kind::Snap : Kind::Text, .file = std::string(w[1])});
    } else {
      Fail("unknown command '" + std::string(name) + "'");
    }
  }

  // Callers fill in only the kind and what belongs to it; time, place among the readings, look and
  // line are set here, so every action has to come through this method.
  void Add(Action action) {
    actionSeen_ = true;
    action.at = script_.format >= 2 ? arrived_ : now_;
    action.readingsBefore = script_.readings.size();
    action.look = look_;
    // In format 2 a later `look` may carry a smaller offset than the one before, so the maximum is
    // kept instead of the newest time.
    last_ = std::max(last_, action.at);
    action.line = line_;
    script_.actions.push_back(std::move(action));
  }

  // `w` includes the command word itself, hence n + 1. It has to run before w[1] or w[2] is read.
  void Arity(const std::vector<std::string_view>& w, std::size_t n) {
    if (w.size() != n + 1) {
      Fail(std::string(w[0]) + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
    }
  }

  // Callers go on to read optionals right after a failed check, so this must never return.
  [[noreturn]] void Fail(const std::string& message) { throw ScriptError(line_, message); }

  // A step between two readings may be as long as the clock's count can hold: a menu left alone
  // for days is one step. A look a million after a reading is no session.
  bool FitsTheClock(Cycles step) const { return step <= std::numeric_limits<Cycles>::max() - now_; }
  static constexpr Cycles kMaxLook = 1000000;

  static std::optional<Cycles> Count(std::string_view word) {
    Cycles value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A fraction such as "1.5" stops at the point and is refused, as is a number too large for
    // Cycles.
    if (error != std::errc{} || end != word.data() + word.size() || value < 0) return {};
    return value;
  }

  Script script_;
  Cycles now_ = 0;   // format 1: what the waits reached; 2: the last reading
  Cycles last_ = 0;  // the last action's time
  // Format 2: the look the next actions come at, and the time they arrived.
  int look_ = 1;
  Cycles arrived_ = 0;
  int line_ = 0;
  // Once true, settings are refused and `language` becomes an action.
  bool actionSeen_ = false;
  bool commandSeen_ = false;
};

}  // namespace

Script ParseScript(std::string_view text) {
  return Parser().Run(text);
}

// Every candidate is read back through NamedKey, the parser's own reader, and is taken only if it
// gives exactly this key, so the name always replays as the same key.
std::string KeyName(KeyCode key) {
  std::vector<std::string> names;
  names.reserve(kNamedKeys.size() + 1 + 10 + 12);  // the named keys, a character, KP0–9, F1–12
  for (const auto& [name, named] : kNamedKeys) names.emplace_back(name);
  // '#' would start a comment.
  if (key.character > ' ' && key.character < 127 && key.character != '#')
    names.emplace_back(1, char(key.character));
  for (int digit = 0; digit <= 9; ++digit) names.push_back("KP" + std::to_string(digit));
  for (int number = 1; number <= 12; ++number) names.push_back("F" + std::to_string(number));
  for (const std::string& name : names)
    if (NamedKey(name) == key) return name;
  // Reached when no name fits, for example when the character is a letter but the scan code is not
  // the one NamedKey pairs with it.
  return std::to_string(key.character) + ":" + std::to_string(key.scanCode);
}

}  // namespace platform::sim

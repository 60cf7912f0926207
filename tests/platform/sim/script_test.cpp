// The runner's script format: settings, timed actions, key names, and the lines it refuses.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/sim/script.h"

namespace {

using platform::kCyclesPerSecond;
using platform::kCyclesPerTick;
using platform::sim::Action;
using platform::sim::ParseScript;
using platform::sim::ScriptError;
using Kind = Action::Kind;

// Equality with a default-built Settings ties the parser's defaults to the struct's own, so a
// default changed in only one of the two places fails here.
TEST(Script, SettingsHaveDefaultsAndMayBeChanged) {
  // A text holding nothing but a comment and a blank line is a valid script, not an error.
  const auto defaults = ParseScript("# nothing\n\n").settings;
  EXPECT_EQ(defaults, platform::sim::Settings{});
  EXPECT_EQ(defaults.clockSeconds, 43200);
  // The wait comes last because a setting after a wait is refused, as the case "wait 1\nclock 5"
  // below shows. The clock also takes a fraction of a second.
  const auto s =
      ParseScript("clock 3600.5\ndisplay none\nmouse none\naudio none\nwait 1\n").settings;
  EXPECT_EQ(s.clockSeconds, 3600.5);
  EXPECT_FALSE(s.display);
  EXPECT_FALSE(s.mouse);
  EXPECT_FALSE(s.audio);
}

TEST(Script, ActionsHappenAtTheTimeTheWaitsBeforeThemReached) {
  // One line can give several actions: click gives Move, Down and Up, and type gives a key for
  // each character, the blank included. A wait gives none and only moves the time at which later
  // actions fall.
  const auto script = ParseScript(
      "key F2   # a comment\n"
      "wait 0.5\n"
      "click 10 20\n"
      "type a 1\n"
      "wait 2\n"
      "snap board.png\n"
      "text screen.txt\n"
      "down\nup\nmove 639 479\nbreak\n");
  const platform::Cycles half = kCyclesPerSecond / 2;
  // Times add up from the script's start. After the half-second wait the click moves and presses
  // at half, and its release one tick later carries the time along, so the typed keys share that
  // tick. The two-second wait then counts from there, not from the press.
  const std::vector<std::pair<Kind, platform::Cycles>> expected = {
      {Kind::Key, 0},
      {Kind::Move, half},
      {Kind::Down, half},
      {Kind::Up, half + kCyclesPerTick},  // a click holds the button for one tick
      {Kind::Key, half + kCyclesPerTick},
      {Kind::Key, half + kCyclesPerTick},
      {Kind::Key, half + kCyclesPerTick},
      {Kind::Snap, half + kCyclesPerTick + 2 * kCyclesPerSecond},
      {Kind::Text, half + kCyclesPerTick + 2 * kCyclesPerSecond},
      {Kind::Down, half + kCyclesPerTick + 2 * kCyclesPerSecond},
      {Kind::Up, half + kCyclesPerTick + 2 * kCyclesPerSecond},
      {Kind::Move, half + kCyclesPerTick + 2 * kCyclesPerSecond},
      {Kind::Break, half + kCyclesPerTick + 2 * kCyclesPerSecond},
  };
  // The loop below indexes both lists by the same number, so a difference in length has to end the
  // test first.
  ASSERT_EQ(script.actions.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(script.actions[i].kind, expected[i].first) << i;
    EXPECT_EQ(script.actions[i].at, expected[i].second) << i;
  }
  EXPECT_EQ(script.actions[0].line, 1);
  EXPECT_EQ(script.actions[1].x, 10);
  EXPECT_EQ(script.actions[1].y, 20);
  // Index 5 is the blank in "a 1": one action for the first key, three for the click and one for
  // the a come before it.
  EXPECT_EQ(script.actions[5].key, (platform::KeyCode{' ', 57}));
  EXPECT_EQ(script.actions[7].file, "board.png");
  // The script's length is the time of its last action; no wait follows it here.
  EXPECT_EQ(script.length, script.actions.back().at);
}

TEST(Script, KeyNamesGiveThePcKeyCodes) {
  // The first number of a code is the character, 0 for a function key, and the second is the key's
  // scan code. Both are needed: KP5 and 5 give the same character with codes 76 and 6, while a and
  // A differ in character and share code 30. F11 does not follow on from F10: the codes jump from
  // 68 to 133.
  struct Case {
    std::string_view name;
    platform::KeyCode code;
  } cases[] = {{"F1", {0, 59}},        {"F10", {0, 68}},    {"F11", {0, 133}},   {"F12", {0, 134}},
               {"ESC", {27, 1}},       {"SPACE", {32, 57}}, {"ENTER", {13, 28}}, {"TAB", {9, 15}},
               {"BACKSPACE", {8, 14}}, {"KP0", {'0', 82}},  {"KP5", {'5', 76}},  {"KP9", {'9', 73}},
               {"1", {'1', 2}},        {"5", {'5', 6}},     {"a", {'a', 30}},    {"A", {'A', 30}},
               {"?", {'?', 53}},       {"|", {'|', 43}}};
  for (const Case& c : cases) {
    const auto script = ParseScript("key " + std::string(c.name));
    ASSERT_EQ(script.actions.size(), 1u) << c.name;
    EXPECT_EQ(script.actions[0].key, c.code) << c.name;
  }
}

TEST(Script, MalformedLinesAreRefusedWithTheirNumber) {
  struct Case {
    std::string_view text;
    int line;
  } cases[] = {
      {"wait 1\njump 3", 2},
      {"key F13", 1},
      {"key F0", 1},
      {"key F01", 1},
      {"key KP10", 1},
      {"key", 1},
      {"key F1 F2", 1},
      {"wait -1", 1},
      {"wait x", 1},
      {"wait 1\nclock 5", 2},
      {"clock 86400", 1},
      {"display ega", 1},
      {"mouse yes", 1},
      {"move 640 0", 1},
      {"move 1.5 2", 1},
      {"click 3", 1},
      {"snap a.txt", 1},
      {"snap ../a.png", 1},
      {"text x.png", 1},
      {"down now", 1},
      {"type", 1},
      {"\n\n  audio present\nbreak 1", 4},
      {"key 256:1", 1},
      {"key 27:", 1},
      {":1", 1},
      {"key 1:2:3", 1},
      {"format 0", 1},
      {"format x", 1},
      {"format 1 1", 1},
      {"format", 1},
      {"clock 5\nformat 1", 2},
      {"format 1\nformat 1", 2},
      {"time 5", 1},
      {"look 1 0", 1},
      {"format 2\nwait 1", 2},
      {"format 2\nclick 1 2", 2},
      {"format 2\ntime", 2},
      {"format 2\ntime 5 -1", 2},
      {"format 2\ntime 1.5", 2},
      {"format 2\nlook 0 0", 2},
      {"format 2\nlook 1", 2},
      {"format 2\nlook 1 -3", 2},
      // Steps past what the clock's count holds, in one or in two.
      {"format 2\ntime 9223372036854775808", 2},
      {"format 2\ntime 9223372036854775807 1", 2},
      {"format 2\ntime 9223372036854775000\nlook 1 808", 3},
  };
  for (const Case& c : cases) {
    try {
      ParseScript(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line, c.line) << c.text;
      EXPECT_TRUE(std::string(e.what()).starts_with("line " + std::to_string(c.line) + ": "));
    }
  }
}

// Format 2 gives the clock's readings, each in cycles after the one before, and places each action
// after the readings before it, at the look for input and the time its look line names (the
// first look, at the last reading, without one).
TEST(Script, Format2PlacesActionsAmongTheClocksReadings) {
  const auto script = ParseScript(
      "format 2\n"
      "key F2\n"
      "time 10 0 5\n"
      "key 1\n"
      "look 3 7\n"
      "key 2\n"
      "move 4 5\n"
      "time 100\n"
      "time 1\n"
      "down\n");
  EXPECT_EQ(script.format, 2);
  EXPECT_EQ(script.readings, (std::vector<platform::Cycles>{10, 10, 15, 115, 116}));
  const struct {
    Kind kind;
    std::size_t readingsBefore;
    int look;
    platform::Cycles at;
  } expected[] = {{Kind::Key, 0, 1, 0},
                  {Kind::Key, 3, 1, 15},
                  {Kind::Key, 3, 3, 22},
                  {Kind::Move, 3, 3, 22},
                  {Kind::Down, 5, 1, 116}};
  ASSERT_EQ(script.actions.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(script.actions[i].kind, expected[i].kind) << i;
    EXPECT_EQ(script.actions[i].readingsBefore, expected[i].readingsBefore) << i;
    EXPECT_EQ(script.actions[i].look, expected[i].look) << i;
    EXPECT_EQ(script.actions[i].at, expected[i].at) << i;
  }
  EXPECT_EQ(script.length, 116);

  // A step of any length that the clock's count holds: two days of a menu left alone, or all of it.
  constexpr platform::Cycles kTwoDays = 2 * 86400 * kCyclesPerSecond;
  EXPECT_EQ(ParseScript("format 2\ntime " + std::to_string(kTwoDays) + "\n").readings,
            std::vector<platform::Cycles>{kTwoDays});
  EXPECT_EQ(ParseScript("format 2\ntime 9223372036854775806 1\n").readings.back(),
            std::numeric_limits<platform::Cycles>::max());
}

// A script without a format line is of the first format; a version this runner does not know is
// refused by its number, whatever follows it.
TEST(Script, TheFirstLineMayNameTheFormatAndAnUnknownOneIsRefused) {
  EXPECT_EQ(ParseScript("key F2\n").format, 1);
  EXPECT_EQ(ParseScript("# a comment first\n\nformat 1\nkey F2\n").format, 1);
  for (const std::string& unknown :
       {std::to_string(platform::sim::kNewestFormat + 1), std::string("100")}) {
    try {
      ParseScript("format " + unknown + "\nsome command of that format\n");
      ADD_FAILURE() << "accepted format " << unknown;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line, 1);
      EXPECT_EQ(std::string(e.what()), "line 1: unknown format " + unknown +
                                           ": this knobel-sim replays formats 1 to " +
                                           std::to_string(platform::sim::kNewestFormat));
    }
  }
}

// Every key word a session can give is written so that the script gives it back: the named
// keys by their names, any other by its codes ('#' would start a comment, a blank split words).
TEST(Script, EveryKeyIsNamedSoThatTheScriptReadsItBack) {
  using platform::KeyCode;
  // The character '#' is written as 35:4, its character code and scan code, although the plain 3
  // on the same key keeps its one-character name. Keys with character 0 that have no name, even
  // 0:0, take the same form.
  const struct {
    KeyCode key;
    std::string_view name;
  } cases[] = {
      {platform::kEscapeKey, "ESC"},
      {platform::kSpaceKey, "SPACE"},
      {platform::FunctionKey(10), "F10"},
      {platform::KeypadDigit(3), "KP3"},
      {{'3', 4}, "3"},
      {{'a', 30}, "a"},
      {{'#', 4}, "35:4"},
      {platform::FunctionKey(1, platform::Modifier::Alt), "0:104"},
      {{0, 0}, "0:0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::sim::KeyName(c.key), c.name);
    // The name is parsed again rather than only compared, so the writer and the parser cannot
    // drift apart unnoticed.
    const auto script = ParseScript("key " + platform::sim::KeyName(c.key));
    ASSERT_EQ(script.actions.size(), 1u) << c.name;
    EXPECT_EQ(script.actions[0].key, c.key) << c.name;
  }
}

}  // namespace

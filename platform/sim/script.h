// The headless runner's scripts: settings, then timed actions, one command a line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour_view.h"
#include "platform/pc_keys.h"
#include "platform/vga.h"

namespace platform::sim {

struct Settings {
  double clockSeconds = 43200;  // time of day at start
  bool display = true;
  bool mouse = true;
  bool audio = true;
  ColourView view = ColourView::Normal;  // how snapshots show the picture's colours
  std::string language = "de";           // the language the program starts in, by its code
  int languageLine = 0;                  // where the script names it
  bool operator==(const Settings&) const = default;
};

struct Action {
  // Language: the player chooses another language, as with the desktop's window key.
  enum class Kind { Key, Move, Down, Up, Snap, Text, Break, Language };
  Kind kind{};
  Cycles at = 0;  // cycles after the start of the run: when it is due, in format 2 it arrived
  // In format 2: how many of the clock's readings come before it, and at which of the game's
  // looks for input after the last of them (counted from 1) it comes.
  std::size_t readingsBefore = 0;
  int look = 1;
  KeyCode key{};
  int x = 0, y = 0;
  std::string file{};
  std::string language{};  // its code, for Language
  int line = 0;            // where in the script it was written
  bool operator==(const Action&) const = default;
};

// The versions of the script format this runner reads, a newer one named on the script's first
// line. 1: actions placed in time by the waits before them (every script written by hand, and
// the recordings made before versions were named). 2: the clock's readings as the game made
// them, and each action placed among the game's looks for input (recordings).
inline constexpr int kOldestFormat = 1, kNewestFormat = 2;

struct Script {
  int format = kOldestFormat;
  Settings settings;
  std::vector<Action> actions;  // in order of time
  // Format 2: every reading of the clock the game made, in cycles after the start.
  std::vector<Cycles> readings;
  Cycles length = 0;  // cycles from the start to the last action or reading
};

struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line(line) {}
  int line;
};

// Throws ScriptError naming the first malformed line.
Script ParseScript(std::string_view text);

// How a key command names `key`: ESC, F1, KP3, a, or else CHARACTER:SCANCODE in decimal.
std::string KeyName(KeyCode key);

}  // namespace platform::sim

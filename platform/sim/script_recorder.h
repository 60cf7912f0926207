// A session written down as a script of the headless runner while it is played, line by line.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc_keys.h"
#include "platform/platform.h"

namespace platform::sim {

// Each line reaches the file as soon as it is known, so a session that ends by a crash or a
// kill keeps everything up to it. Times are the clock's, in cycles since midnight; every action
// gets the wait since the one before it, and an action stamped before that one happens with it.
// What the session printed and sounded goes in as comments, in the rows of the runner's logs
// ("# event ROW", "# tone ROW", and "# tone stop TICK" where the tones were silenced), so that
// a replay can be held against the session.
class ScriptRecorder {
 public:
  // `file` must stay open for the recorder's life; `start` is the clock at the session's start.
  ScriptRecorder(std::FILE* file, Cycles start);

  // The platform as the session found it; actions recorded before come after these settings.
  void Settings(bool display, bool mouse, bool audio);

  void Key(Cycles at, KeyCode key);
  void Move(Cycles at, int x, int y);
  void Down(Cycles at);
  void Up(Cycles at);
  void Break(Cycles at);

  void Tone(const platform::Tone& tone);
  // The tones were silenced from `at` on.
  void ToneStop(Cycles at);
  void Event(Cycles at, std::string_view event);

 private:
  void Action(Cycles at, const std::string& command);
  void Write(const std::string& line);

  std::FILE* file_;
  Cycles startTickCycles_;
  Cycles last_;                       // the time of the last action
  bool settled_ = false;              // the settings are written
  std::vector<std::string> waiting_;  // lines held back until the settings are written
};

}  // namespace platform::sim

// A session written down as a script of the headless runner while it is played, line by line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc_keys.h"
#include "platform/platform.h"

namespace platform::sim {

// Writes the newest script format: every reading of the clock the game made, and each input at
// the look for input that brought it, so that a replay gives the game the same clock and the
// same input at the same points whatever its drawing took. Each line reaches the file as soon
// as it is known, the readings a line of them at a time, so that a session that ends by a crash
// or a kill keeps nearly everything up to it. Times are the clock's, in cycles since midnight.
// What the session printed and sounded goes in as comments, in the rows of the runner's logs
// ("# event ROW", "# tone ROW", and "# tone stop TICK" where the tones were silenced), so that
// a replay can be held against the session.
class ScriptRecorder {
 public:
  // Where each line goes (without its newline), as soon as it is known.
  using LineSink = std::function<void(std::string_view line)>;
  explicit ScriptRecorder(LineSink write) : write_(std::move(write)) {}
  ~ScriptRecorder() { WriteReadings(); }
  ScriptRecorder(const ScriptRecorder&) = delete;
  ScriptRecorder& operator=(const ScriptRecorder&) = delete;

  // The session's start, where its replay begins: the clock and the platform as they were.
  // What was recorded before is written after these.
  void Begin(Cycles start, bool display, bool mouse, bool audio, std::string_view language = "de");

  // The game read the clock, which gave `at`.
  void Reading(Cycles at);
  // The game looked for input (a wait, a pump of events, a look at the mouse): the input that
  // follows, arrived at `at`, came with this look.
  void Look() { ++looks_; }
  void Key(Cycles at, KeyCode key);
  void Move(Cycles at, int x, int y);
  void Down(Cycles at);
  void Up(Cycles at);
  void Break(Cycles at);
  // The player chose the language of this code.
  void Language(Cycles at, std::string_view code);

  void Tone(const platform::Tone& tone);
  // The tones were silenced from `at` on.
  void ToneStop(Cycles at);
  void Event(Cycles at, std::string_view event);

 private:
  void Action(Cycles at, const std::string& command);
  // Runs `record` now, or once the start is known.
  void WhenBegun(std::function<void()> record);
  void WriteReadings();
  void Write(const std::string& line);

  LineSink write_;
  std::optional<Cycles> start_;
  Cycles startTickCycles_ = 0;
  Cycles lastReading_ = 0;
  std::string readings_;  // not yet written: the steps from one reading to the next
  int readingsInLine_ = 0;
  int looks_ = 0;        // since the last reading
  int lookWritten_ = 0;  // the look the last look line named; 0: none since the last reading
  std::vector<std::function<void()>> held_;  // recorded before the start was known
};

}  // namespace platform::sim

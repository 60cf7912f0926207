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

// Each line reaches the file as soon as it is known, so a session that ends by a crash or a
// kill keeps everything up to it. Times are the clock's, in cycles since midnight; every action
// gets the wait since the one before it, and an action stamped before that one happens with it.
// What the session printed and sounded goes in as comments, in the rows of the runner's logs
// ("# event ROW", "# tone ROW", and "# tone stop TICK" where the tones were silenced), so that
// a replay can be held against the session.
class ScriptRecorder {
 public:
  // Where each line goes (without its newline), as soon as it is known.
  using LineSink = std::function<void(std::string_view line)>;
  explicit ScriptRecorder(LineSink write) : write_(std::move(write)) {}

  // The session's start, where its replay begins: the clock and the platform as they were.
  // What was recorded before is written after these, an action then as happening at `start`.
  void Begin(Cycles start, bool display, bool mouse, bool audio);

  // `whileDrawing`: the input arrived while the game was busy rather than waiting for it; the
  // line says so in a comment, since a replay gives it at the game's next wait.
  void Key(Cycles at, KeyCode key, bool whileDrawing = false);
  void Move(Cycles at, int x, int y, bool whileDrawing = false);
  void Down(Cycles at, bool whileDrawing = false);
  void Up(Cycles at, bool whileDrawing = false);
  void Break(Cycles at, bool whileDrawing = false);

  void Tone(const platform::Tone& tone);
  // The tones were silenced from `at` on.
  void ToneStop(Cycles at);
  void Event(Cycles at, std::string_view event);

 private:
  void Action(Cycles at, const std::string& command, bool whileDrawing);
  // Runs `record` now, or once the start is known.
  void WhenBegun(std::function<void()> record);
  void Write(const std::string& line);

  LineSink write_;
  std::optional<Cycles> start_;
  Cycles startTickCycles_ = 0;
  Cycles last_ = 0;                          // the time of the last action
  std::vector<std::function<void()>> held_;  // recorded before the start was known
};

// The runner's events.tsv and tones.tsv, header included, as a recording noted them.
std::string NotedEvents(std::string_view recording);
std::string NotedTones(std::string_view recording);

}  // namespace platform::sim

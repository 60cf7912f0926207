// A session written down as a script of the headless runner while it is played, line by line.
#include "platform/sim/script_recorder.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/sim/log_rows.h"
#include "platform/sim/script.h"

namespace platform::sim {
namespace {

// Seconds to nine places: the script's reader rounds them to the cycle they came from.
std::string Seconds(Cycles cycles) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9f", double(cycles) / double(kCyclesPerSecond));
  return text;
}

}  // namespace

void ScriptRecorder::Begin(Cycles start, bool display, bool mouse, bool audio) {
  if (start_) return;
  start_ = start;
  startTickCycles_ = start / kCyclesPerTick * kCyclesPerTick;
  last_ = start;
  Write("# BUNTER KNOBEL, a session as it was played: replay it with knobel-sim.");
  Write("clock " + Seconds(start));
  Write(std::string("display ") + (display ? "vga" : "none"));
  Write(std::string("mouse ") + (mouse ? "present" : "none"));
  Write(std::string("audio ") + (audio ? "present" : "none"));
  for (const auto& record : held_) record();
  held_.clear();
}

void ScriptRecorder::Key(Cycles at, KeyCode key, bool whileDrawing) {
  Action(at, "key " + KeyName(key), whileDrawing);
}

void ScriptRecorder::Move(Cycles at, int x, int y, bool whileDrawing) {
  Action(at, "move " + std::to_string(x) + " " + std::to_string(y), whileDrawing);
}

void ScriptRecorder::Down(Cycles at, bool whileDrawing) {
  Action(at, "down", whileDrawing);
}

void ScriptRecorder::Up(Cycles at, bool whileDrawing) {
  Action(at, "up", whileDrawing);
}

void ScriptRecorder::Break(Cycles at, bool whileDrawing) {
  Action(at, "break", whileDrawing);
}

void ScriptRecorder::Tone(const platform::Tone& tone) {
  WhenBegun([this, tone] {
    Write("# tone " + ToneLine(tone.start - startTickCycles_, tone.divider, tone.length));
  });
}

void ScriptRecorder::ToneStop(Cycles at) {
  WhenBegun([this, at] { Write("# tone stop " + TickText(at - startTickCycles_)); });
}

void ScriptRecorder::Event(Cycles at, std::string_view event) {
  WhenBegun([this, at, event = std::string(event)] {
    // What the game did before its start, a replay does at it.
    const Cycles since = std::max(at, startTickCycles_) - startTickCycles_;
    Write("# event " + EventLine(since / kCyclesPerTick, event));
  });
}

void ScriptRecorder::Action(Cycles at, const std::string& command, bool whileDrawing) {
  WhenBegun([this, at, command, whileDrawing] {
    if (at > last_) {
      Write("wait " + Seconds(at - last_));
      last_ = at;
    }
    Write(command + (whileDrawing ? "  # while drawing" : ""));
  });
}

void ScriptRecorder::WhenBegun(std::function<void()> record) {
  if (start_) {
    record();
  } else {
    held_.push_back(std::move(record));
  }
}

void ScriptRecorder::Write(const std::string& line) {
  write_(line);
}

namespace {
std::string NotedRows(std::string_view recording, std::string_view header,
                      std::string_view prefix) {
  std::string rows = std::string(header) + "\n";
  std::istringstream lines{std::string(recording)};
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(prefix) && !line.starts_with("# tone stop"))
      rows += line.substr(prefix.size()) + "\n";
  return rows;
}
}  // namespace

std::string NotedEvents(std::string_view recording) {
  return NotedRows(recording, kEventsHeader, "# event ");
}

std::string NotedTones(std::string_view recording) {
  return NotedRows(recording, kTonesHeader, "# tone ");
}

}  // namespace platform::sim

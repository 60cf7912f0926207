// A session written down as a script of the headless runner while it is played, line by line.
#include "platform/sim/script_recorder.h"

#include <algorithm>
#include <cstdio>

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

// Enough readings for a line of readable length.
constexpr int kReadingsPerLine = 12;

}  // namespace

void ScriptRecorder::Begin(Cycles start, bool display, bool mouse, bool audio,
                           std::string_view language) {
  if (start_) return;
  start_ = start;
  startTickCycles_ = start / kCyclesPerTick * kCyclesPerTick;
  lastReading_ = start;
  Write("format " + std::to_string(kNewestFormat));
  Write("# BUNTER KNOBEL, a session as it was played: replay it with knobel-sim.");
  Write("clock " + Seconds(start));
  Write(std::string("display ") + (display ? "vga" : "none"));
  Write(std::string("mouse ") + (mouse ? "present" : "none"));
  Write(std::string("audio ") + (audio ? "present" : "none"));
  // German, the default, is left unsaid, so that such a recording reads as it always did.
  if (language != "de") Write("language " + std::string(language));
  for (const auto& record : held_) record();
  held_.clear();
}

void ScriptRecorder::Reading(Cycles at) {
  // Reset at once, even before the start is known, because Look counts at once too. The rest goes
  // by the order of writing.
  looks_ = 0;
  WhenBegun([this, at] {
    // Only the step is kept: from a start at 1000, readings at 1040 and 1100 become "time 40 60".
    readings_ += " " + std::to_string(at - lastReading_);
    lastReading_ = at;
    lookWritten_ = 0;
    if (++readingsInLine_ == kReadingsPerLine) WriteReadings();
  });
}

void ScriptRecorder::Key(Cycles at, KeyCode key) {
  Action(at, "key " + KeyName(key));
}

void ScriptRecorder::Move(Cycles at, int x, int y) {
  Action(at, "move " + std::to_string(x) + " " + std::to_string(y));
}

void ScriptRecorder::Down(Cycles at) {
  Action(at, "down");
}

void ScriptRecorder::Up(Cycles at) {
  Action(at, "up");
}

void ScriptRecorder::Break(Cycles at) {
  Action(at, "break");
}

void ScriptRecorder::Language(Cycles at, std::string_view code) {
  Action(at, "language " + std::string(code));
}

void ScriptRecorder::Tone(const platform::Tone& tone) {
  WhenBegun([this, tone] {
    // Pending readings go out first, so the comment stands after the readings that came before it.
    WriteReadings();
    Write("# tone " + ToneLine(tone.start - startTickCycles_, tone.divider, tone.length));
  });
}

void ScriptRecorder::ToneStop(Cycles at) {
  WhenBegun([this, at] {
    WriteReadings();
    Write("# tone stop " + TickText(at - startTickCycles_));
  });
}

void ScriptRecorder::Event(Cycles at, std::string_view event) {
  // The text is copied, since a held record may run after the caller's view has ended.
  WhenBegun([this, at, event = std::string(event)] {
    WriteReadings();
    // What the game did before its start, a replay does at it.
    const Cycles since = std::max(at, startTickCycles_) - startTickCycles_;
    Write("# event " + EventLine(since / kCyclesPerTick, event));
  });
}

void ScriptRecorder::Action(Cycles at, const std::string& command) {
  // The look's number is taken now; by the time a held record runs, looks_ may have moved on.
  WhenBegun([this, at, command, look = looks_] {
    WriteReadings();
    // Inputs of the same look share one look line, and with it the arrival time of the first.
    if (look != lookWritten_) {
      Write("look " + std::to_string(look) + " " + std::to_string(at - lastReading_));
      lookWritten_ = look;
    }
    Write(command);
  });
}

void ScriptRecorder::WhenBegun(std::function<void()> record) {
  if (start_) {
    record();
  } else {
    held_.push_back(std::move(record));
  }
}

void ScriptRecorder::WriteReadings() {
  // Without this check an empty "time" line could be written, which the parser refuses.
  if (readings_.empty()) return;
  Write("time" + readings_);
  readings_.clear();
  readingsInLine_ = 0;
}

void ScriptRecorder::Write(const std::string& line) {
  write_(line);
}

}  // namespace platform::sim

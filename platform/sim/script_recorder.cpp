// A session written down as a script of the headless runner while it is played, line by line.
#include "platform/sim/script_recorder.h"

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

ScriptRecorder::ScriptRecorder(std::FILE* file, Cycles start)
    : file_(file), startTickCycles_(start / kCyclesPerTick * kCyclesPerTick), last_(start) {
  Write("# BUNTER KNOBEL, a session as it was played: replay it with knobel-sim.");
  Write("clock " + Seconds(start));
}

void ScriptRecorder::Settings(bool display, bool mouse, bool audio) {
  if (settled_) return;
  Write(std::string("display ") + (display ? "vga" : "none"));
  Write(std::string("mouse ") + (mouse ? "present" : "none"));
  Write(std::string("audio ") + (audio ? "present" : "none"));
  settled_ = true;
  for (const std::string& line : waiting_) Write(line);
  waiting_.clear();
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

void ScriptRecorder::Tone(const platform::Tone& tone) {
  Write("# tone " + ToneLine(tone.start - startTickCycles_, tone.divider, tone.length));
}

void ScriptRecorder::ToneStop(Cycles at) {
  Write("# tone stop " + TickText(at - startTickCycles_));
}

void ScriptRecorder::Event(Cycles at, std::string_view event) {
  Write("# event " + EventLine(at / kCyclesPerTick - startTickCycles_ / kCyclesPerTick, event));
}

void ScriptRecorder::Action(Cycles at, const std::string& command) {
  if (at > last_) {
    const std::string wait = "wait " + Seconds(at - last_);
    last_ = at;
    if (settled_) {
      Write(wait);
    } else {
      waiting_.push_back(wait);
    }
  }
  if (settled_) {
    Write(command);
  } else {
    waiting_.push_back(command);
  }
}

void ScriptRecorder::Write(const std::string& line) {
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

}  // namespace platform::sim

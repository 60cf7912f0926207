// The headless platform: virtual time that moves only while the program waits, scripted input,
// and records of the tones, the happenings and the pictures asked for.
#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <cmath>

#include "platform/code_page_437.h"
#include "platform/sim/log_rows.h"

namespace platform::sim {
namespace {
// After the script's last action the program may run on this long before the run is cut off.
constexpr Cycles kRunOn = Cycles(86400) * kCyclesPerSecond;
}  // namespace

SimPlatform::SimPlatform(Script script, std::function<void(const std::string&)> chooseLanguage)
    : script_(std::move(script)),
      chooseLanguage_(std::move(chooseLanguage)),
      start_(Cycles(std::llround(script_.settings.clockSeconds * double(kCyclesPerSecond)))),
      now_(start_),
      startTick_(start_ / kCyclesPerTick) {
  mouse_.present = script_.settings.mouse;
}

Cycles SimPlatform::Now() {
  if (ByReadings() && readingsGiven_ < script_.readings.size()) {
    now_ = std::max(now_, start_ + script_.readings[readingsGiven_++]);
    looks_ = 0;
  }
  return now_;
}

bool SimPlatform::Look() {
  ++looks_;
  bool performed = false;
  // An action is due once the game has made its readings and looks; one whose point the game
  // passed by (a script not made by this game) comes at the next look.
  while (next_ < script_.actions.size()) {
    const Action& action = script_.actions[next_];
    if (action.readingsBefore > readingsGiven_ ||
        (action.readingsBefore == readingsGiven_ && action.look > looks_)) {
      break;
    }
    // The game's clock as it woke to the input, for what it prints before it reads it again.
    now_ = std::max(now_, start_ + action.at);
    Perform(action);
    ++next_;
    performed = true;
  }
  return performed;
}

void SimPlatform::PumpEvents() {
  if (ByReadings()) Look();
}

MouseState SimPlatform::Mouse() {
  if (ByReadings()) Look();
  return mouse_;
}

void SimPlatform::WaitForEvent(Cycles deadline) {
  if (ByReadings()) {
    if (Look()) return;
    if (deadline == kNoDeadline && next_ < script_.actions.size()) {
      // A game that waits for input gets the next; in a recording of this game it was due
      // here already.
      const Action& action = script_.actions[next_];
      readingsGiven_ =
          std::max(readingsGiven_, std::min(action.readingsBefore, script_.readings.size()));
      if (readingsGiven_ > 0) now_ = std::max(now_, start_ + script_.readings[readingsGiven_ - 1]);
      looks_ = std::max(looks_, action.look - 1);
      Look();
      return;
    }
    // The next reading says when the wait ended.
    if (readingsGiven_ < script_.readings.size() && deadline != kNoDeadline) return;
    if (next_ < script_.actions.size()) return;  // they come at the next looks
  } else if (next_ < script_.actions.size()) {
    const Cycles due = start_ + script_.actions[next_].at;
    if (due <= deadline) {
      now_ = std::max(now_, due);
      while (next_ < script_.actions.size() && start_ + script_.actions[next_].at <= now_) {
        Perform(script_.actions[next_++]);
      }
      return;
    }
  }
  if (next_ == script_.actions.size() &&
      (deadline == kNoDeadline || deadline > start_ + script_.length + kRunOn)) {
    throw ScriptFinished{};
  }
  now_ = std::max(now_, deadline);
}

void SimPlatform::FinishScript() {
  for (; next_ < script_.actions.size(); ++next_) {
    const Action& action = script_.actions[next_];
    if (action.kind == Action::Kind::Snap || action.kind == Action::Kind::Text) Perform(action);
  }
}

void SimPlatform::Perform(const Action& action) {
  using Kind = Action::Kind;
  switch (action.kind) {
    case Kind::Key:
      sink_->KeyPressed(action.key.character, action.key.scanCode);
      break;
    case Kind::Move:
      MovePointer(action.x, action.y);
      break;
    case Kind::Down:
      mouse_.leftDown = true;
      mouse_.pressX = mouse_.x;
      mouse_.pressY = mouse_.y;
      break;
    case Kind::Up:
      mouse_.leftDown = false;
      break;
    case Kind::Snap:
      snapshots_[action.file] = display_ ? *display_ : Display{};
      break;
    case Kind::Text:
      textScreens_[action.file] = TextScreenLines(display_ ? *display_ : Display{});
      break;
    case Kind::Break:
      sink_->BreakRequested();
      break;
    case Kind::Language:
      if (chooseLanguage_) chooseLanguage_(action.language);
      break;
  }
}

// The pointer never leaves the bounds it is confined to.
void SimPlatform::MovePointer(int x, int y) {
  mouse_.x = std::clamp(x, bounds_.left, bounds_.right);
  mouse_.y = std::clamp(y, bounds_.top, bounds_.bottom);
}

void SimPlatform::PlayTone(const Tone& tone) {
  if (script_.settings.audio) {
    tones_.push_back({tone.start - StartTickCycles(), tone.divider, tone.length});
  }
}

void SimPlatform::StopTones(Cycles at) {
  const Cycles cut = at - StartTickCycles();
  std::erase_if(tones_, [cut](const ToneRow& t) { return t.start >= cut; });
  for (ToneRow& t : tones_) t.length = std::min(t.length, cut - t.start);
}

void SimPlatform::SetPointerVisible(bool visible) {
  if (visible == pointerVisible_) return;
  pointerVisible_ = visible;
  Log(PointerEvent(visible));
}

void SimPlatform::ConfinePointer(PointerBounds bounds) {
  bounds_ = bounds;
  MovePointer(mouse_.x, mouse_.y);
}

void SimPlatform::ModeSelected(int mode) {
  Log(ModeEvent(mode));
}

void SimPlatform::TextPrinted(int row, int column, std::string_view cp437) {
  Log(PrintEvent(row, column, cp437));
}

void SimPlatform::ErrorReported(int number, std::string_view place) {
  Log(ErrorEvent(number, place));
}

void SimPlatform::Ended() {
  Log(std::string(kEndEvent));
}

void SimPlatform::Log(std::string event) {
  events_.push_back({now_ / kCyclesPerTick - startTick_, std::move(event)});
}

std::string TextScreenLines(const Display& display) {
  std::string out;
  for (int row = 0; row < kTextScreenRows; ++row) out += TextRowUtf8(display.text, row) + "\n";
  return out;
}

}  // namespace platform::sim

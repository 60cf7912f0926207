// A platform that writes down everything the game got from another one, as a replayable script.
#include "desktop/recording_platform.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/sim/log_rows.h"
#include "services/text.h"

namespace desktop {

// Stands between the game and inner_: the game's calls go down, and keys and breaks come back up
// through this object, which recorder_ hears of before sink_ does. Connect has to run before input
// arrives, since sink_ is null until then. Whichever of Now, Look or Ended comes first starts the
// session through Begin. They share clock_, set by Now, Begin and Arrived; output events are
// stamped with it and take no new reading.
void RecordingPlatform::Connect(platform::InputSink& sink) {
  sink_ = &sink;
  inner_.Connect(*this);
}

platform::Cycles RecordingPlatform::Now() {
  if (begun_) {
    clock_ = inner_.Now();
  } else {
    // Begin has just read the clock, so the session's start and this first reading are the same
    // tick; a second reading could differ.
    Begin();
  }
  recorder_.Reading(clock_);
  return clock_;
}

void RecordingPlatform::Begin() {
  begun_ = true;
  if (!display_) display_ = inner_.IsVgaDisplay();
  // Asked of inner_ directly: this class's own Mouse would record a look before the recorder has
  // begun.
  const bool mouse = inner_.Mouse().present;
  clock_ = inner_.Now();
  recorder_.Begin(clock_, *display_, mouse, audio_,
                  services::LanguageCodes()[std::size_t(services::ChosenLanguage())]);
}

bool RecordingPlatform::IsVgaDisplay() {
  if (!display_) display_ = inner_.IsVgaDisplay();
  return *display_;
}

void RecordingPlatform::Look() {
  if (!begun_) Begin();
  recorder_.Look();
}

void RecordingPlatform::WaitForEvent(platform::Cycles deadline) {
  // Recorded before the wait, because input arrives from within the inner call and has to follow
  // its look in the script.
  Look();
  inner_.WaitForEvent(deadline);
}

void RecordingPlatform::PumpEvents() {
  Look();
  inner_.PumpEvents();
}

platform::Cycles RecordingPlatform::Arrived() {
  clock_ = inner_.Now();
  return clock_;
}

void RecordingPlatform::KeyPressed(std::uint8_t character, std::uint8_t scanCode) {
  recorder_.Key(Arrived(), {character, scanCode});
  sink_->KeyPressed(character, scanCode);
}

void RecordingPlatform::LanguageChosen(std::string_view code) {
  recorder_.Language(Arrived(), code);
}

void RecordingPlatform::BreakRequested() {
  recorder_.Break(Arrived());
  sink_->BreakRequested();
}

platform::MouseState RecordingPlatform::Mouse() {
  Look();
  const platform::MouseState now = inner_.Mouse();
  if (!now.present) return now;
  // Read on the first change and then reused, so one look's entries share a tick and a look
  // without changes leaves clock_ alone.
  std::optional<platform::Cycles> arrived;
  auto at = [&] {
    if (!arrived) arrived = Arrived();
    return *arrived;
  };
  auto moveTo = [&](int x, int y) {
    if (x != seen_.x || y != seen_.y) recorder_.Move(at(), x, y);
    seen_.x = x, seen_.y = y;
  };
  // A press since the last look, even one already released, went down where it was pressed.
  const bool pressed =
      now.leftDown && (!seen_.leftDown || now.pressX != seen_.pressX || now.pressY != seen_.pressY);
  if (pressed) {
    // Still down but pressed elsewhere means a release went unseen. Held at (10,10), then pressed
    // at (50,20) with the pointer now at (60,20), gives up, move to (50,20), down, move to
    // (60,20).
    if (seen_.leftDown) recorder_.Up(at());
    moveTo(now.pressX, now.pressY);
    recorder_.Down(at());
  }
  moveTo(now.x, now.y);
  if (seen_.leftDown && !now.leftDown) recorder_.Up(at());
  seen_ = now;
  return now;
}

void RecordingPlatform::PlayTone(const platform::Tone& tone) {
  recorder_.Tone(tone);
  inner_.PlayTone(tone);
}

void RecordingPlatform::StopTones(platform::Cycles at) {
  recorder_.ToneStop(at);
  inner_.StopTones(at);
}

void RecordingPlatform::SetPointerVisible(bool visible) {
  // Logged as the runner logs it: only a change.
  if (visible != pointerVisible_) recorder_.Event(clock_, platform::sim::PointerEvent(visible));
  pointerVisible_ = visible;
  inner_.SetPointerVisible(visible);
}

void RecordingPlatform::ModeSelected(int mode) {
  recorder_.Event(clock_, platform::sim::ModeEvent(mode));
  inner_.ModeSelected(mode);
}

void RecordingPlatform::TextPrinted(int row, int column, std::string_view cp437) {
  recorder_.Event(clock_, platform::sim::PrintEvent(row, column, cp437));
  inner_.TextPrinted(row, column, cp437);
}

void RecordingPlatform::ErrorReported(int number, std::string_view place) {
  recorder_.Event(clock_, platform::sim::ErrorEvent(number, place));
  inner_.ErrorReported(number, place);
}

void RecordingPlatform::Ended() {
  // A game that never read the clock or looked for input still gets a session start before its end
  // event.
  if (!begun_) Begin();
  recorder_.Event(clock_, platform::sim::kEndEvent);
  inner_.Ended();
}

}  // namespace desktop

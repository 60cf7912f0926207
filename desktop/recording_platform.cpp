// A platform that writes down everything the game got from another one, as a replayable script.
#include "desktop/recording_platform.h"

#include <algorithm>

#include "platform/sim/log_rows.h"

namespace desktop {

void RecordingPlatform::Connect(platform::InputSink& sink) {
  sink_ = &sink;
  inner_.Connect(*this);
}

void RecordingPlatform::Begin() {
  if (begun_) return;
  begun_ = true;
  if (!display_) display_ = inner_.IsVgaDisplay();
  recorder_.Begin(inner_.Now(), *display_, inner_.Mouse().present, audio_);
}

void RecordingPlatform::WaitForEvent(platform::Cycles deadline) {
  Begin();
  deadline_ = deadline;
  waitEnded_.reset();
  inner_.WaitForEvent(deadline);
  if (!waitEnded_) waitEnded_ = std::min(inner_.Now(), deadline);
  deadline_.reset();
}

std::pair<platform::Cycles, bool> RecordingPlatform::Stamp() {
  if (!deadline_) return {inner_.Now(), true};
  // Everything a wait delivers, the runner delivers in it: at the first input's time.
  if (!waitEnded_) waitEnded_ = std::min(inner_.Now(), *deadline_);
  return {*waitEnded_, false};
}

void RecordingPlatform::KeyPressed(std::uint8_t character, std::uint8_t scanCode) {
  const auto [at, whileDrawing] = Stamp();
  recorder_.Key(at, {character, scanCode}, whileDrawing);
  sink_->KeyPressed(character, scanCode);
}

void RecordingPlatform::BreakRequested() {
  const auto [at, whileDrawing] = Stamp();
  recorder_.Break(at, whileDrawing);
  sink_->BreakRequested();
}

bool RecordingPlatform::IsVgaDisplay() {
  if (!display_) display_ = inner_.IsVgaDisplay();
  return *display_;
}

platform::MouseState RecordingPlatform::Mouse() {
  const platform::MouseState now = inner_.Mouse();
  if (!now.present) return now;
  // The first look after a wait finds what the wait brought; a later one what came meanwhile.
  const bool whileDrawing = !waitEnded_;
  const platform::Cycles at = whileDrawing ? inner_.Now() : *waitEnded_;
  waitEnded_.reset();
  auto moveTo = [&](int x, int y) {
    if (x != seen_.x || y != seen_.y) recorder_.Move(at, x, y, whileDrawing);
    seen_.x = x, seen_.y = y;
  };
  // A press since the last look, even one already released, went down where it was pressed.
  const bool pressed =
      now.leftDown && (!seen_.leftDown || now.pressX != seen_.pressX || now.pressY != seen_.pressY);
  if (pressed) {
    if (seen_.leftDown) recorder_.Up(at, whileDrawing);
    moveTo(now.pressX, now.pressY);
    recorder_.Down(at, whileDrawing);
  }
  moveTo(now.x, now.y);
  if (seen_.leftDown && !now.leftDown) recorder_.Up(at, whileDrawing);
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
  if (visible != pointerVisible_)
    recorder_.Event(inner_.Now(), platform::sim::PointerEvent(visible));
  pointerVisible_ = visible;
  inner_.SetPointerVisible(visible);
}

void RecordingPlatform::ModeSelected(int mode) {
  recorder_.Event(inner_.Now(), platform::sim::ModeEvent(mode));
  inner_.ModeSelected(mode);
}

void RecordingPlatform::TextPrinted(int row, int column, std::string_view cp437) {
  recorder_.Event(inner_.Now(), platform::sim::PrintEvent(row, column, cp437));
  inner_.TextPrinted(row, column, cp437);
}

void RecordingPlatform::ErrorReported(int number, std::string_view place) {
  recorder_.Event(inner_.Now(), platform::sim::ErrorEvent(number, place));
  inner_.ErrorReported(number, place);
}

void RecordingPlatform::Ended() {
  Begin();
  recorder_.Event(inner_.Now(), platform::sim::kEndEvent);
  inner_.Ended();
}

}  // namespace desktop

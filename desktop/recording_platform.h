// A platform that writes down everything the game got from another one, as a replayable script.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "platform/sim/script_recorder.h"

namespace desktop {

// Passes every call on to `inner` and records what the game got from it: every reading of the
// clock, and every input with the look for input (a wait, a pump of events, a look at the
// mouse) that brought it, so that the headless runner gives the game the same clock and the
// same input at the same points, however long its drawing took. The session starts at the
// game's first reading of the clock or look for input. What the game printed and sounded goes
// into the script as comments, at the tick of the clock as the game last saw it: its last
// reading, or the arrival of the input it last woke to.
class RecordingPlatform final : public platform::Platform, private platform::InputSink {
 public:
  // `audio`: whether the tones reach a sound device.
  RecordingPlatform(platform::Platform& inner, platform::sim::ScriptRecorder& recorder, bool audio)
      : inner_(inner), recorder_(recorder), audio_(audio) {}

  void Connect(platform::InputSink& sink) override;
  platform::Cycles Now() override;
  void WaitForEvent(platform::Cycles deadline) override;
  void PumpEvents() override;
  bool IsVgaDisplay() override;
  void ShowDisplay(const platform::Display& display) override { inner_.ShowDisplay(display); }
  void PlayTone(const platform::Tone& tone) override;
  void StopTones(platform::Cycles at) override;
  platform::Cycles ToneLead() override { return inner_.ToneLead(); }
  platform::MouseState Mouse() override;
  void SetPointerVisible(bool visible) override;
  void ConfinePointer(platform::PointerBounds bounds) override { inner_.ConfinePointer(bounds); }
  void ModeSelected(int mode) override;
  void TextPrinted(int row, int column, std::string_view cp437) override;
  void ErrorReported(int number, std::string_view place) override;
  void Ended() override;

  // The player chose the language of this code, within a call of the inner platform's.
  void LanguageChosen(std::string_view code);

 private:
  void KeyPressed(std::uint8_t character, std::uint8_t scanCode) override;
  void BreakRequested() override;
  // The session's start, at the game's first reading of the clock or look for input.
  void Begin();
  void Look();
  // The clock as input arrives, which becomes the game's: it woke to it.
  platform::Cycles Arrived();

  platform::Platform& inner_;
  platform::sim::ScriptRecorder& recorder_;
  bool audio_;
  platform::InputSink* sink_ = nullptr;
  std::optional<bool> display_;  // as the game found it
  bool begun_ = false;
  platform::Cycles clock_ = 0;  // as the game last saw it
  platform::MouseState seen_;   // the mouse as the game last saw it
  bool pointerVisible_ = false;
};

}  // namespace desktop

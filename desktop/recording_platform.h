// A platform that writes down everything the game got from another one, as a replayable script.
#pragma once

#include "platform/platform.h"
#include "platform/sim/script_recorder.h"

namespace desktop {

// Passes every call on to `inner` and records the input as the game met it: keys and break
// requests when they are delivered, the mouse as the game sees it whenever it looks (a change of
// place, a press, a release), each at the clock of that moment. What the game printed and
// sounded goes into the script as comments.
class RecordingPlatform final : public platform::Platform, private platform::InputSink {
 public:
  // `audio`: whether the tones reach a sound device.
  RecordingPlatform(platform::Platform& inner, platform::sim::ScriptRecorder& recorder, bool audio)
      : inner_(inner), recorder_(recorder), audio_(audio) {}

  void Connect(platform::InputSink& sink) override;
  platform::Cycles Now() override { return inner_.Now(); }
  void WaitForEvent(platform::Cycles deadline) override { inner_.WaitForEvent(deadline); }
  void PumpEvents() override { inner_.PumpEvents(); }
  bool IsVgaDisplay() override;
  void ShowDisplay(const platform::Display& display) override { inner_.ShowDisplay(display); }
  void PlayTone(const platform::Tone& tone) override;
  void StopTones(platform::Cycles at) override;
  platform::MouseState Mouse() override;
  void SetPointerVisible(bool visible) override;
  void ConfinePointer(platform::PointerBounds bounds) override { inner_.ConfinePointer(bounds); }
  void ModeSelected(int mode) override;
  void TextPrinted(int row, int column, std::string_view cp437) override;
  void ErrorReported(int number, std::string_view place) override;
  void Ended() override;

 private:
  void KeyPressed(std::uint8_t character, std::uint8_t scanCode) override;
  void BreakRequested() override;

  platform::Platform& inner_;
  platform::sim::ScriptRecorder& recorder_;
  bool audio_;
  platform::InputSink* sink_ = nullptr;
  platform::MouseState seen_;  // the mouse as the game last saw it
  bool pointerVisible_ = false;
};

}  // namespace desktop

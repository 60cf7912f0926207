// A platform that writes down everything the game got from another one, as a replayable script.
#pragma once

#include <optional>

#include "platform/platform.h"
#include "platform/sim/script_recorder.h"

namespace desktop {

// Passes every call on to `inner` and records the input as the game met it, stamped so that the
// headless runner, whose time stands still while the game draws, gives it at the same point:
// - the session starts where the game first waits;
// - what arrived while the game waited (keys, break requests, and a mouse change that the game's
//   first look after the wait found) is stamped with the time that wait ended, which is never
//   later than its deadline;
// - what arrived while the game drew is stamped with the clock when it arrived (for the mouse:
//   when a later look found it), and the script says "while drawing": a replay gives it at the
//   game's next wait instead.
// What the game printed and sounded goes into the script as comments.
class RecordingPlatform final : public platform::Platform, private platform::InputSink {
 public:
  // `audio`: whether the tones reach a sound device.
  RecordingPlatform(platform::Platform& inner, platform::sim::ScriptRecorder& recorder, bool audio)
      : inner_(inner), recorder_(recorder), audio_(audio) {}

  void Connect(platform::InputSink& sink) override;
  platform::Cycles Now() override { return inner_.Now(); }
  void WaitForEvent(platform::Cycles deadline) override;
  void PumpEvents() override { inner_.PumpEvents(); }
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

 private:
  void KeyPressed(std::uint8_t character, std::uint8_t scanCode) override;
  void BreakRequested() override;
  // The time of an input that arrives now, and whether it arrived while the game drew.
  std::pair<platform::Cycles, bool> Stamp();
  void Begin();

  platform::Platform& inner_;
  platform::sim::ScriptRecorder& recorder_;
  bool audio_;
  platform::InputSink* sink_ = nullptr;
  std::optional<bool> display_;  // as the game found it
  bool begun_ = false;
  std::optional<platform::Cycles> deadline_;   // of the wait under way
  std::optional<platform::Cycles> waitEnded_;  // when the last wait ended, until the game looks
  platform::MouseState seen_;                  // the mouse as the game last saw it
  bool pointerVisible_ = false;
};

}  // namespace desktop

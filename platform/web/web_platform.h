// The platform of a browser page: a canvas, the page's keys, pointer and touch, and an audio
// worklet.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "platform/shared/mouse_tracker.h"
#include "platform/web/key_map.h"

namespace platform::web {

class WebPlatform final : public Platform {
 public:
  WebPlatform();

  void Connect(InputSink& sink) override { sink_ = &sink; }
  Cycles Now() override;
  void WaitForEvent(Cycles deadline) override;
  // Input reaches a page only while the program sleeps, and every sleep delivers it.
  void PumpEvents() override {}
  bool IsVgaDisplay() override;
  void ShowDisplay(const Display& display) override;
  void PlayTone(const Tone& tone) override;
  void StopTones(Cycles at) override;
  // The page's sound runs one tick behind the clock.
  Cycles ToneLead() override { return kCyclesPerTick; }
  MouseState Mouse() override;
  void SetPointerVisible(bool visible) override;
  void ConfinePointer(PointerBounds bounds) override;
  void TextPrinted(int row, int column, std::string_view cp437) override;
  void ErrorReported(int number, std::string_view place) override;
  void Ended() override;

  // From the page's event handlers, while the program sleeps: the events wait for the program.
  // What the page does with the key: leaves it to the browser, keeps it (for the game or the
  // colour view), or toggles fullscreen, the sound or the analysis, or chooses the next language,
  // which are the page's.
  enum class KeyUse { Browser, Kept, ToggleFullscreen, ToggleSound, ToggleAnalysis, NextLanguage };
  KeyUse KeyDown(std::string_view code, std::string_view key, KeyModifiers held);
  // While the page's analysis panel is open, the game's keys are dropped and left to the
  // browser, which gives them to the panel; the page's own keys still act.
  void HoldKeys(bool held) { keysHeld_ = held; }
  enum class PointerKind { Move, Down, Up };
  void Pointer(PointerKind kind, int x, int y);
  // Ends the program's wait with nothing to deliver, for it to look at what the page changed (the
  // language).
  void Wake() { events_.push_back({Event::Kind::Wake, {}, 0, 0}); }

 private:
  struct Event {
    enum class Kind { Key, Move, Down, Up, Wake } kind;
    KeyCode key;
    int x, y;
  };

  int DeliverInput();
  void Present();

  InputSink* sink_ = nullptr;
  Cycles origin_;  // the clock at the page's time origin
  std::vector<Event> events_;
  MouseTracker mouse_;
  PointerBounds bounds_{0, 0, kScreenWidth - 1, kScreenHeight - 1};
  bool colourBlind_;
  bool keysHeld_ = false;
  std::optional<std::array<Rgb, 16>> shownColours_;  // as the page last heard, for its keys
  const Display* display_ = nullptr;
  std::uint64_t shownVersion_ = 0;
  bool pictureShown_ = false;
  // The picture as the canvas takes it, on the heap: it is many times the page's stack.
  std::vector<std::uint8_t> rgba_ = std::vector<std::uint8_t>(kScreenWidth * kScreenHeight * 4);
};

}  // namespace platform::web

// The platform of the real machine: a window, the keyboard, the mouse and the sound card via SDL.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/picture_cover.h"
#include "platform/platform.h"
#include "platform/sdl/break_signals.h"
#include "platform/sdl/cycle_clock.h"
#include "platform/sdl/picture_window.h"
#include "platform/sdl/terminal_text.h"
#include "platform/sdl/tone_output.h"
#include "platform/shared/mouse_tracker.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace platform::sdl {

// What the player chooses with the window keys.
struct WindowChoices {
  bool fullscreen;
  ColourView view;
  bool muted;
};

// How the program starts on the desktop, and who hears of the player's window choices.
struct DesktopStart {
  WindowStart window;
  // No tone reaches a sound device (and none is opened) until Alt+M; the timing stays as it is
  // with sound.
  bool mute = false;
  // Alt+Enter, Alt+F or Alt+M changed a choice: all of them as they are now.
  std::function<void(const WindowChoices&)> windowChosen;
  // Alt+A shows the analysis view over the picture, drawn by this into a clear cover each time it
  // is shown and at RedrawAnalysis; without it, Alt+A does nothing.
  std::function<void(PictureCover& cover)> drawAnalysis;
  // Alt+T puts this text on the clipboard: what a player shares of the last round; nothing while
  // there is none, and then Alt+T leaves the clipboard as it is.
  std::function<std::optional<std::string>()> shareText;
  // Alt+S: the player chose the next language. The game's screen takes it on where it waits for
  // a key, so the key counts as input; the analysis view is drawn afresh. Without it, Alt+S does
  // nothing.
  std::function<void()> nextLanguage;
};

class SdlPlatform final : public Platform {
 public:
  explicit SdlPlatform(DesktopStart start = {});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  void Connect(InputSink& sink) override { sink_ = &sink; }

  Cycles Now() override { return clock_.Now(); }
  void WaitForEvent(Cycles deadline) override;
  void PumpEvents() override;

  bool IsVgaDisplay() override;
  void ShowDisplay(const Display& display) override;

  void PlayTone(const Tone& tone) override {
    if (!muted_) tones_.Play(tone);
  }
  void StopTones(Cycles at) override { tones_.StopAt(at); }
  Cycles ToneLead() override { return ToneOutput::kLead; }

  MouseState Mouse() override;
  void SetPointerVisible(bool visible) override;
  void ConfinePointer(PointerBounds bounds) override;

  void ErrorReported(int number, std::string_view place) override;
  void Ended() override;

  // Draws the analysis view afresh if it is shown, for what it shows has changed.
  void RedrawAnalysis();

 private:
  // SDL's event queue, alive from first to last.
  struct EventQueue {
    EventQueue();
    ~EventQueue();
  };
  // Hands all waiting input to the sink; the number of input events, mouse ones included.
  int DeliverInput();
  int Handle(const SDL_Event& event);
  int HandleKey(const SDL_KeyboardEvent& event);
  void ShowAnalysis(bool shown);
  void CopyShareText();
  // Sleeps until the monotonic time `until` (kForever: no limit) or until SDL has an event.
  void Block(Nanoseconds until);
  // The last stretch before `until`, slept to the nanosecond, which still ends at the window's
  // next event or a break request.
  void SleepPrecisely(int windowEvents, Nanoseconds until);
  // Alt+M: muted, the tones already given fall silent and new ones go nowhere; the game's time
  // is the clock's either way.
  void ToggleSound();

  DesktopStart start_;
  EventQueue events_;  // before the signal thread, which may post to it
  CycleClock clock_;
  BreakSignals breaks_;
  bool muted_;
  // Destroyed after the sound, which waits for an opening of its device under way: SDL's video
  // shuts down only once no other thread starts SDL's sound.
  std::unique_ptr<PictureWindow> window_;   // from IsVgaDisplay on, if there is a display
  std::unique_ptr<PictureCover> analysis_;  // while the analysis view is shown
  bool displayChecked_ = false;
  ToneOutput tones_;
  TerminalText terminal_;
  std::optional<std::uint64_t> textVersion_;  // of the text screen last written
  InputSink* sink_ = nullptr;
  MouseTracker mouse_;
  Nanoseconds nextPump_ = 0;
};

}  // namespace platform::sdl

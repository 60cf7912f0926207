// The seam between the game and the outside world: clock, input, picture, tones, pointer.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/vga.h"

namespace platform {

inline constexpr Cycles kNoDeadline = std::numeric_limits<Cycles>::max();

// What the display shows. The services own one of these and change it in place; a backend
// reads it whenever it is offered a frame.
struct Display {
  enum class Mode { Text, Graphics };
  Mode mode = Mode::Text;
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};  // colour numbers 0…15
  std::array<std::uint8_t, 16> palette = kDefaultPalette;           // 6-bit values
  std::array<std::uint8_t, kTextColumns * kTextScreenRows> text{};  // code page 437, mode 0
  std::uint64_t version = 0;  // raised at every change, so that unchanged frames can be skipped

  std::uint8_t& Pixel(int x, int y) { return pixels[std::size_t(y * kScreenWidth + x)]; }
  std::uint8_t Pixel(int x, int y) const { return pixels[std::size_t(y * kScreenWidth + x)]; }
};

struct MouseState {
  bool present = false;
  int x = 0, y = 0;  // picture pixels
  bool leftDown = false;
  int pressX = 0, pressY = 0;  // where the left button last went down
};

// Picture pixels, inclusive.
struct PointerBounds {
  int left, top, right, bottom;
};

// A square wave of kToneClockHz / divider Hz from `start` for `length` (time units of vga.h).
struct Tone {
  Cycles start;
  std::uint16_t divider;
  Cycles length;
  friend constexpr bool operator==(const Tone&, const Tone&) = default;
};

// The least a sound output runs behind the clock: one block of 5 ms.
inline constexpr Cycles kToneLead = kCyclesPerSecond / 200;

// Where the platform delivers input. Called only from within Platform calls on the program
// thread, so the receiver needs no locking.
class InputSink {
 public:
  // The PC key word: the character code, 0 for extended keys, and the scan code. Function
  // keys with Shift, Ctrl or Alt arrive with their own scan codes, as on a PC.
  virtual void KeyPressed(std::uint8_t character, std::uint8_t scanCode) = 0;
  virtual void BreakRequested() = 0;

 protected:
  ~InputSink() = default;
};

// Rules every backend keeps beside the calls' own contracts:
// - The display handed to ShowDisplay is the services' one, which lives as long as the process
//   and changes in place between calls (its version says when). A backend may keep the
//   reference and read it in any later call, and after Ended (the headless runner takes its
//   last pictures then), always on the program thread.
// - The game leaves an activity, and the program, by unwinding its stack to the program's loop
//   (the menu entered afresh, the end of the program); the headless runner ends a run by
//   throwing out of WaitForEvent. A sequence of calls can therefore stop between any two of
//   them (the pointer left confined or shown, tones left queued), and an exception can pass
//   through a backend that forwards to another. Every call is exception-neutral: it catches
//   nothing it did not throw and leaves the backend usable by the next call.
// - ModeSelected and TextPrinted record only: what the player sees reaches the backend through
//   ShowDisplay alone, so a backend may ignore them; they neither deliver input nor throw.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual void Connect(InputSink& sink) = 0;

  // The clock: cycles since midnight of the day the program started, never going back.
  virtual Cycles Now() = 0;
  // Blocks until `deadline` or until at least one input event has been delivered, whichever
  // comes first. With kNoDeadline it waits for input alone.
  virtual void WaitForEvent(Cycles deadline) = 0;
  // Delivers waiting input without blocking; called at every check point, so it must be cheap
  // when nothing is due.
  virtual void PumpEvents() = 0;

  // Whether a 640×480 16-colour screen can be shown to a person.
  virtual bool IsVgaDisplay() = 0;
  // A point at which the display must show `display` (at once or within one refresh).
  virtual void ShowDisplay(const Display& display) = 0;

  // Tones arrive in order of their start, never overlapping. StopTones silences the output
  // from `at` on and drops every tone that would sound later.
  virtual void PlayTone(const Tone& tone) = 0;
  virtual void StopTones(Cycles at) = 0;
  // How far behind the clock the sound runs: a tone that starts up to this far in the past
  // still sounds whole, and joins the one before it.
  virtual Cycles ToneLead() { return kToneLead; }

  virtual MouseState Mouse() = 0;
  virtual void SetPointerVisible(bool visible) = 0;
  virtual void ConfinePointer(PointerBounds bounds) = 0;

  // Happenings worth a record; the headless runner logs them.
  virtual void ModeSelected(int /*mode*/) {}
  virtual void TextPrinted(int /*row*/, int /*column*/, std::string_view /*cp437*/) {}
  // The one line of the error report, after the display has returned to text.
  virtual void ErrorReported(int number, std::string_view place) = 0;
  virtual void Ended() {}
};

}  // namespace platform

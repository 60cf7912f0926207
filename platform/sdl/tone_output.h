// The sound card: an audio device at 48,000 Hz mono that plays the tone schedule.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdl/cycle_clock.h"
#include "platform/sdl/server_buffer.h"
#include "platform/shared/tone_schedule.h"

struct SDL_Thread;

namespace platform::sdl {

// The device is open only while tones sound: an open device's thread wakes every block even
// when it plays silence, and so does a paused one. It opens with the first tone after a
// silence, on a thread of its own, so that the program (and its picture) never waits for a sound
// server; the tones scheduled meanwhile sound once it is open, none cut. Without a device tones
// are dropped, and the program keeps its timing, which never depends on the sound. A failed
// opening (a sound server restarting, a headset being switched) is tried again at the first tone
// after a silence of 1 s, then 2, 4 … 30 s after each further failure; the first failure is
// named on stderr, once. A sound server that once ran dry while a tone sounded (the stream fell
// behind the time, on a machine too busy to refill it) gets a longer buffer from the next opening
// on, until a minute has passed without it running dry; a buffer the user set stands.
class ToneOutput {
 public:
  // How late a tone may be asked for and still join the one before: the stream is rendered a
  // block behind the clock at each block's start and two blocks behind just before the next, so
  // a tone asked up to two blocks late mostly joins without a gap, and otherwise starts at the
  // first sample not yet rendered. A program woken late under load asks that late.
  static constexpr Cycles kLead = kCyclesPerSecond / 100;

  explicit ToneOutput(const CycleClock& clock);
  ~ToneOutput();
  ToneOutput(const ToneOutput&) = delete;
  ToneOutput& operator=(const ToneOutput&) = delete;

  void Play(const Tone& tone);
  void StopAt(Cycles at);
  // The device with this id went away; the tones given to it are dropped.
  void DeviceRemoved(std::uint32_t deviceId);
  // Lets go of the device and SDL's sound system once the last tone has had time to reach the
  // speaker; when to call again, or nothing when there is nothing to let go. Letting go waits
  // for SDL's sound threads (up to 100 ms for a device watcher), so the program calls this
  // only while it waits for input.
  std::optional<Nanoseconds> ReleaseWhenIdle(Nanoseconds now);
  // Waits for an opening under way: SDL counts its systems' users without a lock, so the program
  // thread shuts down no other system of SDL's while one is being started.
  void AwaitOpening() { CollectOpening(true); }
  // Lets the scheduled tones sound out (bounded, never stuck on a stalled device), then lets go.
  void Finish();

 private:
  // What an opening gives: whether SDL's sound system is up, and the device (0: none).
  struct Opened {
    bool subsystem;
    std::uint32_t device;
    std::string error;  // SDL's, where the device did not open
  };
  Opened Open();
  static int OpenOnThread(void* self);
  // Takes the result of an opening once it is there, or waits for it.
  void CollectOpening(bool wait);
  void TakeOpened();
  // The server's buffer for the opening about to start.
  void ChooseServerBuffer();
  void Close();
  static void Fill(void* self, std::uint8_t* stream, int bytes);

  const CycleClock& clock_;
  ToneSchedule schedule_;
  // From an opening's start until it is collected. An SDL thread, which frees SDL's data for the
  // thread when it ends.
  SDL_Thread* opener_ = nullptr;
  Opened opened_{};  // the opener's result, once `openerDone_`
  std::atomic<bool> openerDone_ = false;
  Cycles retryAt_ = 0;  // after a failed opening: no other before this
  Cycles backOff_;      // to wait after the next failure
  bool failureSaid_ = false;
  bool subsystem_ = false;             // SDL's sound system is up
  std::uint32_t device_ = 0;           // 0: no device open
  std::atomic<Cycles> lastSound_ = 0;  // the clock at the last block that held a tone
  std::int64_t streamSample_ = 0;  // audio thread only, while the device is open: the next sample
  // The server's buffer, as the user set it or as chosen for each opening; set before the
  // opening starts, read by the audio thread.
  const int userBufferMilliseconds_;  // 0: none set
  int bufferMilliseconds_ = ServerBuffer::kShortMilliseconds;
  ServerBuffer serverBuffer_;
  Cycles streamStart_ = 0;  // audio thread only, while the device is open: its first block's clock
  static constexpr Cycles kNotDry = -1;
  std::atomic<Cycles> ranDryAt_ = kNotDry;  // the clock when the server last ran dry
};

}  // namespace platform::sdl

// The sound card: an audio device at 48,000 Hz mono that plays the tone schedule.
#pragma once

#include <cstdint>

#include "platform/sdl/cycle_clock.h"
#include "platform/sdl/tone_schedule.h"

namespace platform::sdl {

// Without a device (none there, or lost during the run) tones are dropped: the program keeps
// its timing, which never depends on the sound.
class ToneOutput {
 public:
  explicit ToneOutput(const CycleClock& clock);
  ~ToneOutput();
  ToneOutput(const ToneOutput&) = delete;
  ToneOutput& operator=(const ToneOutput&) = delete;

  void Play(const Tone& tone);
  void StopAt(Cycles at);
  // The device with this id went away.
  void DeviceRemoved(std::uint32_t deviceId);
  // Lets the scheduled tones sound out (bounded, never stuck on a stalled device), then
  // closes the device.
  void Finish();
  // Without a device, lets go of SDL's sound system, whose device watcher would otherwise wake
  // ten times a second for the whole run. Letting go waits for that watcher, up to 100 ms, so
  // the program calls this when it waits anyway, not before its first frame.
  void ReleaseUnused();

 private:
  static void Fill(void* self, std::uint8_t* stream, int bytes);

  const CycleClock& clock_;
  ToneSchedule schedule_;
  bool subsystem_ = false;         // SDL's sound system is up
  std::uint32_t device_ = 0;       // 0: no device
  std::int64_t streamSample_ = 0;  // audio thread only: the next sample to render
};

}  // namespace platform::sdl

// How much sound the sound server holds ahead of the speaker: little, for a sound close behind
// its tick; more for a while after the server has run dry on a machine too busy to refill it.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/shared/square_wave.h"
#include "platform/vga.h"

namespace platform::sdl {

class ServerBuffer {
 public:
  static constexpr int kShortMilliseconds = 20;
  // Enough for the longest wait of the audio thread seen on a machine at full load.
  static constexpr int kLongMilliseconds = 60;
  // How long the buffer stays long after the server last ran dry.
  static constexpr Cycles kQuietTime = 60 * kCyclesPerSecond;
  // How long a stream runs after its buffer's first filling before it is judged.
  static constexpr std::int64_t kSettlingSamples = kSampleRate / 20;

  // Whether a stream given `written` samples in the `elapsed` time since its first block, through
  // a buffer of `milliseconds`, let the server run dry or all but: the server plays in real time
  // from the first block on, and each sample it lacks pushes what follows later, so what was
  // written must stay at least a block of `margin` samples ahead of the time. (A stream lasts
  // seconds, over which a sound card's clock and the machine's agree within a few samples.)
  static constexpr bool RanDry(Cycles elapsed, std::int64_t written, int milliseconds,
                               std::int64_t margin) {
    if (written < kSampleRate * milliseconds / 1000 + kSettlingSamples) return false;
    return written - elapsed * kSampleRate / kCyclesPerSecond < margin;
  }

  // The server ran dry, noticed at `at`.
  void RanDryAt(Cycles at) { longUntil_ = at + kQuietTime; }
  // The buffer for a device opened at `now`, in milliseconds.
  int ForOpening(Cycles now) const {
    return now < longUntil_ ? kLongMilliseconds : kShortMilliseconds;
  }

 private:
  Cycles longUntil_ = std::numeric_limits<Cycles>::min();
};

}  // namespace platform::sdl

// Tones: a queue of square waves that sound while the program goes on, and the beep.
#pragma once

#include <cstddef>
#include <source_location>

namespace services {

inline constexpr std::size_t kToneQueueCapacity = 256;

// A square wave of 1193182 ÷ (1193182 ÷ frequency) Hz for `ticks` clock ticks, in steps of
// 1/32 tick. Returns at once unless the queue is full; ticks = 0 silences and empties the queue.
void PlayTone(int frequency, double ticks,
              std::source_location where = std::source_location::current());
// About 800 Hz for 4.5 ticks; returns when it has sounded.
void Beep();

// When the last queued tone ends (in timer cycles), for End.
long long ToneQueueEnd();

}  // namespace services

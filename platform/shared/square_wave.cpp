// Square waves of the tone generator's divider, rendered sample-exactly at the audio output rate.
#include "platform/shared/square_wave.h"

#include <algorithm>
#include <cstdint>

namespace platform {

void RenderSquareWave(std::span<std::int16_t> out, std::int64_t outFirst, const SampledTone& tone) {
  // The tone generator counts a divider of 0 as 65536.
  const std::int64_t cyclesPerPeriod = tone.divider == 0 ? 65536 : tone.divider;
  // Half periods since the tone's start: n · 2·kToneClockHz / (kSampleRate · divider). The pattern
  // repeats exactly every kSampleRate · divider samples, which keeps the product small.
  const std::int64_t repeat = kSampleRate * cyclesPerPeriod;
  const std::int64_t from = std::max(tone.first, outFirst);
  const std::int64_t to = std::min(tone.end, outFirst + std::int64_t(out.size()));
  for (std::int64_t sample = from; sample < to; ++sample) {
    const std::int64_t halfPeriods = (sample - tone.first) % repeat * 2 * kToneClockHz / repeat;
    out[std::size_t(sample - outFirst)] = halfPeriods % 2 == 0 ? kToneAmplitude : -kToneAmplitude;
  }
}

}  // namespace platform

// Square waves of the tone generator's divider, rendered sample-exactly at the audio output rate.
#pragma once

#include <cstdint>
#include <span>

#include "platform/vga.h"

namespace platform {

inline constexpr std::int64_t kSampleRate = 48000;
// About a fifth of full scale: square waves sound loud.
inline constexpr std::int16_t kToneAmplitude = 6000;

// A tone placed on the sample stream: it sounds on samples [first, end).
struct SampledTone {
  std::int64_t first, end;
  std::uint16_t divider;
};

// Writes the part of `tone` that falls into `out`, whose element 0 is stream sample `outFirst`.
// The wave starts high at the tone's first sample and toggles every divider/2 cycles of the
// tone clock (kToneClockHz), the phase carried exactly; samples outside the tone are left alone.
void RenderSquareWave(std::span<std::int16_t> out, std::int64_t outFirst, const SampledTone& tone);

}  // namespace platform

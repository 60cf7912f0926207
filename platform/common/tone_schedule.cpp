// The tones still to sound, shared between the program thread and the audio thread.
#include "platform/common/tone_schedule.h"

#include <algorithm>
#include <cstdlib>

#include "platform/common/floor_divide.h"
#include "platform/common/square_wave.h"

namespace platform {

void ToneSchedule::Add(const Tone& tone) {
  std::lock_guard lock(mutex_);
  // A tone of the same pitch that follows without a gap carries on the wave: one longer tone.
  if (!tones_.empty() && tones_.back().divider == tone.divider &&
      tones_.back().start + tones_.back().length == tone.start) {
    tones_.back().length += tone.length;
    return;
  }
  if (tones_.empty() && SampleAt(tone.start) < renderedEnd_) {
    anchorCycles_ = tone.start;
    anchorSample_ = renderedEnd_;
  }
  tones_.push_back(tone);
}

void ToneSchedule::StopAt(Cycles at) {
  std::lock_guard lock(mutex_);
  std::erase_if(tones_, [at](const Tone& tone) { return tone.start >= at; });
  if (!tones_.empty()) {
    Tone& last = tones_.back();
    last.length = std::min(last.length, at - last.start);
  }
}

bool ToneSchedule::Empty() {
  std::lock_guard lock(mutex_);
  return tones_.empty();
}

std::int64_t ToneSchedule::SampleAt(Cycles cycles) const {
  return anchorSample_ + FloorDivide((cycles - anchorCycles_) * kSampleRate, kCyclesPerSecond);
}

void ToneSchedule::Render(std::span<std::int16_t> out, std::int64_t firstSample, Cycles now) {
  std::ranges::fill(out, std::int16_t(0));
  const std::int64_t end = firstSample + std::int64_t(out.size());
  const std::int64_t block = std::int64_t(out.size());
  std::lock_guard lock(mutex_);
  renderedEnd_ = end;
  if (firstSample == 0) {
    anchorCycles_ = tones_.empty() ? now : std::min(now, tones_.front().start);
    anchorSample_ = end + block;
  }
  if (tones_.empty()) {
    // `now` belongs one block after this one. Within a block of that the anchor stays, which
    // keeps the spacing of tones exact; beyond it the stream has drifted and is re-anchored.
    if (std::abs(SampleAt(now) - (end + block)) > block) {
      anchorCycles_ = now;
      anchorSample_ = end + block;
    }
    return;
  }
  for (const Tone& tone : tones_) {
    const SampledTone sampled{SampleAt(tone.start), SampleAt(tone.start + tone.length),
                              tone.divider};
    if (sampled.first >= end) break;
    RenderSquareWave(out, firstSample, sampled);
  }
  while (!tones_.empty() && SampleAt(tones_.front().start + tones_.front().length) <= end)
    tones_.pop_front();
}

}  // namespace platform

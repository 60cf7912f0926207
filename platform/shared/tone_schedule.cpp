// The tones still to sound, shared between the program thread and the audio thread.
#include "platform/shared/tone_schedule.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/shared/floor_divide.h"
#include "platform/shared/square_wave.h"

namespace platform {

namespace {
constexpr std::int64_t kSamplesPerTick = kCyclesPerTick * kSampleRate / kCyclesPerSecond;
}  // namespace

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
  // Where `now` belongs: one block after this one.
  const std::int64_t nowSample = end + block;
  std::lock_guard lock(mutex_);
  renderedEnd_ = end;
  if (firstSample == 0) lastSoundEnd_.reset();
  if (firstSample == 0) {
    anchorCycles_ = tones_.empty() ? now : std::min(now, tones_.front().start);
    anchorSample_ = nowSample;
  }
  // No tone is due and none can join what sounded last: the stream is a new one, or it has been
  // silent for a tick, after which a tone waits for the next tick. Then the stream follows the
  // clock within half a block, so that a tone sounds as soon behind it in every stream and drift
  // between the clock and the sound card does not pile up. Otherwise the anchor stays, which
  // keeps the spacing of tones exact.
  const bool due = !tones_.empty() && tones_.front().start <= now;
  const bool apart = !lastSoundEnd_ || firstSample - *lastSoundEnd_ >= kSamplesPerTick;
  if (!due && apart && std::abs(SampleAt(now) - nowSample) > block / 2) {
    anchorCycles_ = now;
    anchorSample_ = nowSample;
  }
  for (const Tone& tone : tones_) {
    const SampledTone sampled{SampleAt(tone.start), SampleAt(tone.start + tone.length),
                              tone.divider};
    if (sampled.first >= end) break;
    RenderSquareWave(out, firstSample, sampled);
    lastSoundEnd_ = std::min(sampled.end, end);
  }
  while (!tones_.empty() && SampleAt(tones_.front().start + tones_.front().length) <= end)
    tones_.pop_front();
}

}  // namespace platform

// The tones still to sound, shared between the program thread and the audio thread.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

#include "platform/platform.h"

namespace platform {

// Tones are kept in the clock's time units and placed on the sample stream through an anchor, a
// cycle count and the stream sample it falls on: sample = anchor sample + floor((cycles − anchor
// cycles) · 48000 / 1193180). One mapping for all tones keeps back-to-back tones gapless and
// their lengths exact.
class ToneSchedule {
 public:
  // Program thread. Tones arrive in order of their start and never overlap. A tone that follows
  // the one before without a gap and at its pitch continues its wave, unbroken. A tone that
  // arrives after silence with its start already rendered (the program asked for it late)
  // re-anchors the stream so that it sounds whole from the next block on.
  void Add(const Tone& tone);
  // Program thread. Silences from `at` on.
  void StopAt(Cycles at);
  bool Empty();

  // Audio thread: fills `out` with stream samples [firstSample, firstSample + out.size()) and
  // forgets the tones that have sounded. `now` is the clock at this call. A stream begins at
  // sample 0: it is anchored so that `now`, or the first tone if that started earlier (while the
  // device was opening), falls one block after this one, and no tone is cut at its start. While
  // nothing is scheduled, the stream is re-anchored whenever `now` would fall more than a block
  // away from one block after this one: a tone that starts now is then never cut, and drift
  // between the clock and the sound card does not pile up.
  void Render(std::span<std::int16_t> out, std::int64_t firstSample, Cycles now);

 private:
  std::int64_t SampleAt(Cycles cycles) const;

  std::mutex mutex_;
  std::deque<Tone> tones_;
  Cycles anchorCycles_ = 0;
  std::int64_t anchorSample_ = 0;
  std::int64_t renderedEnd_ = 0;  // the first sample of the stream not rendered yet
};

}  // namespace platform

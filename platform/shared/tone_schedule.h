// The tones still to sound, shared between the program thread and the audio thread.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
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
  // arrives after silence with its start already rendered (the program asked for it too late)
  // re-anchors the stream so that it sounds whole from the next block on.
  void Add(const Tone& tone);
  // Program thread. Silences from `at` on.
  void StopAt(Cycles at);
  bool Empty();

  // Audio thread: fills `out` with stream samples [firstSample, firstSample + out.size()) and
  // forgets the tones that have sounded. `now` is the clock at this call. A stream begins at
  // sample 0. It is anchored so that `now`, or the first tone if that started earlier (while the
  // device was opening), falls one block after this one: no tone is cut at its start, and a tone
  // asked for up to a block late still joins the one before. While no tone is due and nothing can
  // join the last sound (the stream is new or has been silent for a tick), the anchor follows the
  // clock within half a block, so that the sound stays as close behind the clock in every stream
  // and drift between the clock and the sound card does not pile up; otherwise it stays, and tones
  // keep their exact spacing.
  void Render(std::span<std::int16_t> out, std::int64_t firstSample, Cycles now);

 private:
  std::int64_t SampleAt(Cycles cycles) const;

  std::mutex mutex_;
  std::deque<Tone> tones_;
  Cycles anchorCycles_ = 0;
  std::int64_t anchorSample_ = 0;
  std::int64_t renderedEnd_ = 0;              // the first sample of the stream not rendered yet
  std::optional<std::int64_t> lastSoundEnd_;  // where the stream last fell silent
};

}  // namespace platform

// When a changed picture may be shown: at once, but never more often than the display refreshes;
// the answer to a key or a click at once, as soon as it is complete.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/sdl/cycle_clock.h"

namespace platform::sdl {

class FramePacer {
 public:
  explicit FramePacer(Nanoseconds refreshPeriod) : period_(refreshPeriod) {}

  // The window lost what it showed (it was shown, exposed or resized): present again.
  void Invalidate() { stale_ = true; }

  // A key or a click reached the game at `now`. Its answer is presented when the game next
  // waits, however soon after the frame before; until then, for at most one refresh, what the
  // game draws on the way is held back, so that no half-drawn answer comes first.
  void InputArrived(Nanoseconds now) { answerBy_ = now + period_; }

  // Whether the picture of `version` is to be presented at `now`, drawn on the way to a wait
  // (ShouldPresent) or complete, with the game waiting (ShouldPresentComplete); if so, it
  // counts as shown.
  bool ShouldPresent(std::uint64_t version, Nanoseconds now) {
    if (!Changed(version) || now < Earliest()) return false;
    Shown(version, now);
    return true;
  }
  bool ShouldPresentComplete(std::uint64_t version, Nanoseconds now) {
    if (!Changed(version) || now >= answerBy_) return ShouldPresent(version, now);
    Shown(version, now);
    return true;
  }

  // When the picture of `version`, held back by ShouldPresent, may be presented.
  std::optional<Nanoseconds> Due(std::uint64_t version) const {
    if (!Changed(version)) return {};
    return Earliest();
  }

 private:
  static constexpr Nanoseconds kNever = std::numeric_limits<Nanoseconds>::min();

  bool Changed(std::uint64_t version) const { return stale_ || version != shown_; }
  Nanoseconds Earliest() const { return std::max(next_, answerBy_); }
  void Shown(std::uint64_t version, Nanoseconds now) {
    shown_ = version;
    stale_ = false;
    next_ = now + period_;
    answerBy_ = kNever;
  }

  Nanoseconds period_;
  Nanoseconds next_ = kNever;
  Nanoseconds answerBy_ = kNever;  // while a key's answer is being drawn: one refresh after it
  std::uint64_t shown_ = 0;
  bool stale_ = true;
};

}  // namespace platform::sdl

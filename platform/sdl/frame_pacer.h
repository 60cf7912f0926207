// When a changed picture may be shown: at once, but never more often than the display refreshes.
#pragma once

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

  // Whether the picture of `version` is to be presented at `now`; if so, it counts as shown.
  bool ShouldPresent(std::uint64_t version, Nanoseconds now) {
    if (!Changed(version) || now < next_) return false;
    shown_ = version;
    stale_ = false;
    next_ = now + period_;
    return true;
  }

  // When the picture of `version`, held back by ShouldPresent, may be presented.
  std::optional<Nanoseconds> Due(std::uint64_t version) const {
    if (!Changed(version)) return {};
    return next_;
  }

 private:
  bool Changed(std::uint64_t version) const { return stale_ || version != shown_; }

  Nanoseconds period_;
  Nanoseconds next_ = std::numeric_limits<Nanoseconds>::min();
  std::uint64_t shown_ = 0;
  bool stale_ = true;
};

}  // namespace platform::sdl

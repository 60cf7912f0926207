// A text put together for the screen, held in place instead of on the heap.
//
// The page's program catches the game's endings only in the program's loop: they unwind every
// other frame without running its destructors. A text that waits with its frame, as one being
// printed does, must therefore own no memory, or each ending that came through a wait under it
// would leak it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace services {

class ComposedText {
 public:
  // A screen row's 80 cells: more than any text the program puts together.
  static constexpr std::size_t kCapacity = 80;

  ComposedText() = default;
  explicit ComposedText(std::string_view first) { *this += first; }

  // What no longer fits is left off.
  ComposedText& operator+=(std::string_view part) {
    const std::size_t taken = std::min(part.size(), kCapacity - size_);
    std::copy_n(part.data(), taken, bytes_.data() + size_);
    size_ += taken;
    return *this;
  }
  ComposedText& operator+=(char c) { return *this += std::string_view(&c, 1); }

  operator std::string_view() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, kCapacity> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace services

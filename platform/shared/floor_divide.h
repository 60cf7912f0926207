// Whole-number division that rounds down, for positions that may lie before their origin.
#pragma once

#include <concepts>

namespace platform {

// a ÷ b rounded towards minus infinity, where C++ rounds towards zero; b ≠ 0.
template <std::integral T>
constexpr T FloorDivide(T a, T b) {
  return T(a / b - (a % b != 0 && (a < 0) != (b < 0)));
}

}  // namespace platform

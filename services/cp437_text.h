// Screen texts written as UTF-8 in the source and turned into code page 437 bytes at compile time.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/code_page_437.h"

namespace services {

template <std::size_t N>
struct Cp437Text {
  char bytes[N]{};
  std::size_t size = 0;
  constexpr operator std::string_view() const { return {bytes, size}; }
};

namespace detail {
consteval char EncodeCp437(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return char(c);
  for (int b = 0x80; b < 0x100; ++b)
    if (platform::kCodePage437[std::size_t(b)] == c) return char(b);
  throw "character not in code page 437";  // a compile-time error, never thrown at run time
}
}  // namespace detail

// Cp437("für") gives the three bytes 'f', 0x81, 'r'.
template <std::size_t N>
consteval Cp437Text<N> Cp437(const char (&utf8)[N]) {
  Cp437Text<N> out;
  for (std::size_t i = 0; i + 1 < N;) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t c;
    if (lead < 0x80) {
      c = lead;
      i += 1;
    } else if ((lead & 0xE0) == 0xC0) {
      c = char32_t((lead & 0x1F) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
      i += 2;
    } else {
      c = char32_t((lead & 0x0F) << 12 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6 |
                   (static_cast<unsigned char>(utf8[i + 2]) & 0x3F));
      i += 3;
    }
    out.bytes[out.size++] = detail::EncodeCp437(c);
  }
  return out;
}

}  // namespace services

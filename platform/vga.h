// Hardware constants of the machine the game is written for: the picture, the timer, the palette.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextScreenRows = 25;  // the text screen of mode 0

// Time is counted in units of 1/1193180 s, in which the clock tick of 18.20648193359375 per
// second is exactly 65536 and a step of a tone's length (1/32 tick) is 2048.
using Cycles = std::int64_t;
inline constexpr Cycles kCyclesPerSecond = 1193180;
inline constexpr Cycles kCyclesPerTick = 65536;
inline constexpr Cycles kCyclesPerToneStep = kCyclesPerTick / 32;
inline constexpr double kTicksPerSecond = double(kCyclesPerSecond) / double(kCyclesPerTick);
inline constexpr double kSecondsPerTick = double(kCyclesPerTick) / double(kCyclesPerSecond);
// The tone generator's own clock: a tone of divider k sounds at 1193182 ÷ k Hz.
inline constexpr std::int64_t kToneClockHz = 1193182;
// The tick counter restarts at midnight after this many ticks.
inline constexpr std::int64_t kTicksPerDay = 0x1800B0;

struct Rgb {
  std::uint8_t r, g, b;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A 6-bit palette value is r g b R G B (bit 5 to bit 0): each high bit adds 170, each low bit 85.
constexpr Rgb RgbOf(std::uint8_t value) {
  auto channel = [value](int high, int low) {
    return std::uint8_t(((value >> high) & 1) * 170 + ((value >> low) & 1) * 85);
  };
  return {channel(2, 5), channel(1, 4), channel(0, 3)};
}

inline constexpr std::array<std::uint8_t, 16> kDefaultPalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

}  // namespace platform

// The rows of the headless runner's logs, tones.tsv and events.tsv, and the events they name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vga.h"

namespace platform::sim {

inline constexpr std::string_view kTonesHeader = "start_tick\tfrequency_hz\tlength_ticks";
inline constexpr std::string_view kEventsHeader = "tick\tevent";

// `start` counts from the run's start tick; ticks are written with their 1/32 fractions.
std::string ToneLine(Cycles start, std::uint16_t divider, Cycles length);
// Ticks with their 1/32 fractions, without trailing zeros: 3, 5.5, 7.03125.
std::string TickText(Cycles cycles);
std::string EventLine(std::int64_t tick, std::string_view event);

std::string ModeEvent(int mode);
std::string PrintEvent(int row, int column, std::string_view cp437);
std::string PointerEvent(bool visible);
std::string ErrorEvent(int number, std::string_view place);
inline constexpr std::string_view kEndEvent = "end";

}  // namespace platform::sim

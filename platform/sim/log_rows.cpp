// The rows of the headless runner's logs, tones.tsv and events.tsv, and the events they name.
#include "platform/sim/log_rows.h"

#include <cstdint>
#include <cstdio>

#include "platform/code_page_437.h"

namespace platform::sim {
std::string TickText(Cycles cycles) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5f", double(cycles) / double(kCyclesPerTick));
  std::string s = text;
  // The trim stops at the point, so 10.00000 becomes "10." and then 10, its own zero kept, while
  // 5.50000 becomes 5.5. Five places hold a 32nd exactly, as 1/32 is 0.03125.
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string ToneLine(Cycles start, std::uint16_t divider, Cycles length) {
  char hz[32];
  // Twice the divider gives half the frequency; the division is done in double, so the fraction is
  // kept.
  std::snprintf(hz, sizeof hz, "%.3f", double(kToneClockHz) / divider);
  return TickText(start) + "\t" + hz + "\t" + TickText(length);
}

std::string EventLine(std::int64_t tick, std::string_view event) {
  return std::to_string(tick) + "\t" + std::string(event);
}

std::string ModeEvent(int mode) {
  return "mode " + std::to_string(mode);
}

std::string PrintEvent(int row, int column, std::string_view cp437) {
  // The text goes last, so blanks inside it cannot be confused with those around row and column.
  return "print " + std::to_string(row) + " " + std::to_string(column) + " " + Cp437ToUtf8(cp437);
}

std::string PointerEvent(bool visible) {
  return visible ? "pointer shown" : "pointer hidden";
}

std::string ErrorEvent(int number, std::string_view place) {
  return "error " + std::to_string(number) + " " + std::string(place);
}

}  // namespace platform::sim

// The mouse zone kit: the pointer, and screen zones whose left-button clicks arrive as keys.
#include "mouse/mouse.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "services/input.h"
#include "services/mouse_device.h"
#include "services/system.h"
#include "services/time.h"

namespace mouse {
namespace {
struct Zone {
  int top, left, rows, columns, character, scanCode;
  // Half-open on both axes: top 3 with rows 2 covers rows 3 and 4, and a zone with no rows or no
  // columns contains nothing.
  bool Contains(int row, int column) const {
    return row >= top && row < top + rows && column >= left && column < left + columns;
  }
};

// The key PollMouseZones last delivered, kept so that the next poll can tell a held button from a
// new click.
struct Delivery {
  int character, scanCode;
  std::int64_t tick;
  int repeats;
};

// A key delivered again within this many ticks is a repeat of a held button.
constexpr std::int64_t kRepeatWindowTicks = 5;
constexpr std::int64_t kFirstRepeatTicks = 8;

// Kept in order of adding, since polling and removal both count back from the end.
std::vector<Zone> zones;
std::optional<Delivery> lastDelivery;

bool Present() {
  return services::ReadMouse().present;
}

void SetPointer(bool visible) {
  if (Present()) services::SetPointerVisible(visible);
}

// A poll that found nothing to do waits for input before it says so.
bool NothingToDo() {
  services::AwaitInput();
  return false;
}

// Among the last n zones, the one that the left button went down in and is still held over.
const Zone* ClickedZone(int n) {
  const platform::MouseState state = services::ReadMouse();
  if (n <= 0 || zones.empty() || !state.leftDown) return nullptr;
  const int pressRow = state.pressY / kCellSize + 1, pressColumn = state.pressX / kCellSize + 1;
  const auto first = zones.end() - std::min<std::ptrdiff_t>(n, std::ssize(zones));
  const auto zone = std::find_if(first, zones.end(),
                                 [&](const Zone& z) { return z.Contains(pressRow, pressColumn); });
  if (zone == zones.end() || !zone->Contains(state.y / kCellSize + 1, state.x / kCellSize + 1))
    return nullptr;
  return &*zone;
}

// The held button repeats its key: the first repeat after a delay, later ones every tick.
bool ButtonStaysDownFor(std::int64_t ticks) {
  const std::int64_t until = services::TickCount() + ticks;
  while (services::ReadMouse().leftDown && services::TickCount() < until)
    services::Await(until * platform::kCyclesPerTick);
  return services::ReadMouse().leftDown;
}
}  // namespace

void ShowMousePointer() {
  services::CheckPoint();
  SetPointer(true);
}

void HideMousePointer() {
  services::CheckPoint();
  SetPointer(false);
}

void SetMouseWindow(int top, int left, int rows, int columns) {
  services::CheckPoint();
  if (!Present()) return;
  services::ConfinePointer({(left - 1) * kCellSize, (top - 1) * kCellSize,
                            (left + columns - 2) * kCellSize, (top + rows - 2) * kCellSize});
}

void AddMouseZone(int top, int left, int rows, int columns, int character, int scanCode) {
  services::CheckPoint();
  if (zones.size() < kMaxZones) zones.push_back({top, left, rows, columns, character, scanCode});
}

int MouseZoneCount() {
  services::CheckPoint();
  return RegisteredZoneCount();
}

int RegisteredZoneCount() {
  return int(zones.size());
}

void RemoveMouseZones(int n) {
  services::CheckPoint();
  // A negative n removes nothing; with 5 zones, n = 2 leaves the oldest 3.
  zones.resize(n >= int(zones.size()) ? 0 : zones.size() - std::size_t(n < 0 ? 0 : n));
}

bool PollMouseZones(int n) {
  services::CheckPoint();
  if (services::KeyWaiting()) {
    SetPointer(false);
    return true;
  }
  if (!Present()) return NothingToDo();
  SetPointer(true);
  const Zone* zone = ClickedZone(n);
  if (!zone) return NothingToDo();

  int repeats = 0;
  if (lastDelivery && lastDelivery->character == zone->character &&
      lastDelivery->scanCode == zone->scanCode &&
      services::TickCount() - lastDelivery->tick <= kRepeatWindowTicks) {
    if (!ButtonStaysDownFor(lastDelivery->repeats == 0 ? kFirstRepeatTicks : 1)) {
      lastDelivery.reset();
      return false;
    }
    repeats = lastDelivery->repeats + 1;
  }
  services::ReplaceKeyboardBuffer(std::uint8_t(zone->character), std::uint8_t(zone->scanCode));
  lastDelivery = Delivery{zone->character, zone->scanCode, services::TickCount(), repeats};
  SetPointer(false);
  return true;
}

void ResetMouse() {
  zones.clear();
  lastDelivery.reset();
}

}  // namespace mouse

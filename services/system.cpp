// The services' link to the platform, the check point, and the one way out of the program.
#include "services/system.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "services/input.h"
#include "services/input_state.h"
#include "services/screen_state.h"
#include "services/services_state.h"
#include "services/sound.h"
#include "services/system_state.h"
#include "services/time.h"

namespace services {
namespace {
platform::Platform* current = nullptr;

void WaitForQueuedTones() {
  platform::Platform& p = ThePlatform();
  while (Now() < ToneQueueEnd()) p.WaitForEvent(ToneQueueEnd());
}

// Queued tones finish, then the display returns to the text screen.
void ReleaseDisplay() {
  WaitForQueuedTones();
  ScreenState& s = MutableScreen();
  s.mode = kTextMode;
  s.display.mode = platform::Display::Mode::Text;
  s.display.palette = platform::kDefaultPalette;
  ++s.display.version;
  ThePlatform().ShowDisplay(s.display);
}
}  // namespace

Attachment::Attachment(platform::Platform& platform) {
  if (current) throw std::logic_error("the services are already attached to a platform");
  current = &platform;
  platform.Connect(InputReceiver());
}

Attachment::~Attachment() {
  current = nullptr;
}

void ResetServices() {
  // The fresh state is made on the heap: with the picture it is far larger than the page's stack.
  servicesState = std::move(*std::make_unique<ServicesState>());
}

platform::Platform& ThePlatform() {
  return *current;
}

std::int16_t IsVgaDisplay() {
  return current->IsVgaDisplay() ? -1 : 0;
}

void CheckPoint() {
  current->PumpEvents();
  if (BreakPending()) End();
  CheckTrap();
}

void Await(platform::Cycles deadline) {
  const platform::Cycles nextTick = (TickCount() + 1) * platform::kCyclesPerTick;
  current->WaitForEvent(std::min(deadline, nextTick));
  if (Now() >= nextTick && BreakPending()) End();
}

void End() {
  ReleaseDisplay();
  current->Ended();
  throw ProgramEnd{0};
}

void ReportError(std::source_location where) {
  ReleaseDisplay();
  current->ErrorReported(5, std::string(where.file_name()) + ":" + std::to_string(where.line()));
  current->Ended();
  // An error is no success: the process says so in its status.
  throw ProgramEnd{1};
}

}  // namespace services

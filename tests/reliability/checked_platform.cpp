// The simulated platform under a watch: at every wait and check point of the program it checks
// the invariants that must hold whatever the input, and it counts what the run went through.
#include "tests/reliability/checked_platform.h"

#include <cstdint>

#include "mouse/mouse.h"
#include "round/geometry.h"
#include "round/guess_entry.h"
#include "services/cp437_text.h"
#include "services/input.h"
#include "services/screen_state.h"
#include "shell/program.h"
#include "tests/support/live_allocations.h"

namespace reliability {
namespace {
using platform::Cycles;
using platform::kCyclesPerTick;
using services::TrapState;

// The entry registers its seven zones between two waits and removes them all.
constexpr int kEntryZones = 7;
// A pending F10 fires at the next check point: within a tick, or once a held button's first
// repeat delay of eight ticks is over.
constexpr Cycles kTrapDelay = 10 * kCyclesPerTick;
// The reveal pauses 3 s and 2 s: 91 ticks.
constexpr Cycles kHandlerLength = 100 * kCyclesPerTick;
constexpr std::size_t kMaxViolations = 20;

constexpr std::uint16_t Divider(int hz) {
  return std::uint16_t(platform::kToneClockHz / hz);
}
constexpr platform::KeyCode kF10 = platform::FunctionKey(10);

bool OnGraphicsScreen() {
  return services::Screen().mode == services::kGraphicsMode;
}
}  // namespace

CheckedPlatform::CheckedPlatform(platform::sim::Script script)
    : sim_(std::move(script)), start_(sim_.Now()), lastNow_(start_) {}

CheckedPlatform::Outcome CheckedPlatform::Run() {
  Outcome outcome{false, 0};
  try {
    outcome = {true, shell::RunProgram(*this)};
  } catch (const platform::sim::ScriptFinished&) {
  }
  CheckRestingPlace(outcome);
  return outcome;
}

double CheckedPlatform::SimulatedSeconds() const {
  return double(lastNow_ - start_) / double(platform::kCyclesPerSecond);
}

void CheckedPlatform::Connect(platform::InputSink& sink) {
  game_ = &sink;
  sim_.Connect(*this);
}

void CheckedPlatform::WaitForEvent(Cycles deadline) {
  ++figures_.waits;
  CheckWaitingState();
  sim_.WaitForEvent(deadline);
  if (sim_.Now() < lastNow_) Violation("the clock went back");
  lastNow_ = sim_.Now();
}

void CheckedPlatform::PumpEvents() {
  if (mouse::RegisteredZoneCount() > kEntryZones) Violation("more than seven zones");
}

// An F10 press on the graphics screen either joins one that is pending or makes the reveal
// run once more.
void CheckedPlatform::KeyPressed(std::uint8_t character, std::uint8_t scanCode) {
  ++figures_.keys;
  const bool trapTakesIt =
      platform::KeyCode{character, scanCode} == kF10 && services::KeyTrapState() != TrapState::Off;
  figures_.f10Taken += trapTakesIt;
  unansweredF10_ += trapTakesIt && !services::KeyTrapPending() && OnGraphicsScreen();
  game_->KeyPressed(character, scanCode);
}

void CheckedPlatform::PlayTone(const platform::Tone& tone) {
  // Only the board's run of tones sounds 110 Hz, only a win 2000 Hz.
  if (tone.divider == Divider(110)) ++figures_.boards;
  if (tone.divider == Divider(2000)) ++figures_.wins;
}

void CheckedPlatform::TextPrinted(int row, int column, std::string_view cp437) {
  menuPrintedLast_ = row == 29 && column == 33 && cp437 == "<ESC> ENDE";
  if (menuPrintedLast_) CheckMenu();
  // Each run of the reveal prints its message before its first wait; one that follows at once
  // (F10 pressed during the last) is timed afresh.
  if (cp437 == std::string_view(services::Cp437("  DAS WÄRE ES GEWESEN !   "))) {
    ++figures_.reveals;
    handlerRunningSince_.reset();
    if (services::KeyTrapState() == TrapState::Running) --unansweredF10_;
  }
}

void CheckedPlatform::ErrorReported(int number, std::string_view place) {
  Violation("error " + std::to_string(number) + " " + std::string(place));
}

void CheckedPlatform::CheckWaitingState() {
  const int zones = mouse::RegisteredZoneCount();
  if (zones != 0 && zones != kEntryZones) Violation(std::to_string(zones) + " zones at a wait");
  if (rounds::RowCounter < 0 || rounds::RowCounter > rounds::kRows) {
    Violation("row counter " + std::to_string(rounds::RowCounter));
  }

  const TrapState trap = services::KeyTrapState();
  if (trap != TrapState::Off) trapArmedOnce_ = true;
  if (trap == TrapState::Off && trapArmedOnce_) Violation("the trap was turned off");
  if (trap == TrapState::Running && zones != 0) Violation("zones outlived their round");

  const Cycles now = sim_.Now();
  const bool firesNext =
      trap == TrapState::Armed && services::KeyTrapPending() && OnGraphicsScreen();
  if (!firesNext) {
    trapPendingSince_.reset();
  } else if (!trapPendingSince_) {
    trapPendingSince_ = now;
  } else if (now - *trapPendingSince_ > kTrapDelay) {
    Violation("a pending F10 was not acted on");
  }
  if (trap != TrapState::Running) {
    handlerRunningSince_.reset();
  } else if (!handlerRunningSince_) {
    handlerRunningSince_ = now;
  } else if (now - *handlerRunningSince_ > kHandlerLength) {
    Violation("the reveal did not end");
  }
}

// Every entry of the menu starts afresh: no zone left, the trap armed, the pointer hidden, the
// stack as deep as at the first entry.
void CheckedPlatform::CheckMenu() {
  ++figures_.menus;
  heapAtMenu_.push_back(test_support::LiveAllocations());
  if (mouse::RegisteredZoneCount() != 0) Violation("zones in the menu");
  if (services::KeyTrapState() != TrapState::Armed) Violation("the menu without the trap");
  if (pointerVisible_) Violation("the pointer shown in the menu");
  const void* frame = __builtin_frame_address(0);
  if (!menuFrame_) menuFrame_ = frame;
  if (frame != menuFrame_) Violation("the menu entered at another depth of the stack");
}

// Every activity ends in the menu or at the program's end.
void CheckedPlatform::CheckRestingPlace(const Outcome& outcome) {
  if (unansweredF10_ != 0) {
    Violation(std::to_string(unansweredF10_) + " F10 presses without their reveal");
  }
  if (outcome.programEnded) {
    if (outcome.exitStatus != 0) Violation("exit status " + std::to_string(outcome.exitStatus));
    if (!ended_) Violation("the program ended without its end");
    if (OnGraphicsScreen()) Violation("the program ended on the graphics screen");
    return;
  }
  if (!menuPrintedLast_) Violation("the script ended outside the menu");
  if (services::KeyTrapPending()) Violation("an F10 press still pending");
  if (mouse::RegisteredZoneCount() != 0) Violation("zones left at the end");
}

void CheckedPlatform::Violation(const std::string& what) {
  if (violations_.size() < kMaxViolations) {
    violations_.push_back(what + " at tick " +
                          std::to_string((sim_.Now() - start_) / kCyclesPerTick));
  }
}

}  // namespace reliability

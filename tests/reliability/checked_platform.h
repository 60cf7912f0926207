// The simulated platform under a watch: at every wait and check point of the program it checks
// the invariants that must hold whatever the input, and it counts what the run went through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"

namespace reliability {

struct RunFigures {
  long waits = 0;
  long keys = 0;      // key presses delivered to the program
  long f10Taken = 0;  // of those, F10 presses the trap took
  long menus = 0;     // the menu drawn in full
  long boards = 0;    // boards opened
  long wins = 0;
  long reveals = 0;  // the solution shown with its message
};

class CheckedPlatform final : public platform::Platform, private platform::InputSink {
 public:
  explicit CheckedPlatform(platform::sim::Script script);

  // Runs the game until it ends or the script is over. Any exception but the script's end
  // escapes to the caller.
  struct Outcome {
    bool programEnded;
    int exitStatus;
  };
  Outcome Run();

  // Empty when every invariant held, and the run ended with the program resting in the menu
  // or ended properly.
  const std::vector<std::string>& Violations() const { return violations_; }
  // Live heap allocations each time the menu was drawn in full.
  const std::vector<long>& HeapAtMenu() const { return heapAtMenu_; }
  const RunFigures& Figures() const { return figures_; }
  double SimulatedSeconds() const;

  void Connect(platform::InputSink& sink) override;
  platform::Cycles Now() override { return sim_.Now(); }
  void WaitForEvent(platform::Cycles deadline) override;
  void PumpEvents() override;
  bool IsVgaDisplay() override { return sim_.IsVgaDisplay(); }
  void ShowDisplay(const platform::Display& display) override { sim_.ShowDisplay(display); }
  void PlayTone(const platform::Tone& tone) override;
  void StopTones(platform::Cycles) override {}
  platform::MouseState Mouse() override { return sim_.Mouse(); }
  void SetPointerVisible(bool visible) override { pointerVisible_ = visible; }
  void ConfinePointer(platform::PointerBounds bounds) override { sim_.ConfinePointer(bounds); }
  void TextPrinted(int row, int column, std::string_view cp437) override;
  void ErrorReported(int number, std::string_view place) override;
  void Ended() override { ended_ = true; }

 private:
  void KeyPressed(std::uint8_t character, std::uint8_t scanCode) override;
  void BreakRequested() override { game_->BreakRequested(); }

  void CheckWaitingState();
  void CheckMenu();
  void CheckRestingPlace(const Outcome& outcome);
  void Violation(const std::string& what);

  // The logs of the simulated platform are left out: over hours of input they would grow, and
  // the heap must be seen to stay flat.
  platform::sim::SimPlatform sim_;
  platform::InputSink* game_ = nullptr;
  platform::Cycles start_;
  platform::Cycles lastNow_;
  bool trapArmedOnce_ = false;
  bool pointerVisible_ = false;
  bool ended_ = false;
  bool menuPrintedLast_ = false;
  std::optional<platform::Cycles> trapPendingSince_, handlerRunningSince_;
  long unansweredF10_ = 0;  // presses that must still start a reveal of the trap
  const void* menuFrame_ = nullptr;
  std::vector<long> heapAtMenu_;
  std::vector<std::string> violations_;
  RunFigures figures_;
};

}  // namespace reliability

// Fuzzes the headless runner's script reader and, for scripts it accepts, a short run of the game
// under them: no crash, hang, leak or undefined behaviour, no error report, logs in order.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tools/sim_runner.h"

namespace {
using platform::Cycles;

// Keeps each run short: a few hundred actions within ten minutes.
constexpr std::size_t kMaxActions = 200;
constexpr Cycles kMaxLength = 600 * platform::kCyclesPerSecond;

// Tones one after the other without overlapping, events in the order of their ticks.
bool LogsInOrder(const platform::sim::SimPlatform& sim) {
  Cycles toneEnd = 0;
  for (const platform::sim::ToneRow& tone : sim.Tones()) {
    if (tone.start < toneEnd || tone.length <= 0) return false;
    toneEnd = tone.start + tone.length;
  }
  std::int64_t tick = 0;
  for (const platform::sim::EventRow& row : sim.Events()) {
    if (row.tick < tick) return false;
    tick = row.tick;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::sim::Script script;
  try {
    script = platform::sim::ParseScript({reinterpret_cast<const char*>(data), size});
  } catch (const platform::sim::ScriptError&) {
    return 0;  // refused, naming the line: an expected outcome
  }
  if (script.actions.size() > kMaxActions || script.length > kMaxLength) return -1;
  std::optional<tools::SimRun> run;
  try {
    run.emplace(tools::RunScript(std::move(script)));
  } catch (const platform::sim::ScriptError&) {
    return 0;  // a language this runner has no translation of: refused before the game starts
  }
  // The game's own calls of the services never make an error.
  if (run->programEnded && run->exitStatus != 0) __builtin_trap();
  if (!LogsInOrder(*run->platform)) __builtin_trap();
  return 0;
}

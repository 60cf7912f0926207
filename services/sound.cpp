// Tones: a queue of square waves that sound while the program goes on, and the beep.
#include "services/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "services/screen_state.h"
#include "services/services_state.h"
#include "services/system.h"
#include "services/system_state.h"
#include "services/time.h"

namespace services {
namespace {
using platform::Cycles;
constexpr int kMinFrequency = 37, kMaxFrequency = 32767;
constexpr double kMaxTicks = 67108864;
constexpr std::uint16_t kBeepDivider = 1492;
constexpr int kBeepSteps = 144;  // 4.5 ticks
constexpr int kBeepWaitTicks = 8;

std::vector<Cycles>& toneEnds = servicesState.toneEnds;
std::optional<Cycles>& silentSince = servicesState.silentSince;

void DropFinished(Cycles now) {
  toneEnds.erase(toneEnds.begin(), std::find_if(toneEnds.begin(), toneEnds.end(),
                                                [now](Cycles end) { return end > now; }));
}

// Where a tone asked for at `asked` starts, and whether the request waits for that start. It
// follows the last queued tone without a gap. An output that has never sounded or has been
// silent for a tick or longer starts it on the next clock tick. After a shorter silence it starts
// at once; asked for within a device lead of the last tone's end, it starts at that end instead,
// so that a tone asked for as the one before ends (after a pause of that tone's length) joins it
// exactly when the program wakes a little late by the wall clock. A later one, a lead or more
// after that end, would be moved into the past by more than the sound can still play.
std::pair<Cycles, bool> NextToneStart(Cycles asked) {
  if (!toneEnds.empty()) return {toneEnds.back(), false};
  if (!silentSince || asked - *silentSince >= platform::kCyclesPerTick)
    return {(TickCount() + 1) * platform::kCyclesPerTick, true};
  if (asked - *silentSince <= ThePlatform().ToneLead()) return {*silentSince, false};
  return {asked, false};
}

// `asked` is the clock when the request came, before the screen was brought up to date.
void QueueTone(std::uint16_t divider, Cycles length, Cycles asked) {
  DropFinished(Now());
  while (toneEnds.size() >= kToneQueueCapacity) {
    Await(toneEnds.front());
    DropFinished(Now());
  }
  const auto [start, onNextTick] = NextToneStart(asked);
  toneEnds.push_back(start + length);
  silentSince = start + length;
  // Handed over before the wait for its tick, so that a sound device has that time to open.
  ThePlatform().PlayTone({start, divider, length});
  if (onNextTick)
    while (Now() < start) Await(start);
}
}  // namespace

long long ToneQueueEnd() {
  return toneEnds.empty() ? 0 : toneEnds.back();
}

void PlayTone(int frequency, double ticks, std::source_location where) {
  CheckPoint();
  if (frequency < kMinFrequency || frequency > kMaxFrequency) ReportError(where);
  if (!(ticks >= 0 && ticks <= kMaxTicks)) ReportError(where);
  const Cycles asked = Now();
  PresentScreen();
  if (ticks == 0) {
    ThePlatform().StopTones(asked);
    if (silentSince) silentSince = std::min(*silentSince, asked);
    toneEnds.clear();
    return;
  }
  const auto steps = std::max<Cycles>(1, Cycles(std::nearbyint(ticks * 32)));
  QueueTone(std::uint16_t(platform::kToneClockHz / frequency), steps * platform::kCyclesPerToneStep,
            asked);
}

void Beep() {
  CheckPoint();
  QueueTone(kBeepDivider, kBeepSteps * platform::kCyclesPerToneStep, Now());
  for (int i = 0; i < kBeepWaitTicks; ++i) WaitForTick();
}

}  // namespace services

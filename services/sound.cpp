// Tones: a queue of square waves that sound while the program goes on, and the beep.
#include "services/sound.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "services/screen.h"
#include "services/sound_state.h"
#include "services/system.h"
#include "services/time.h"

namespace services {
namespace {
using platform::Cycles;
constexpr int kMinFrequency = 37, kMaxFrequency = 32767;
constexpr double kMaxTicks = 67108864;
constexpr std::uint16_t kBeepDivider = 1492;
constexpr int kBeepSteps = 144;  // 4.5 ticks
constexpr int kBeepWaitTicks = 8;

// When each tone that has not finished yet ends, in order.
std::deque<Cycles> toneEnds;

void DropFinished(Cycles now) {
  while (!toneEnds.empty() && toneEnds.front() <= now) toneEnds.pop_front();
}

// A silent output starts the next tone on the next clock tick; otherwise it follows the last
// queued tone without a gap.
void QueueTone(std::uint16_t divider, Cycles length) {
  platform::Platform& p = ThePlatform();
  DropFinished(p.Now());
  while (toneEnds.size() >= kToneQueueCapacity) {
    Await(toneEnds.front());
    DropFinished(p.Now());
  }
  Cycles start;
  if (toneEnds.empty()) {
    WaitForTick();
    start = TickCount() * platform::kCyclesPerTick;
  } else {
    start = toneEnds.back();
  }
  toneEnds.push_back(start + length);
  p.PlayTone({start, divider, length});
}
}  // namespace

void ResetSound() {
  toneEnds.clear();
}

long long ToneQueueEnd() {
  return toneEnds.empty() ? 0 : toneEnds.back();
}

void PlayTone(int frequency, double ticks, std::source_location where) {
  CheckPoint();
  if (frequency < kMinFrequency || frequency > kMaxFrequency) ReportError(where);
  if (!(ticks >= 0 && ticks <= kMaxTicks)) ReportError(where);
  PresentScreen();
  if (ticks == 0) {
    ThePlatform().StopTones(ThePlatform().Now());
    toneEnds.clear();
    return;
  }
  const auto steps = std::max<Cycles>(1, Cycles(std::nearbyint(ticks * 32)));
  QueueTone(std::uint16_t(platform::kToneClockHz / frequency),
            steps * platform::kCyclesPerToneStep);
}

void Beep() {
  CheckPoint();
  QueueTone(kBeepDivider, kBeepSteps * platform::kCyclesPerToneStep);
  for (int i = 0; i < kBeepWaitTicks; ++i) WaitForTick();
}

}  // namespace services

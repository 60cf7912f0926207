// The audio worklet's half of the sound: the desktop's tone schedule and square waves, rendered
// block by block for the page's audio output.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/shared/tone_schedule.h"

namespace {
// An audio worklet renders 128 frames at a time.
constexpr std::size_t kBlockFrames = 128;

std::unique_ptr<platform::ToneSchedule> schedule = std::make_unique<platform::ToneSchedule>();
std::array<std::int16_t, kBlockFrames> block;
}  // namespace

extern "C" {

// A new stream, beginning at sample 0: after the output was suspended.
__attribute__((export_name("knobel_tones_restart"))) void knobel_tones_restart() {
  schedule = std::make_unique<platform::ToneSchedule>();
}

__attribute__((export_name("knobel_tones_add"))) void knobel_tones_add(double start, int divider,
                                                                       double length) {
  schedule->Add({platform::Cycles(start), std::uint16_t(divider), platform::Cycles(length)});
}

__attribute__((export_name("knobel_tones_stop"))) void knobel_tones_stop(double at) {
  schedule->StopAt(platform::Cycles(at));
}

__attribute__((export_name("knobel_tones_empty"))) bool knobel_tones_empty() {
  return schedule->Empty();
}

// The block of stream samples from `firstSample`, with the clock at `now`.
__attribute__((export_name("knobel_tones_render"))) const std::int16_t* knobel_tones_render(
    double firstSample, double now) {
  schedule->Render(block, std::int64_t(firstSample), platform::Cycles(std::llround(now)));
  return block.data();
}

}  // extern "C"

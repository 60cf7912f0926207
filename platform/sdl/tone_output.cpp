// The sound card: an audio device at 48,000 Hz mono that plays the tone schedule.
#include "platform/sdl/tone_output.h"

#include <SDL.h>

#include <span>

#include "platform/sdl/quiet_standard_error.h"
#include "platform/sdl/square_wave.h"

namespace platform::sdl {

namespace {
// 10 ms a block, which also paces SDL's file-writing driver in real time; the schedule's latency
// is one block.
constexpr Uint16 kBlockSamples = 480;
constexpr Uint32 kBlockMilliseconds = Uint32(kBlockSamples * 1000 / kSampleRate);
// Longer than any latency of a working device.
constexpr Nanoseconds kFinishLimit = 500 * kNanosecondsPerMillisecond;
}  // namespace

ToneOutput::ToneOutput(const CycleClock& clock) : clock_(clock) {
  const QuietStandardError quiet;
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_) return;
  SDL_AudioSpec want{};
  want.freq = int(kSampleRate);
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBlockSamples;
  want.callback = Fill;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

ToneOutput::~ToneOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void ToneOutput::ReleaseUnused() {
  if (device_ != 0 || !subsystem_) return;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

void ToneOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto& output = *static_cast<ToneOutput*>(self);
  std::span<std::int16_t> samples(reinterpret_cast<std::int16_t*>(stream),
                                  std::size_t(bytes) / sizeof(std::int16_t));
  output.schedule_.Render(samples, output.streamSample_, output.clock_.Now());
  output.streamSample_ += std::int64_t(samples.size());
}

void ToneOutput::Play(const Tone& tone) {
  if (device_ != 0) schedule_.Add(tone);
}

void ToneOutput::StopAt(Cycles at) {
  schedule_.StopAt(at);
}

void ToneOutput::DeviceRemoved(std::uint32_t deviceId) {
  if (deviceId != device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void ToneOutput::Finish() {
  if (device_ == 0) return;
  if (!schedule_.Empty()) {
    const Nanoseconds limit = MonotonicNow() + kFinishLimit;
    while (!schedule_.Empty() && MonotonicNow() < limit) SDL_Delay(5);
    // The last rendered blocks are still on their way to the speaker.
    SDL_Delay(2 * kBlockMilliseconds);
  }
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

}  // namespace platform::sdl

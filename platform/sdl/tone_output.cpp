// The sound card: an audio device at 48,000 Hz mono that plays the tone schedule.
#include "platform/sdl/tone_output.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>

#include "platform/sdl/quiet_libraries.h"
#include "platform/shared/program_message.h"
#include "platform/shared/square_wave.h"

namespace platform::sdl {

namespace {
// 5 ms a block, which also paces SDL's file-writing driver in real time. The stream runs a block
// behind the clock, so that a tone asked for up to that late still joins the one before.
constexpr Uint16 kBlockSamples = 240;
constexpr Uint32 kBlockMilliseconds = Uint32(kBlockSamples * 1000 / kSampleRate);
constexpr Nanoseconds kBlock = kBlockMilliseconds * kNanosecondsPerMillisecond;
// Longer than any latency of a working device.
constexpr Nanoseconds kFinishLimit = 500 * kNanosecondsPerMillisecond;
// How long the tones wait for a device after a failed opening: at first, and at most.
constexpr Cycles kFirstBackOff = kCyclesPerSecond, kLongestBackOff = 30 * kCyclesPerSecond;
// How long the device stays open after its last tone: the tone's last blocks are on their way to
// the speaker until then, and a tone that follows soon needs no new device.
constexpr Cycles kLinger = kCyclesPerSecond / 4;
// SDL asks a sound server to buffer no more than one block, which a busy desktop cannot always
// refill in time: the sound drops out. The server's own client library takes a longer buffer from
// the environment at each opening. Blocks are refilled as they play, so the buffer is the sound's
// latency beyond the block, and how long a loaded machine may keep the audio thread from running.
constexpr const char* kServerBufferVariable = "PULSE_LATENCY_MSEC";

// The server's buffer that the user set in the environment, or 0.
int UserBufferMilliseconds() {
  const char* set = std::getenv(kServerBufferVariable);
  return set != nullptr ? std::max(std::atoi(set), 0) : 0;
}
}  // namespace

ToneOutput::ToneOutput(const CycleClock& clock)
    : clock_(clock), backOff_(kFirstBackOff), userBufferMilliseconds_(UserBufferMilliseconds()) {
  if (userBufferMilliseconds_ > 0) {
    bufferMilliseconds_ = userBufferMilliseconds_;
  } else {
    setenv(kServerBufferVariable, std::to_string(bufferMilliseconds_).c_str(), 1);
  }
}

ToneOutput::~ToneOutput() {
  Close();
}

// On the opening's own thread; the program thread touches none of this until it collects it.
ToneOutput::Opened ToneOutput::Open() {
  QuietLibraries();
  Opened opened{subsystem_ || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0, 0, {}};
  // SDL keeps its error for each thread: it is taken here, on the opening's.
  if (!opened.subsystem) {
    opened.error = SDL_GetError();
    return opened;
  }
  SDL_AudioSpec want{};
  want.freq = int(kSampleRate);
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBlockSamples;
  want.callback = Fill;
  want.userdata = this;
  opened.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (opened.device == 0) {
    opened.error = SDL_GetError();
    return opened;
  }
  // A new stream, which the schedule anchors at its first block; the callback runs only from
  // the unpausing on.
  streamSample_ = 0;
  SDL_PauseAudioDevice(opened.device, 0);
  return opened;
}

int ToneOutput::OpenOnThread(void* self) {
  auto& output = *static_cast<ToneOutput*>(self);
  output.opened_ = output.Open();
  output.openerDone_.store(true, std::memory_order_release);
  return 0;
}

void ToneOutput::CollectOpening(bool wait) {
  if (opener_ == nullptr) return;
  if (!wait && !openerDone_.load(std::memory_order_acquire)) return;
  SDL_WaitThread(opener_, nullptr);
  opener_ = nullptr;
  TakeOpened();
}

void ToneOutput::TakeOpened() {
  subsystem_ = opened_.subsystem;
  device_ = opened_.device;
  if (device_ != 0) {
    backOff_ = kFirstBackOff;
    return;
  }
  // Nothing will play what was scheduled for a device that did not open.
  schedule_.StopAt(std::numeric_limits<Cycles>::min());
  retryAt_ = clock_.Now() + backOff_;
  backOff_ = std::min(2 * backOff_, kLongestBackOff);
  if (failureSaid_) return;
  failureSaid_ = true;
  WriteProgramMessage("no sound: " + opened_.error + "; the sound device is tried again later");
}

void ToneOutput::Close() {
  CollectOpening(true);
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

void ToneOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto& output = *static_cast<ToneOutput*>(self);
  std::span<std::int16_t> samples(reinterpret_cast<std::int16_t*>(stream),
                                  std::size_t(bytes) / sizeof(std::int16_t));
  const Cycles now = output.clock_.Now();
  // Noted before rendering, so that whoever finds the schedule empty finds the note too.
  if (output.streamSample_ == 0) output.streamStart_ = now;
  if (!output.schedule_.Empty()) {
    output.lastSound_ = now;
    if (ServerBuffer::RanDry(now - output.streamStart_, output.streamSample_,
                             output.bufferMilliseconds_, kBlockSamples)) {
      output.ranDryAt_ = now;
    }
  }
  output.schedule_.Render(samples, output.streamSample_, now);
  output.streamSample_ += std::int64_t(samples.size());
}

void ToneOutput::Play(const Tone& tone) {
  CollectOpening(false);
  const bool opening = device_ != 0 || opener_ != nullptr;
  if (!opening && clock_.Now() < retryAt_) return;
  schedule_.Add(tone);
  if (opening) return;
  ChooseServerBuffer();
  openerDone_ = false;
  opener_ = SDL_CreateThread(OpenOnThread, "knobel sound", this);
  if (opener_ != nullptr) return;
  // No thread to be had: the program opens the device itself.
  opened_ = Open();
  TakeOpened();
}

// On the program thread, while no device is open or opening. The variable is there from the
// construction on, so each choice replaces its value in place: a reader on another thread finds
// the one value or the other.
void ToneOutput::ChooseServerBuffer() {
  if (userBufferMilliseconds_ > 0) return;
  if (const Cycles at = ranDryAt_.exchange(kNotDry); at != kNotDry) serverBuffer_.RanDryAt(at);
  bufferMilliseconds_ = serverBuffer_.ForOpening(clock_.Now());
  setenv(kServerBufferVariable, std::to_string(bufferMilliseconds_).c_str(), 1);
}

void ToneOutput::StopAt(Cycles at) {
  schedule_.StopAt(at);
}

void ToneOutput::DeviceRemoved(std::uint32_t deviceId) {
  CollectOpening(false);
  if (deviceId != device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  schedule_.StopAt(std::numeric_limits<Cycles>::min());
}

std::optional<Nanoseconds> ToneOutput::ReleaseWhenIdle(Nanoseconds now) {
  CollectOpening(false);
  if (opener_ != nullptr) return now + kBlock;
  if (!subsystem_) return {};
  if (device_ != 0) {
    if (!schedule_.Empty()) return now + kBlock;
    const Nanoseconds due = clock_.MonotonicAt(lastSound_ + kLinger);
    if (now < due) return due;
  }
  Close();
  return {};
}

void ToneOutput::Finish() {
  CollectOpening(true);
  if (device_ != 0 && !schedule_.Empty()) {
    const Nanoseconds limit = MonotonicNow() + kFinishLimit;
    while (!schedule_.Empty() && MonotonicNow() < limit) SDL_Delay(5);
    // The last rendered blocks are still on their way to the speaker.
    SDL_Delay(2 * kBlockMilliseconds);
  }
  Close();
}

}  // namespace platform::sdl

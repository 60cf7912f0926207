// What the program plays, collected from a named pipe as it is written: by SDL's file-writing
// sound driver or by a recorder of a sound server's monitor.
#include "tests/e2e/audio_capture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace e2e {

AudioCapture::AudioCapture() : pipe_(directory_.Path() / "audio") {
  if (mkfifo(pipe_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
  // Open for writing as well: the program's openings never wait for a reader, and its closings
  // never end the stream.
  fd_ = open(pipe_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("cannot open " + pipe_.string());
  drainer_ = std::thread([this] { Drain(); });
}

AudioCapture::~AudioCapture() {
  stopping_ = true;
  drainer_.join();
  close(fd_);
}

EnvironmentChanges AudioCapture::Environment() const {
  return {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", pipe_.string()}};
}

std::int64_t AudioCapture::WallClockNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void AudioCapture::Drain() {
  char buffer[65536];
  while (!stopping_) {
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, 20) != 1) continue;
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n <= 0) continue;
    const std::int64_t now = WallClockNow();
    const std::lock_guard lock(mutex_);
    bytes_.append(buffer, std::size_t(n));
    arrivals_.emplace_back(std::int64_t(bytes_.size() / sizeof(std::int16_t)), now);
  }
}

std::vector<std::int16_t> AudioCapture::Samples() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::int16_t> samples(bytes_.size() / sizeof(std::int16_t));
  if (!samples.empty())
    std::memcpy(samples.data(), bytes_.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

std::optional<std::int64_t> AudioCapture::ArrivalOf(std::int64_t sample) const {
  const std::lock_guard lock(mutex_);
  // Each read that brought it or a later sample bounds when it came out: no later than the read,
  // less the samples after it. A recorder playing at the sample rate makes the tightest bound
  // the truest.
  std::optional<std::int64_t> arrival;
  for (const auto& [samples, at] : arrivals_) {
    if (samples <= sample) continue;
    const std::int64_t bound = at - (samples - 1 - sample) * 1'000'000'000 / 48000;
    arrival = std::min(arrival.value_or(bound), bound);
  }
  return arrival;
}

}  // namespace e2e

// What the program plays, collected from a named pipe as it is written: by SDL's file-writing
// sound driver or by a recorder of a sound server's monitor.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace e2e {

// The driver's file is a named pipe that the test drains: the program opens a new device for
// each run of tones, and the driver empties a plain file at every opening. The stream therefore
// holds the devices' streams one after the other, without the silence between them.
class AudioCapture {
 public:
  AudioCapture();
  ~AudioCapture();
  AudioCapture(const AudioCapture&) = delete;
  AudioCapture& operator=(const AudioCapture&) = delete;

  // SDL_AUDIODRIVER and SDL_DISKAUDIOFILE for the program.
  EnvironmentChanges Environment() const;
  const std::filesystem::path& Pipe() const { return pipe_; }
  // Samples at 48,000 a second, mono, signed 16 bits: all that arrived so far.
  std::vector<std::int16_t> Samples() const;
  // When a sample came out of a recorder that writes as the sound plays, by the wall clock
  // (CLOCK_REALTIME, in nanoseconds): the earliest that the reads from its own on allow. Nothing
  // for a sample that has not arrived.
  std::optional<std::int64_t> ArrivalOf(std::int64_t sample) const;
  // The clock of the arrivals.
  static std::int64_t WallClockNow();

 private:
  void Drain();

  TemporaryDirectory directory_;
  std::filesystem::path pipe_;
  int fd_ = -1;
  mutable std::mutex mutex_;
  std::string bytes_;
  // After each read: the samples that had arrived, and when.
  std::vector<std::pair<std::int64_t, std::int64_t>> arrivals_;
  std::atomic<bool> stopping_ = false;
  std::thread drainer_;
};

}  // namespace e2e

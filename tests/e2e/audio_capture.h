// What the program plays through SDL's file-writing sound driver, collected as it is written.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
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
  // Samples at 48,000 a second, mono, signed 16 bits: all that arrived so far.
  std::vector<std::int16_t> Samples() const;

 private:
  void Drain();

  TemporaryDirectory directory_;
  std::filesystem::path pipe_;
  int fd_ = -1;
  mutable std::mutex mutex_;
  std::string bytes_;
  std::atomic<bool> stopping_ = false;
  std::thread drainer_;
};

}  // namespace e2e

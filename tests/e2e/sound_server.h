// A sound server of the test's own, PulseAudio or PipeWire's PulseAudio front end, playing into a
// null sink whose monitor is recorded.
#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "tests/e2e/audio_capture.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {

enum class SoundServerKind { PulseAudio, PipeWire };

// Runs in a runtime folder of its own, with no system daemon, no autospawn and no idle exit: one
// null sink at 48,000 Hz, mono, the default sink. Its processes are stopped by their ids at the
// end. PipeWire comes with its session manager and a session bus of its own.
class SoundServer {
 public:
  explicit SoundServer(SoundServerKind kind);
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // What a client needs to reach this server and no other; SDL_AUDIODRIVER as well.
  EnvironmentChanges Environment() const;
  // Records the sink's monitor into `capture` until the server stops (parec), from when the sink
  // runs at the recorder's latency.
  void Record(AudioCapture& capture);

 private:
  void Start(const std::vector<std::string>& command);
  // Waits until the sink plays as soon behind as the recorder asks.
  void AwaitRecorderLatency() const;
  // Whether `pactl` with these arguments succeeds against the server.
  bool Control(const std::vector<std::string>& arguments) const;

  TemporaryDirectory directory_;
  std::deque<ChildProcess> processes_;  // stopped in reverse order
  std::optional<ChildProcess> recorder_;
};

// The programs that run the server and record it.
std::vector<std::string_view> SoundServerPrograms(SoundServerKind kind);

}  // namespace e2e

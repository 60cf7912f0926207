// A PulseAudio server of the test's own, playing into a null sink whose monitor is recorded.
#pragma once

#include <optional>

#include "tests/e2e/audio_capture.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {

// Runs in a runtime folder of its own, with no system daemon, no autospawn and no idle exit: one
// null sink at 48,000 Hz, mono, 16 bits, the default sink. Stopped by its process id at the end.
class SoundServer {
 public:
  SoundServer();
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // What a client needs to reach this server and no other; SDL_AUDIODRIVER as well.
  EnvironmentChanges Environment() const;
  // Records the sink's monitor into `capture` until the server stops (parec).
  void Record(AudioCapture& capture);
  pid_t Pid() const { return server_->Pid(); }

 private:
  TemporaryDirectory directory_;
  std::optional<ChildProcess> server_;
  std::optional<ChildProcess> recorder_;
};

bool PulseAudioInstalled();

}  // namespace e2e

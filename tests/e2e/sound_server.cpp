// A PulseAudio server of the test's own, playing into a null sink whose monitor is recorded.
#include "tests/e2e/sound_server.h"

#include <signal.h>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {
constexpr const char* kSink = "knobel";
}  // namespace

SoundServer::SoundServer() {
  std::ofstream(directory_.Path() / "client.conf") << "autospawn = no\n";
  const std::filesystem::path socket = directory_.Path() / "native";
  server_.emplace(
      std::vector<std::string>{
          "pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
          "--system=no",
          "--load=module-null-sink sink_name=" + std::string(kSink) +
              " rate=48000 channels=1 format=s16le",
          "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket.string()},
      Environment(),
      OutputFiles{directory_.Path() / "server.out", directory_.Path() / "server.err"});
  // Ready once a client gets its answer.
  for (const Clock::time_point end = Clock::now() + 10s;; std::this_thread::sleep_for(20ms)) {
    if (std::filesystem::exists(socket)) {
      ChildProcess info(
          {"pactl", "info"}, Environment(),
          OutputFiles{directory_.Path() / "info.out", directory_.Path() / "info.err"});
      if (info.WaitFor(5s) == 0) return;
    }
    if (server_->WaitFor(0s) || Clock::now() >= end)
      throw std::runtime_error("the sound server did not start: " +
                               Contents(directory_.Path() / "server.err"));
  }
}

SoundServer::~SoundServer() {
  if (recorder_) {
    recorder_->Signal(SIGTERM);
    recorder_->WaitFor(5s);
  }
  server_->Signal(SIGTERM);
  server_->WaitFor(5s);
}

EnvironmentChanges SoundServer::Environment() const {
  const std::string folder = directory_.Path().string();
  return {{"XDG_RUNTIME_DIR", folder},
          {"PULSE_RUNTIME_PATH", folder},
          {"PULSE_STATE_PATH", folder},
          {"PULSE_CLIENTCONFIG", folder + "/client.conf"},
          {"PULSE_SERVER", "unix:" + folder + "/native"},
          {"PULSE_SINK", std::nullopt},
          {"SDL_AUDIODRIVER", "pulseaudio"}};
}

void SoundServer::Record(AudioCapture& capture) {
  recorder_.emplace(std::vector<std::string>{"parec", "--device=" + std::string(kSink) + ".monitor",
                                             "--format=s16le", "--rate=48000", "--channels=1",
                                             "--latency-msec=5", "--raw"},
                    Environment(), OutputFiles{capture.Pipe(), directory_.Path() / "parec.err"});
}

bool PulseAudioInstalled() {
  return std::system("command -v pulseaudio >/dev/null 2>&1 && command -v parec >/dev/null 2>&1") ==
         0;
}

}  // namespace e2e

// A sound server of the test's own, PulseAudio or PipeWire's PulseAudio front end, playing into a
// null sink whose monitor is recorded.
#include "tests/e2e/sound_server.h"

#include <signal.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {
constexpr const char* kSink = "knobel";
const std::vector<std::string> kNullSink = {"module-null-sink", "sink_name=" + std::string(kSink),
                                            "rate=48000", "channels=1", "format=s16le"};

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}
}  // namespace

SoundServer::SoundServer(SoundServerKind kind) {
  std::ofstream(directory_.Path() / "client.conf") << "autospawn = no\n";
  const std::string folder = directory_.Path().string();
  if (kind == SoundServerKind::PulseAudio) {
    Start(
        {"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
         "--load=" + Joined(kNullSink),
         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + folder + "/pulse/native"});
  } else {
    Start({"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + folder + "/bus"});
    Start({"pipewire"});
    Start({"wireplumber"});
    Start({"pipewire-pulse"});
  }
  // Ready once a client gets its answer.
  for (const Clock::time_point end = Clock::now() + 10s; !Control({"info"});
       std::this_thread::sleep_for(50ms)) {
    if (Clock::now() >= end)
      throw std::runtime_error("the sound server did not start: " +
                               Contents(directory_.Path() / "errors0"));
  }
  if (kind == SoundServerKind::PipeWire) {
    std::vector<std::string> load = {"load-module"};
    load.insert(load.end(), kNullSink.begin(), kNullSink.end());
    if (!Control(load))
      throw std::runtime_error("no null sink on PipeWire: " +
                               Contents(directory_.Path() / "pactl.err"));
    // The module answers before its sink is known by name, at times on a busy machine.
    for (const Clock::time_point end = Clock::now() + 5s; !Control({"set-default-sink", kSink});
         std::this_thread::sleep_for(50ms)) {
      if (Clock::now() >= end)
        throw std::runtime_error("the null sink is not PipeWire's default: " +
                                 Contents(directory_.Path() / "pactl.err"));
    }
  }
}

SoundServer::~SoundServer() {
  if (recorder_) {
    recorder_->Signal(SIGTERM);
    recorder_->WaitFor(5s);
  }
  for (auto process = processes_.rbegin(); process != processes_.rend(); ++process) {
    process->Signal(SIGTERM);
    process->WaitFor(5s);
  }
}

void SoundServer::Start(const std::vector<std::string>& command) {
  const std::string n = std::to_string(processes_.size());
  processes_.emplace_back(
      command, Environment(),
      OutputFiles{directory_.Path() / ("output" + n), directory_.Path() / ("errors" + n)});
}

bool SoundServer::Control(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command = {"pactl"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  ChildProcess pactl(command, Environment(),
                     OutputFiles{directory_.Path() / "pactl.out", directory_.Path() / "pactl.err"});
  return pactl.WaitFor(5s) == 0;
}

EnvironmentChanges SoundServer::Environment() const {
  const std::string folder = directory_.Path().string();
  return {{"XDG_RUNTIME_DIR", folder},
          {"PULSE_RUNTIME_PATH", folder + "/pulse"},
          {"PULSE_STATE_PATH", folder + "/pulse"},
          {"PULSE_CLIENTCONFIG", folder + "/client.conf"},
          {"PULSE_SERVER", "unix:" + folder + "/pulse/native"},
          {"PULSE_SINK", std::nullopt},
          {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder + "/bus"},
          {"SDL_AUDIODRIVER", "pulseaudio"}};
}

void SoundServer::Record(AudioCapture& capture) {
  recorder_.emplace(std::vector<std::string>{"parec", "--device=" + std::string(kSink) + ".monitor",
                                             "--format=s16le", "--rate=48000", "--channels=1",
                                             "--latency-msec=5", "--raw"},
                    Environment(), OutputFiles{capture.Pipe(), directory_.Path() / "parec.err"});
  AwaitRecorderLatency();
}

// A null sink without a client that asks for a short latency renders up to 2 s ahead, and it
// keeps what it has rendered when one comes: a stream that starts before that has played out
// waits for it, and the program's first tones would sound up to 2 s late. A sound card's sink
// takes back what it has not played; here the test waits until the sink runs at the recorder's
// latency, as a desktop's sink runs at its clients'.
void SoundServer::AwaitRecorderLatency() const {
  constexpr std::int64_t kSettledMicroseconds = 20'000;
  for (const Clock::time_point end = Clock::now() + 5s;; std::this_thread::sleep_for(20ms)) {
    if (Control({"list", "sinks"})) {
      std::istringstream lines(Contents(directory_.Path() / "pactl.out"));
      for (std::string word; lines >> word;) {
        std::int64_t microseconds = 0;
        if (word == "Latency:" && lines >> microseconds && microseconds < kSettledMicroseconds)
          return;
      }
    }
    if (Clock::now() >= end) throw std::runtime_error("the null sink kept its latency");
  }
}

std::vector<std::string_view> SoundServerPrograms(SoundServerKind kind) {
  if (kind == SoundServerKind::PulseAudio) return {"pulseaudio", "pactl", "parec"};
  return {"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse", "pactl", "parec"};
}

}  // namespace e2e

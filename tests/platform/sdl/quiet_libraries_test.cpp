// The display and sound libraries stay quiet without the process's stderr being taken away.
#include "platform/sdl/quiet_libraries.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/cycle_clock.h"
#include "platform/sdl/picture_window.h"
#include "platform/sdl/tone_output.h"

namespace platform::sdl {
namespace {

// Each case runs in a child of its own, whose stderr the death test reads; the child ends with
// _Exit, so that no leak check at the exit writes there as well.
constexpr auto kQuiet = "^$";
// The program's own one line where no device opens, with SDL's reason.
constexpr auto kNoSound =
    "^bunter-knobel: no sound: [^\n]+; the sound device is tried again later\n$";

// SDL's file-writing sound driver needs a regular file (SDL 2.32 refuses /dev/null). Every child
// writes the same one; what it holds is never read.
const char* SoundFile() {
  static const std::string path = testing::TempDir() + "knobel-quiet-sound.raw";
  return path.c_str();
}

void PlayATone() {
  CycleClock clock;
  ToneOutput output(clock);
  output.Play({0, 5965, kCyclesPerTick});
}

struct QuietCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> environment;  // no value: removed
  bool window;                  // a window is opened, else a tone is played
  const char* errors = kQuiet;  // what stderr holds: none of the libraries' words
};

class Quiet : public testing::TestWithParam<QuietCase> {};

TEST_P(Quiet, LibrariesThatFindNoDeviceOrWarnWriteNothing) {
  EXPECT_EXIT(
      {
        for (const auto& [name, value] : GetParam().environment) {
          if (value != nullptr) {
            setenv(name, value, 1);
          } else {
            unsetenv(name);
          }
        }
        if (GetParam().window) std::_Exit(PictureWindow::Open({}) == nullptr ? 0 : 1);
        PlayATone();
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), GetParam().errors);
  std::filesystem::remove(SoundFile());
}

INSTANTIATE_TEST_SUITE_P(
    QuietLibraries, Quiet,
    testing::Values(
        // ALSA, looking for a card that is not there.
        QuietCase{"NoSoundCard",
                  {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "no-such-device"}},
                  false,
                  kNoSound},
        // SDL's warning that sound goes into a file.
        QuietCase{"SoundIntoAFile",
                  {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", SoundFile()}},
                  false},
        // Wayland, looking for a compositor where the X display is missing.
        QuietCase{"NoDisplay",
                  {{"SDL_VIDEODRIVER", "x11,wayland"},
                   {"DISPLAY", nullptr},
                   {"WAYLAND_DISPLAY", nullptr},
                   {"XDG_RUNTIME_DIR", nullptr}},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound server that answers nothing: the device open waits for it until the connection is
// closed, so whatever happens before that happens during the open.
class SilentSoundServer {
 public:
  SilentSoundServer() {
    char name[] = "/tmp/knobel-sound-XXXXXX";
    directory_ = mkdtemp(name);
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, Path().c_str(), sizeof address.sun_path - 1);
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket_, 1) != 0) {
      std::perror("sound server");
    }
  }
  ~SilentSoundServer() {
    close(socket_);
    std::filesystem::remove_all(directory_);
  }
  std::string Path() const { return (directory_ / "native").string(); }
  // Waits for the client, lets `during` run, then hangs up.
  template <typename During>
  void Serve(During during) const {
    const int client = accept(socket_, nullptr, nullptr);
    during();
    close(client);
  }

 private:
  std::filesystem::path directory_;
  int socket_ = -1;
};

TEST(QuietLibraries, AnotherThreadsMessageDuringADeviceOpenReachesStandardError) {
  const SilentSoundServer server;
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        setenv("PULSE_SERVER", ("unix:" + server.Path()).c_str(), 1);
        std::thread other(
            [&] { server.Serve([] { std::fputs("a message from another thread\n", stderr); }); });
        PlayATone();
        other.join();
        std::_Exit(0);
      },
      testing::ExitedWithCode(0),
      "^a message from another thread\nbunter-knobel: no sound: [^\n]+; the sound device is tried "
      "again later\n$");
}

// KNOBEL_DEBUG=1 lets SDL's log through, its warning of the file-writing driver for one, and the
// libraries' own words.
TEST(QuietLibraries, KnobelDebugLetsTheirLogThrough) {
  EXPECT_EXIT(
      {
        setenv("KNOBEL_DEBUG", "1", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", SoundFile(), 1);
        PlayATone();
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "You are using the SDL disk i/o audio driver");
  std::filesystem::remove(SoundFile());
}

}  // namespace
}  // namespace platform::sdl

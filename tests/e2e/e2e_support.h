// What the end-to-end tests need around the real program: child processes, a private X server,
// its framebuffer as an image, and X's own tools.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <variant>
#include <vector>

#include <sys/types.h>

#include "platform/vga.h"

namespace e2e {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A tone joins the one before only when asked for within a device lead (5 ms) of its end. Under
// ThreadSanitizer the program wakes later than that, and the runs of sound break apart: their
// joins are not judged there.
#if defined(__SANITIZE_THREAD__)
inline constexpr bool kRunsOfSoundBreak = true;
#else
inline constexpr bool kRunsOfSoundBreak = false;
#endif
inline constexpr const char* kRunsOfSoundBreakReason =
    "the program is too slow under ThreadSanitizer for the joins";

// A fresh directory, removed with everything in it at the end.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The environment of a child: this process's, with variables set or (given no value) removed.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// Where a child's standard streams lead: input from /dev/null with output and errors into two
// files, or all three to a terminal, which becomes the child's controlling terminal in a session
// of its own, as a shell's would.
struct OutputFiles {
  std::filesystem::path output, errors;
};
struct ControllingTerminal {
  std::filesystem::path device;
};
using Streams = std::variant<OutputFiles, ControllingTerminal>;

// The program under test, which KNOBEL_PROGRAM names.
std::string ProgramUnderTest();
// What every run of it gets on top of the test's environment: the leak and race checkers of
// sanitizer builds are told which findings are the libraries' own, and the settings and the
// history of whoever runs the tests are neither read nor changed.
EnvironmentChanges ProgramEnvironment();

// A child process; killed if still running at the end.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& command, const EnvironmentChanges& environment,
               const Streams& streams, std::optional<int> extraFd = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // The exit status if the process ended within `limit`; a death by signal counts as 128 + it.
  std::optional<int> WaitFor(Clock::duration limit);
  void Signal(int signal) const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Xvfb on a display number of its own choosing, its screen mirrored into a file.
class XServer {
 public:
  XServer(int width, int height);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& DisplayName() const { return display_; }
  std::filesystem::path Framebuffer() const { return directory_.Path() / "Xvfb_screen0"; }

 private:
  TemporaryDirectory directory_;
  std::optional<ChildProcess> server_;
  std::string display_;
};

// The whole of a file; one that cannot be read fails the test where it was asked for.
std::string Contents(const std::filesystem::path& file,
                     std::source_location caller = std::source_location::current());

// What the program printed, run without a display and with the history folder `state`.
struct PrintRun {
  std::optional<int> status;  // nothing: it did not end within 10 seconds
  std::string output, errors;
};
// `command` run to its end, its standard streams kept as the files stdout and stderr in `streams`.
PrintRun RunPrinting(const std::vector<std::string>& command, const EnvironmentChanges& environment,
                     const std::filesystem::path& streams);
PrintRun RunProgram(const std::filesystem::path& state, const std::vector<std::string>& arguments);
PrintRun Printed(const char* option, const std::filesystem::path& state);

using platform::Rgb;

// An XWD image of 32-bit pixels: what Xvfb keeps in its framebuffer file.
class XwdImage {
 public:
  static std::optional<XwdImage> Read(const std::filesystem::path& file);
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const;

 private:
  std::vector<std::uint8_t> bytes_;
  int width_ = 0, height_ = 0;
  std::size_t pixelsAt_ = 0, bytesPerLine_ = 0;
  bool bigEndian_ = false;
  std::uint32_t masks_[3] = {};
};

// Runs a command through the shell with DISPLAY set; its standard output, or nothing if it failed.
std::optional<std::string> RunOn(const std::string& display, const std::string& command);

struct WindowGeometry {
  int x, y, width, height;
};

// The shown window titled exactly `title`, waited for up to `limit`.
std::optional<std::string> FindWindow(const std::string& display, const std::string& title,
                                      Clock::duration limit);
std::optional<WindowGeometry> GeometryOf(const std::string& display, const std::string& window);

// Asks the window to close, as a window manager's close button does.
bool RequestClose(const std::string& display, const std::string& window);

}  // namespace e2e

// What the end-to-end tests need around the real program: child processes, a private X server,
// its framebuffer as an image, and X's own tools.
#include "tests/e2e/e2e_support.h"

#include <X11/Xlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/scenarios.h"

// Runs programs as child processes with a changed environment, and drives and inspects windows on
// a private X server. ChildProcess is the base: XServer keeps one for Xvfb, and RunPrinting starts
// one, waits for it and then reads back the two files it wrote to. FindWindow and GeometryOf
// instead hand an xdotool command to a shell through RunOn, while RequestClose speaks to the X
// server directly. XwdImage turns a dump of the screen into pixels that can be compared. A
// directory, pipe or process that cannot be made throws; a query that fails returns an empty
// optional or false.
extern char** environ;

namespace e2e {

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "knobel-e2e-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so it needs the string's own buffer, and
  // `pattern` is the real path only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal there instead of throwing, which a
  // destructor must not do.
  std::filesystem::remove_all(path_, ignored);
}

namespace {

// Starts from the test's own environment and lays the changes over it: a value sets or replaces a
// variable, an empty optional removes it. The map keeps one entry for each name, so a changed
// variable cannot appear twice.
std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    // Only the first equals sign divides: "A=b=c" is the variable A with the value "b=c".
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos)
      variables[std::string(text.substr(0, equals))] = std::string(text.substr(equals + 1));
  }
  for (const auto& [name, value] : changes) {
    if (value) {
      variables[name] = *value;
    } else {
      variables.erase(name);
    }
  }
  std::vector<std::string> out;
  out.reserve(variables.size());
  for (const auto& [name, value] : variables) out.push_back(name + "=" + value);
  return out;
}

// The pointers lead into `strings`, which must outlive them and stay unchanged meanwhile. The null
// at the end is how the spawned program's argument and environment lists are terminated.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  out.reserve(strings.size() + 1);
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

std::string ProgramUnderTest() {
  const char* program = std::getenv("KNOBEL_PROGRAM");
  if (program == nullptr) throw std::runtime_error("KNOBEL_PROGRAM names the program under test");
  return program;
}

EnvironmentChanges ProgramEnvironment() {
  // The suppression macros must be string literals, since they are joined to their neighbours at
  // compile time. The two XDG folders point away from the user's own settings and state; a caller
  // that needs either puts its own path over the entry.
  return {{"LSAN_OPTIONS", "suppressions=" KNOBEL_LSAN_SUPPRESSIONS ":print_suppressions=0"},
          {"TSAN_OPTIONS", "suppressions=" KNOBEL_TSAN_SUPPRESSIONS},
          {"XDG_CONFIG_HOME", "/nonexistent/knobel-e2e"},
          {"XDG_STATE_HOME", "/nonexistent/knobel-e2e"}};
}

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const EnvironmentChanges& environment, const Streams& streams,
                           std::optional<int> extraFd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (const auto* files = std::get_if<OutputFiles>(&streams)) {
    // File actions run in the child in the order they are added here. With /dev/null as input, a
    // program that reads gets end of file at once instead of waiting on the test's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, files->output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, files->errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else {
    // Opened after the new session began, the terminal becomes the session's controlling one.
    flags |= POSIX_SPAWN_SETSID;
    const std::string& device = std::get<ControllingTerminal>(streams).device.native();
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, device.c_str(), O_RDWR, 0);
    // The terminal is opened once and duplicated, so input, output and errors share a single open
    // description of it.
    posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDERR_FILENO);
  }
  // The one descriptor handed over, kept at its number.
  if (extraFd) posix_spawn_file_actions_adddup2(&actions, *extraFd, *extraFd);
  // The child starts with default signal handling, whatever the test runner set up.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  // The signal mask and the default handlers set above count only because their flags are in
  // `flags`.
  posix_spawnattr_setflags(&attributes, flags);
  std::vector<std::string> arguments = command;
  std::vector<std::string> variables = ChangedEnvironment(environment);
  // The p variant searches PATH, so "Xvfb" works as well as a full path. The error comes back as
  // the result, not in errno. Both pointer lists are temporaries that last until the call ends,
  // and the strings behind them are locals that last longer.
  const int failed = posix_spawnp(&pid_, arguments[0].c_str(), &actions, &attributes,
                                  Pointers(arguments).data(), Pointers(variables).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
  // Tests whether there is a status, not its value, so a child that ended with 0 counts as ended.
  // Otherwise it is killed, and the second wait reaps it so that no zombie remains.
  if (WaitFor(0s)) return;
  Signal(SIGKILL);
  WaitFor(5s);
}

// Asks every 5 ms without blocking, and at least once even with a limit of zero. The status is
// kept because a child can be reaped only once; later calls return the stored value. Exit code 3
// gives 3, while death by SIGKILL, signal 9, gives 128 + 9 = 137. The result is empty while the
// child still runs at the limit.
std::optional<int> ChildProcess::WaitFor(Clock::duration limit) {
  const Clock::time_point end = Clock::now() + limit;
  while (!status_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (Clock::now() >= end) {
      break;
    } else {
      std::this_thread::sleep_for(5ms);
    }
  }
  return status_;
}

void ChildProcess::Signal(int signal) const {
  kill(pid_, signal);
}

XServer::XServer(int width, int height) {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // Xvfb picks a free display itself and writes its number to the pipe's end named by -displayfd.
  // -noreset keeps the server as it is when its last client leaves, and -fbdir puts the
  // framebuffer file into this object's own directory.
  server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]),
                                           "-screen", "0", screen, "-noreset", "-nolisten", "tcp",
                                           "-fbdir", directory_.Path().string()},
                  EnvironmentChanges{},
                  OutputFiles{directory_.Path() / "xvfb.out", directory_.Path() / "xvfb.err"},
                  ready[1]);
  // With this copy closed, only the child holds the writing end. If Xvfb dies early, the read
  // below meets end of file and the loop stops, instead of waiting out its ten seconds.
  close(ready[1]);
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  pollfd wait{ready[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 10000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  // Reading "99" and a newline makes the display ":99"; no digit at all means that Xvfb ended or
  // stayed silent.
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  display_ = ":" + number;
}

XServer::~XServer() {
  // SIGTERM lets Xvfb shut down in order; the child's own destructor kills it should it still run
  // after that.
  server_->Signal(SIGTERM);
  server_->WaitFor(5s);
}

std::string Contents(const std::filesystem::path& file, std::source_location caller) {
  return test_support::ReadFile(file, caller);
}

PrintRun RunPrinting(const std::vector<std::string>& command, const EnvironmentChanges& environment,
                     const std::filesystem::path& streams) {
  ChildProcess program(command, environment, OutputFiles{streams / "stdout", streams / "stderr"});
  // A program still running after ten seconds leaves the status empty; the files then hold what it
  // had written so far, and it is killed on return.
  PrintRun run{program.WaitFor(10s), "", ""};
  run.output = Contents(streams / "stdout");
  run.errors = Contents(streams / "stderr");
  return run;
}

PrintRun RunProgram(const std::filesystem::path& state, const std::vector<std::string>& arguments) {
  // Holds just the two stream files, apart from `state`, and goes away on return, when both have
  // been read into the result.
  TemporaryDirectory files;
  EnvironmentChanges environment = ProgramEnvironment();
  environment["DISPLAY"] = environment["WAYLAND_DISPLAY"] = std::nullopt;
  environment["XDG_STATE_HOME"] = state.string();
  std::vector<std::string> command = {ProgramUnderTest()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunPrinting(command, environment, files.Path());
}

PrintRun Printed(const char* option, const std::filesystem::path& state) {
  return RunProgram(state, {option});
}

std::optional<XwdImage> XwdImage::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  XwdImage image;
  image.bytes_.assign(std::istreambuf_iterator<char>(in), {});
  // The header is big-endian 32-bit fields: size, version, format, depth, width, height, x
  // offset, byte order, bitmap unit, bit order, pad, bits per pixel, bytes per line, visual
  // class, the red, green and blue masks, bits per colour, colour map entries, colours, …
  constexpr std::size_t kFields = 25;
  // A file that is missing or could not be opened has left no bytes and ends here too.
  if (image.bytes_.size() < kFields * 4) return {};
  auto field = [&image](int index) {
    const std::uint8_t* p = &image.bytes_[std::size_t(index) * 4];
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
  };
  // Accepts version 7 dumps in format 2, whole pixels rather than bit planes, and 32 bits per
  // pixel, because At steps four bytes for each pixel.
  if (field(1) != 7 || field(2) != 2 || field(11) != 32) return {};
  image.width_ = int(field(4));
  image.height_ = int(field(5));
  image.bigEndian_ = field(7) != 0;
  image.bytesPerLine_ = field(12);
  image.masks_[0] = field(14);
  image.masks_[1] = field(15);
  image.masks_[2] = field(16);
  // The pixels follow the header, whose size field includes the window's name, and the colour map
  // at 12 bytes an entry. A header of 160 bytes with 256 entries puts them at 160 + 3072 = 3232.
  image.pixelsAt_ = field(0) + std::size_t(field(19)) * 12;
  if (image.bytes_.size() < image.pixelsAt_ + image.bytesPerLine_ * std::size_t(image.height_))
    return {};
  return image;
}

// Does not check its arguments: x and y must lie within the image's width and height.
Rgb XwdImage::At(int x, int y) const {
  const std::uint8_t* p = &bytes_[pixelsAt_ + std::size_t(y) * bytesPerLine_ + std::size_t(x) * 4];
  const std::uint32_t value =
      bigEndian_
          ? std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3]
          : std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
  std::uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t mask = masks_[i];
    // Moves the masked bits down to bit 0. With the mask 0xFF0000 the shift is 16, so the pixel
    // 0xAA5500 gives red 0xAA, which is 170.
    channels[i] = std::uint8_t((value & mask) >> __builtin_ctz(mask));
  }
  return {channels[0], channels[1], channels[2]};
}

std::optional<std::string> RunOn(const std::string& display, const std::string& command) {
  const std::string line = "DISPLAY=" + display + " " + command;
  FILE* pipe = popen(line.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  // A command that ends with anything but 0 gives nothing, even if it printed something; empty
  // output with status 0 is an empty string.
  if (pclose(pipe) != 0) return {};
  return out;
}

std::optional<std::string> FindWindow(const std::string& display, const std::string& title,
                                      Clock::duration limit) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
  // --sync makes xdotool wait until such a window appears, and timeout bounds that wait; running
  // out of time is a failing status, which RunOn turns into nothing. The title is taken as a
  // regular expression and must match the whole name.
  const auto found =
      RunOn(display, "timeout " + std::to_string(seconds) +
                         " xdotool search --sync --onlyvisible --name '^" + title + "$'");
  if (!found || found->empty()) return {};
  // Several matches come one to a line; the first is taken.
  return found->substr(0, found->find('\n'));
}

std::optional<WindowGeometry> GeometryOf(const std::string& display, const std::string& window) {
  const auto shell = RunOn(display, "xdotool getwindowgeometry --shell " + window);
  if (!shell) return {};
  std::map<std::string, int> values;
  std::istringstream lines(*shell);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos)
      values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
  }
  // Without a size there is no geometry, but a missing X or Y would read as 0 from the map.
  if (!values.contains("WIDTH") || !values.contains("HEIGHT")) return {};
  return WindowGeometry{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

// Sends the message that a window manager sends when its close button is pressed, so the program
// can end in its own way. True says that the event was sent, not that the window has closed.
bool RequestClose(const std::string& display, const std::string& window) {
  ::Display* x = XOpenDisplay(display.c_str());
  if (x == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  // Format 32 says that the data are the longs of `data.l`, filled below.
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(x, event.xclient.window, False, NoEventMask, &event) != 0;
  // Closing the connection also flushes it, so the event leaves before this returns.
  XCloseDisplay(x);
  return sent;
}

}  // namespace e2e

// Start-up time of a windowed program: from its exec to its mapped window and first frame.
// The mapping of the window of the given title is watched over one X connection; for the game,
// also the first frame that shows the complete menu in the X server's framebuffer file (Xvfb
// -fbdir). The first run is the cold one; the others are summed up by their median.
// Usage: knobel-start-watch RUNS TITLE FRAMEBUFFER|- COMMAND...
// Prints: cold_map_ms cold_frame_ms warm_map_median_ms warm_frame_median_ms ("-": not watched).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/xvfb_framebuffer.h"
#include "platform/sim/script.h"
#include "platform/vga.h"
#include "tools/sim_runner.h"

// Last: Xlib's macros (None, Status, …) would spoil the project's headers.
#include <X11/Xlib.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
constexpr auto kLimit = 10s;

double MillisecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// The complete menu as the game draws it, from the headless runner: colour numbers and palette.
platform::Display CompleteMenu() {
  tools::SimRun run = tools::RunScript(platform::sim::ParseScript("wait 0.5\nsnap menu.png\n"));
  return run.platform->Snapshots().at("menu.png");
}

// Whether the window shows `menu` at the largest whole scale, centred as the game places it;
// one screen pixel from the middle of each picture pixel's block is compared.
bool ShowsMenu(const Framebuffer& fb, const Area& window, const std::vector<std::uint32_t>& menu) {
  const int scale = std::max(
      1, std::min(window.width / platform::kScreenWidth, window.height / platform::kScreenHeight));
  const int left = window.x + (window.width - platform::kScreenWidth * scale) / 2 + scale / 2;
  const int top = window.y + (window.height - platform::kScreenHeight * scale) / 2 + scale / 2;
  const std::uint32_t mask = fb.ColourMask();
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      if ((fb.At(left + x * scale, top + y * scale) & mask) !=
          menu[std::size_t(y * platform::kScreenWidth + x)])
        return false;
    }
  }
  return true;
}

bool HasTitle(Display* x, Window window, const std::string& title) {
  char* name = nullptr;
  const bool match = XFetchName(x, window, &name) != 0 && name != nullptr && title == name;
  if (name != nullptr) XFree(name);
  return match;
}

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

pid_t Spawn(const std::vector<char*>& command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, command[0], &actions, nullptr, command.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error(std::string("cannot start ") + command[0]);
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  const Clock::time_point limit = Clock::now() + 5s;
  while (waitpid(pid, nullptr, WNOHANG) != pid) {
    if (Clock::now() > limit) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(1ms);
  }
}

// The next MapNotify of a top-level window with `title`, and where that window lies.
std::optional<Area> AwaitMap(Display* x, const std::string& title, Clock::time_point limit) {
  pollfd connection{ConnectionNumber(x), POLLIN, 0};
  while (Clock::now() < limit) {
    if (XPending(x) == 0) {
      poll(&connection, 1, 10);
      continue;
    }
    XEvent event;
    XNextEvent(x, &event);
    if (event.type != MapNotify || !HasTitle(x, event.xmap.window, title)) continue;
    Window root;
    int left, top;
    unsigned width, height, border, depth;
    if (!XGetGeometry(x, event.xmap.window, &root, &left, &top, &width, &height, &border, &depth))
      return std::nullopt;
    return Area{left + int(border), top + int(border), int(width), int(height)};
  }
  return std::nullopt;
}

struct Times {
  double map = 0, frame = 0;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s RUNS TITLE FRAMEBUFFER|- COMMAND...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string title = argv[2];
  const bool watchFrame = std::strcmp(argv[3], "-") != 0;
  std::vector<char*> command(argv + 4, argv + argc);
  command.push_back(nullptr);

  std::optional<Framebuffer> fb;
  std::vector<std::uint32_t> menu;
  if (watchFrame) {
    fb.emplace(argv[3]);
    const platform::Display picture = CompleteMenu();
    for (std::uint8_t colour : picture.pixels)
      menu.push_back(fb->ValueOf(platform::RgbOf(picture.palette[colour])));
  }

  Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(x);
  XSelectInput(x, root, SubstructureNotifyMask);
  // The pointer waits in the far corner, where Xvfb's cursor covers no window.
  XWarpPointer(x, None, root, 0, 0, 0, 0, DisplayWidth(x, DefaultScreen(x)) - 1,
               DisplayHeight(x, DefaultScreen(x)) - 1);
  XSync(x, True);

  std::vector<Times> times;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(command);
    const std::optional<Area> window = AwaitMap(x, title, start + kLimit);
    Times t;
    bool complete = window.has_value();
    if (window) {
      t.map = MillisecondsBetween(start, Clock::now());
      if (watchFrame) {
        while (!(complete = ShowsMenu(*fb, *window, menu)) && Clock::now() < start + kLimit) {
          std::this_thread::sleep_for(100us);
        }
        t.frame = MillisecondsBetween(start, Clock::now());
      }
    }
    Stop(pid);
    if (!complete) {
      std::fprintf(stderr, "run %d: no %s within %lld s\n", run + 1,
                   window ? "complete menu" : "window",
                   (long long)std::chrono::duration_cast<std::chrono::seconds>(kLimit).count());
      return 1;
    }
    std::fprintf(stderr, "run %d: mapped after %.1f ms", run + 1, t.map);
    if (watchFrame) std::fprintf(stderr, ", complete menu after %.1f ms", t.frame);
    std::fprintf(stderr, "\n");
    times.push_back(t);
    // The server settles and forgets the window before the next run.
    std::this_thread::sleep_for(200ms);
    XSync(x, True);
  }

  std::vector<double> maps, frames;
  for (std::size_t i = 1; i < times.size(); ++i) {
    maps.push_back(times[i].map);
    frames.push_back(times[i].frame);
  }
  auto text = [watchFrame](double ms) {
    return watchFrame ? std::to_string(ms) : std::string("-");
  };
  std::printf("%f %s %f %s\n", times[0].map, text(times[0].frame).c_str(),
              maps.empty() ? 0 : Median(maps), text(frames.empty() ? 0 : Median(frames)).c_str());
  return 0;
}

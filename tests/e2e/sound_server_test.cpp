// A round of the real program played through a real sound server (PulseAudio, or PipeWire's
// PulseAudio front end; a null sink whose monitor is recorded): every tone as asked for, back to
// back where queued, no dropout, the hits' 200 Hz wave unbroken. It prints how far behind its
// clock tick each run of tones sounded, which bench/run holds against its target. The same under
// a load of every core, the memory and the disk, which only `make bench` runs: it is a figure
// of the machine as much as of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/e2e/easy_round.h"
#include "tests/e2e/game_session.h"
#include "tests/e2e/sound_server.h"
#include "tests/support/needed_tools.h"
#include "tests/support/tone_analysis.h"

namespace e2e {
namespace {

// Every core busy with a loop, four more processes copying 64 MB buffers over and over, and two
// writing to the disk with fsync: a desktop at work, and more. Each is a child of its own, ended
// by its id.
class MachineLoad {
 public:
  MachineLoad() {
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    for (long i = 0; i < cores; ++i) Start(Spin, nullptr);
    for (int i = 0; i < 4; ++i) Start(CopyMemory, nullptr);
    const std::string files[] = {(directory_.Path() / "written1").string(),
                                 (directory_.Path() / "written2").string()};
    for (const std::string& file : files) Start(WriteToDisk, file.c_str());
  }
  ~MachineLoad() {
    for (pid_t pid : pids_) kill(pid, SIGKILL);
    for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
  }
  MachineLoad(const MachineLoad&) = delete;
  MachineLoad& operator=(const MachineLoad&) = delete;

 private:
  // The children run only system calls and plain loops: the test's other threads may have held
  // any lock at the fork.
  static void* Map(std::size_t bytes) {
    return mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  }
  [[noreturn]] static void CopyMemory(const char*) {
    constexpr std::size_t kBytes = 64 << 20;
    auto* from = static_cast<char*>(Map(kBytes));
    auto* to = static_cast<char*>(Map(kBytes));
    for (char value = 0;; ++value) {
      std::memset(from, value, kBytes);
      std::memcpy(to, from, kBytes);
    }
  }
  [[noreturn]] static void Spin(const char*) {
    volatile unsigned long n = 0;
    for (;;) n = n + 1;
  }
  [[noreturn]] static void WriteToDisk(const char* file) {
    constexpr std::size_t kBytes = 1 << 20;
    auto* block = static_cast<char*>(Map(kBytes));
    const int fd = open(file, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (int i = 0;; ++i) {
      if (i % 64 == 0) lseek(fd, 0, SEEK_SET);
      ssize_t written = write(fd, block, kBytes);
      (void)written;
      fsync(fd);
    }
  }
  void Start(void (*work)(const char*), const char* argument) {
    const pid_t pid = fork();
    if (pid == 0) work(argument);
    if (pid > 0) pids_.push_back(pid);
  }

  TemporaryDirectory directory_;
  std::vector<pid_t> pids_;
};

// The tones a round asks for, as runs of sound, and how many PlayTone calls they are.
struct RoundTones {
  test_support::ExpectedRuns runs;
  int requests = 0;
  std::int64_t f2Typed = 0;  // by the recorder's clock
  void Add(std::vector<test_support::RequestedTone> run, int calls) {
    runs.push_back(std::move(run));
    requests += calls;
  }
};

// F2, then guesses by keys until the code is found, then back in the menu, Escape.
void PlayToAWin(GameSession& game, RoundTones& tones) {
  const Placement at = game.OpeningPlacement();
  ASSERT_TRUE(game.PointerAway());
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png"), "");
  tones.f2Typed = AudioCapture::WallClockNow();
  ASSERT_TRUE(game.Keys("F2"));
  tones.Add({{100, 2}}, 1);
  tones.Add({{300, 2}, {110, 2}, {120, 2}, {130, 2}, {140, 2}}, 5);
  ASSERT_EQ(game.AwaitPicture(at, "easy_round/board.png"), "");
  const EasyWin win = PlayToTheCode(
      game, at, {1, 2, 3, 4, 5},
      {.enter = [&](int, const Guess& guess) { return game.Keys(KeysOf(guess, false)); },
       .missed =
           [&](int, const Guess&, int pos) {
             if (pos > 0) tones.Add({{200, 2 * pos}}, pos);
             // The entry row is cleared for the next guess.
             return game.Await([&](const XwdImage& s) {
               return PieceProblem(s, at, LeftX(1), kEntryY, kEmptyField);
             });
           }});
  ASSERT_EQ(win.problem, "");
  tones.Add({{200, 10}, {2000, 5}, {1000, 5}}, 7);
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 8s), "");
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
}

// How long after its clock tick the first sample of each run of sound reached the recorder, in
// milliseconds. The program runs on UTC, so by the wall clock its ticks fall at midnight UTC and
// every 65536/1193180 s after it; a delay reads modulo a tick (54.9 ms).
std::vector<double> DelaysAfterTicks(const AudioCapture& capture,
                                     const std::vector<test_support::HeardRun>& runs) {
  constexpr double kTickSeconds = 65536.0 / 1193180.0;
  std::vector<double> delays;
  for (const test_support::HeardRun& run : runs) {
    const auto arrival = capture.ArrivalOf(run.first);
    if (!arrival) continue;
    constexpr std::int64_t kDay = 86400LL * 1'000'000'000;
    const double sinceMidnight = double(*arrival % kDay) / 1e9;
    delays.push_back(std::fmod(sinceMidnight, kTickSeconds) * 1e3);
  }
  return delays;
}

class SoundServerRound : public WindowTest, public testing::WithParamInterface<SoundServerKind> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!test_support::NeedTools(SoundServerPrograms(GetParam()))) return;
    if (kRunsOfSoundBreak) GTEST_SKIP() << kRunsOfSoundBreakReason;
  }

  void PlayAndListen(bool loaded) {
    SoundServer server(GetParam());
    EnvironmentChanges environment = server.Environment();
    environment["TZ"] = "UTC";
    GameSession game({environment, {}, false});
    server.Record(game.Audio());
    RoundTones tones;
    {
      std::optional<MachineLoad> load;
      if (loaded) load.emplace();
      PlayToAWin(game, tones);
    }
    if (HasFatalFailure()) return;
    EXPECT_EQ(game.Output(), "");

    std::vector<test_support::HeardRun> heard;
    std::string problem;
    for (const Clock::time_point end = Clock::now() + 3s; Clock::now() < end;
         std::this_thread::sleep_for(50ms)) {
      heard = test_support::HeardRuns(game.Audio().Samples());
      problem = test_support::ToneProblem(heard, tones.runs);
      if (problem.empty()) break;
    }
    EXPECT_EQ(problem, "");

    // F2's tone starts on the next tick: the delays below, read modulo a tick, would not see it
    // a second late.
    ASSERT_FALSE(heard.empty());
    const auto firstArrival = game.Audio().ArrivalOf(heard.front().first);
    ASSERT_TRUE(firstArrival);
    EXPECT_LT(*firstArrival - tones.f2Typed, 250'000'000) << "F2's tone came late";

    std::vector<double> delays = DelaysAfterTicks(game.Audio(), heard);
    ASSERT_FALSE(delays.empty());
    std::sort(delays.begin(), delays.end());
    const double median = delays[delays.size() / 2], worst = delays.back();
    std::size_t dropouts = 0;
    for (const test_support::HeardRun& run : heard)
      dropouts += std::size_t(
          std::count_if(run.dropouts.begin(), run.dropouts.end(),
                        [](const test_support::Dropout& d) { return d.end - d.first > 2; }));
    // For bench/run, which collects these figures.
    std::printf(
        "sound figures: tones %d dropouts %zu runs %zu delay median %.1f ms worst %.1f ms\n",
        tones.requests, dropouts, delays.size(), median, worst);
    // Against its target (30 ms median, 50 ms worst) in bench/run: the delay depends on the
    // machine and on the recorder's own path as much as on the program, and a sanitizer build
    // or a busy machine moves it.
  }
};

TEST_P(SoundServerRound, SoundsEveryToneAsAskedFor) {
  PlayAndListen(false);
}

// Run by bench/run (--gtest_also_run_disabled_tests): a loaded machine is no test of the
// program alone, and CI's two cores would be all load.
TEST_P(SoundServerRound, DISABLED_SoundsEveryToneWholeOnALoadedMachine) {
  PlayAndListen(true);
}

// PulseAudio and PipeWire's front end, both of the test packages.
INSTANTIATE_TEST_SUITE_P(Servers, SoundServerRound,
                         testing::Values(SoundServerKind::PulseAudio, SoundServerKind::PipeWire),
                         [](const auto& info) {
                           return info.param == SoundServerKind::PulseAudio ? "PulseAudio"
                                                                            : "PipeWire";
                         });

}  // namespace
}  // namespace e2e

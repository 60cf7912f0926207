// How long the program thread is held when a finished round goes into the history: the delay of
// the code's pegs, drawn just after. Once with the line written and synced on that thread, as
// the program did it before, and once handed to the history's writer. The history is a file in
// FOLDER, and then a pipe there whose reader comes to each line 100 ms late, as a slow card or a
// network folder would. Usage: knobel-history-stall FOLDER COUNT; prints one result row each.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "desktop/history_writer.h"
#include "history/desktop_file.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kReaderLate = std::chrono::milliseconds(100);

const analysis::FinishedRound kRound{"2026-12-30T07:00:00+0100",
                                     analysis::Level::Easy,
                                     analysis::Ending::Won,
                                     {3, 1, 5, 4, 2},
                                     {{{1, 2, 3, 4, 5}, {5, 1}}, {{3, 1, 5, 4, 2}, {5, 5}}}};

struct Figures {
  double median, worst;
};

Figures Of(std::vector<double> held) {
  std::sort(held.begin(), held.end());
  return {held[held.size() / 2], held.back()};
}

// The lines written so far, for waiting until the last round's line is in before the next.
class Written {
 public:
  void One() {
    {
      std::lock_guard lock(mutex_);
      ++count_;
    }
    changed_.notify_all();
  }
  void AwaitCount(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return count_ >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

// Reads every line that comes down `pipe`, coming back to it `kReaderLate` after each; each
// line counts once its writer has closed the pipe and the reader has let go of it.
void ReadLate(const fs::path& pipe, int lines, Written& taken) {
  for (int i = 0; i < lines; ++i) {
    const int fd = open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char buffer[4096];
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
    close(fd);
    taken.One();
    std::this_thread::sleep_for(kReaderLate);
  }
}

// `count` rounds into `file`, each reported once the one before is in (`taken` counts them,
// or else each written line counts); the program thread's time in each report, in ms.
Figures Held(const fs::path& file, int count, bool beside, Written* taken = nullptr) {
  Written written;
  Written& in = taken != nullptr ? *taken : written;
  const auto append = [&](const analysis::FinishedRound& round) {
    auto problem = history::AppendToHistory(file, round);
    if (problem) std::fprintf(stderr, "%s\n", problem->c_str());
    if (taken == nullptr) written.One();
    return problem;
  };
  std::vector<double> held;
  {
    desktop::HistoryWriter writer(append, [](const std::string&) {});
    for (int i = 0; i < count; ++i) {
      in.AwaitCount(i);
      const Clock::time_point before = Clock::now();
      if (beside) {
        writer.Add(kRound);
      } else {
        append(kRound);
      }
      held.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
    }
  }
  return Of(held);
}

void Row(const char* history, int count, Figures before, Figures after) {
  std::printf(
      "picture's delay at a round's end, %s, median / worst of %d\t%.3f / %.3f ms\t≤ 1 ms\t—\t—"
      "\t%s\twritten on the program thread as before: %.1f / %.1f ms\n",
      history, count, after.median, after.worst, after.worst <= 1 ? "yes" : "NO", before.median,
      before.worst);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER COUNT\n", argv[0]);
    return 2;
  }
  const fs::path folder = argv[1];
  const int count = std::atoi(argv[2]);
  const fs::path file = folder / "history";
  fs::remove(file);
  const Figures fileBefore = Held(file, count, false);
  fs::remove(file);
  const Figures fileAfter = Held(file, count, true);
  fs::remove(file);
  Row("history on the disk", count, fileBefore, fileAfter);

  const fs::path pipe = folder / "history-pipe";
  fs::remove(pipe);
  if (mkfifo(pipe.c_str(), 0600) != 0) {
    std::perror(pipe.c_str());
    return 1;
  }
  Figures slow[2];
  for (const bool beside : {false, true}) {
    Written taken;
    std::thread reader(ReadLate, pipe, count, std::ref(taken));
    slow[beside] = Held(pipe, count, beside, &taken);
    reader.join();
  }
  fs::remove(pipe);
  Row("history read 100 ms late", count, slow[0], slow[1]);
  return 0;
}

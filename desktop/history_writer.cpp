// The history written beside the game: each finished round appended and synced by a thread of
// its own, in the order given, so that a slow disk never holds the game's picture or keys.
#include "desktop/history_writer.h"

#include <utility>

#include <signal.h>

namespace desktop {

HistoryWriter::HistoryWriter(Append append, Warn warn)
    : append_(std::move(append)), warn_(std::move(warn)), thread_([this] { Write(); }) {}

HistoryWriter::~HistoryWriter() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

void HistoryWriter::Add(analysis::FinishedRound round) {
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(round));
  }
  changed_.notify_one();
}

void HistoryWriter::Write() {
  // Signals are the program's other threads' to take: a SIGINT or SIGTERM meant as a break
  // must not end the process here, between two rounds' lines.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    const analysis::FinishedRound round = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    if (auto problem = append_(round)) warn_(*problem);
    lock.lock();
  }
}

}  // namespace desktop

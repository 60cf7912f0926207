// SIGINT and SIGTERM as break requests, noticed at once however the program is waiting.
#include "platform/sdl/break_signals.h"

#include <chrono>
#include <cstdint>

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform::sdl {

BreakSignals::BreakSignals(std::function<void()> wake)
    : wake_(std::move(wake)), descriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGINT);
  sigaddset(&signals_, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals_, &previousMask_);
  watcher_ = std::thread([this] { Watch(); });
}

BreakSignals::~BreakSignals() {
  stopping_ = true;
  // Ends the watcher's wait for the blocked signal, and so the watcher; nothing is killed.
  pthread_kill(watcher_.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
  watcher_.join();
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
  close(descriptor_);
}

bool BreakSignals::Take() {
  // Read first: a request that comes in between leaves the descriptor readable for one more
  // look, never a request unnoticed.
  std::uint64_t count;
  [[maybe_unused]] const auto drained = read(descriptor_, &count, sizeof count);
  return pending_.exchange(false);
}

void BreakSignals::Watch() {
  for (;;) {
    int signal = 0;
    sigwait(&signals_, &signal);
    if (stopping_) return;
    {
      std::lock_guard lock(mutex_);
      pending_ = true;
    }
    requested_.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(descriptor_, &one, sizeof one);
    wake_();
  }
}

void BreakSignals::SleepUntil(Nanoseconds until) {
  const std::chrono::steady_clock::time_point deadline{std::chrono::nanoseconds(until)};
  std::unique_lock lock(mutex_);
  requested_.wait_until(lock, deadline, [this] { return Pending(); });
}

void BreakSignals::Sleep() {
  std::unique_lock lock(mutex_);
  requested_.wait(lock, [this] { return Pending(); });
}

}  // namespace platform::sdl

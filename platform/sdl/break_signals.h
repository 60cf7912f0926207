// SIGINT and SIGTERM as break requests, noticed at once however the program is waiting.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <signal.h>

#include "platform/sdl/cycle_clock.h"

namespace platform::sdl {

// The signals are blocked in every thread and taken by one thread of their own, so that no
// other thread (audio, sound server) swallows them and nothing happens inside a signal
// handler. Construct before any other thread starts, so that all of them inherit the mask.
class BreakSignals {
 public:
  // `wake` runs on the signal thread after each request, to wake other kinds of waiting.
  explicit BreakSignals(std::function<void()> wake);
  ~BreakSignals();
  BreakSignals(const BreakSignals&) = delete;
  BreakSignals& operator=(const BreakSignals&) = delete;

  // Cheap enough for every check point.
  bool Pending() const { return pending_.load(std::memory_order_relaxed); }
  // Whether a request came since the last call.
  bool Take();
  // A descriptor that turns readable at a request, for a wait on other descriptors as well;
  // Take makes it quiet again.
  int Descriptor() const { return descriptor_; }
  // Sleeps until the monotonic time `until` or a request, whichever comes first.
  void SleepUntil(Nanoseconds until);
  // Sleeps until a request.
  void Sleep();

 private:
  void Watch();

  sigset_t signals_{}, previousMask_{};
  std::function<void()> wake_;
  int descriptor_;  // an eventfd
  std::atomic<bool> pending_ = false;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::condition_variable requested_;
  std::thread watcher_;
};

}  // namespace platform::sdl

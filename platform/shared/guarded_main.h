// A program's main that no exception leaves: a failure outside the program's own reports (memory
// running out, a thread the system refuses) is said in one line, with status 1, never an abort.
#pragma once

#include <cstdio>
#include <exception>
#include <new>

namespace platform {

inline constexpr int kFailureStatus = 1;

// What `run` gives, or kFailureStatus after saying what it threw, as "PROGRAM: reason".
template <class Run>
int GuardedMain(const char* program, Run run) noexcept {
  try {
    return run();
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: out of memory\n", program);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
  }
  return kFailureStatus;
}

}  // namespace platform

// Replaces the global allocation functions of the test program to count live allocations, and
// those freed while an exception unwinds; the array and nothrow forms reach these through their
// default definitions.
#include "tests/support/live_allocations.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <new>

namespace {
std::atomic<long> live{0};
std::atomic<long> freedWhileUnwinding{0};

void Release(void* p) {
  if (p) {
    live.fetch_sub(1, std::memory_order_relaxed);
    if (std::uncaught_exceptions() > 0) freedWhileUnwinding.fetch_add(1, std::memory_order_relaxed);
  }
  std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* p = std::malloc(size ? size : 1)) {
    live.fetch_add(1, std::memory_order_relaxed);
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Release(p);
}

namespace test_support {

long LiveAllocations() {
  return live.load(std::memory_order_relaxed);
}

long FreedWhileUnwinding() {
  return freedWhileUnwinding.load(std::memory_order_relaxed);
}

}  // namespace test_support

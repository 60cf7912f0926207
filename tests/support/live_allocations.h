// The number of heap allocations not yet freed, counted by the test program's own global
// allocation functions.
#pragma once

namespace test_support {

long LiveAllocations();

}  // namespace test_support

// The number of heap allocations not yet freed, counted by the test program's own global
// allocation functions.
#pragma once

namespace reliability {

long LiveAllocations();

}  // namespace reliability

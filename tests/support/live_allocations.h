// The number of heap allocations not yet freed, counted by the test program's own global
// allocation functions.
#pragma once

namespace test_support {

long LiveAllocations();

// The allocations freed by a destructor while an exception unwound its frame. The page's program
// runs no destructor on the way of the game's transfers (it catches only in the program's loop),
// so there each of them would be a leak at every ending that took that way.
long FreedWhileUnwinding();

}  // namespace test_support

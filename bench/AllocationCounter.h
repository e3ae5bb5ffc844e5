#pragma once
// Counts heap allocations in a benchmark binary, to check that a steady frame allocates nothing.
#include <atomic>
#include <cstddef>

namespace bench {

std::size_t AllocationCount();

}  // namespace bench

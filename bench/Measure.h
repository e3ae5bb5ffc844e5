#pragma once
// What a benchmark counts of its runs: the iterations and the heap allocations they made. Include this
// (it brings the allocation counter) in the one source of a benchmark, instead of the counter itself.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"

namespace bench {

struct Measured {
    std::int64_t iterations = 0;
    std::size_t allocations = 0;
};

// Runs `measured` once per iteration of the benchmark and counts what it allocates; `before`, when
// given, runs first in each iteration, outside the count.
template <class Measure, class Before>
Measured MeasureIterations(benchmark::State& state, Measure&& measured, Before&& before) {
    Measured count;
    for (auto _ : state) {
        before();
        const std::size_t start = engine::testing::allocationCount;
        measured();
        count.allocations += engine::testing::allocationCount - start;
        ++count.iterations;
    }
    return count;
}

template <class Measure>
Measured MeasureIterations(benchmark::State& state, Measure&& measured) {
    return MeasureIterations(state, measured, [] {});
}

// A frame of a measured loop, apart, so that its instructions can be read from a profile
// (docs/profiling.md).
[[gnu::noinline]] inline void SteadyFrame(engine::testing::TestEngine& test) { test.Step(); }

}  // namespace bench

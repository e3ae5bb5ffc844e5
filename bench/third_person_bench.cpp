// A crowd of third-person characters walking in circles on a mesh ground: the time of one physics
// step for the whole crowd, and per character (which should stay flat from 10 to 100 characters).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/Crowd.h"
#include "bench/Measure.h"
#include "engine/core/World.h"
#include "engine/testing/TestEngine.h"

namespace {

using namespace engine;

void CrowdPhysicsStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    testing::TestEngine test;
    const auto animatorController = bench::MakeCrowdAnimator();
    test.Build([&](World& world) {
        bench::BuildMeshGround(world, 40, 5.0f);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        for (int i = 0; i < count; ++i) {
            const Vector3 feet{(i % side) * 6.0f - side * 3.0f, 0.05f, (i / side) * 6.0f - side * 3.0f};
            bench::AddCharacter(world, feet, animatorController, true, static_cast<float>(i));
        }
    });
    test.Step(120);  // settled on the ground and walking; every queue at its steady size

    const auto [physicsSteps, allocations] = bench::MeasureIterations(state, [&] { test.StepPhysics(1); });
    // Seconds per character per physics step (frames included), printed with an SI prefix.
    state.counters["per_character_step"] = benchmark::Counter(
        static_cast<double>(physicsSteps) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(physicsSteps);
}

BENCHMARK(CrowdPhysicsStep)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

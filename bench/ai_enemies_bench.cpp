// The game world as the app runs it, with its enemy yard holding the enemies it is built with (4) or
// 30 (copies of a patrol spread over the yard, each walking a route of its own), and the hero standing
// in the yard, where the guard hunts it: the time of a whole frame and its heap allocations, to hold against the
// frame budget (167 us, 1% of a 60 Hz frame).
#include <benchmark/benchmark.h>

#include "bench/EnemyYard.h"
#include "bench/Measure.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/TestEngine.h"
#include "scenes/SceneRegistry.h"

namespace {

using namespace engine;

void WorldWithEnemies(benchmark::State& state) {
    const auto enemies = static_cast<int>(state.range(0));
    testing::TestEngine test;
    scenes::RegisterScenes(test.engine().scenes());
    test.engine().scenes().LoadNow(scenes::kGameWorld, test.world());
    test.Build([&](World& world) { bench::FillEnemyYard(world, enemies); });
    bench::PutHeroInYard(test.world());
    test.Step(180);  // hunting, patrolling; every buffer at its steady size

    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { test.Step(); });
    const bench::Enemies counted = bench::CountEnemies(test.world());
    state.counters["enemies"] = counted.count;
    state.counters["hunting"] = counted.hunting;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

BENCHMARK(WorldWithEnemies)->Arg(4)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The game world's fun-fair a minute in, the hero amid the pedestrians' walks: its 50 pedestrians out
// and walking round it and the road traffic's 40 cars about it. The time of one frame of the whole world
// and the heap allocations of a steady frame (none).
#include <benchmark/benchmark.h>

#include "bench/Measure.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/TestEngine.h"
#include "kits/traffic/TrafficManager.h"
#include "modes/population/PedestrianManager.h"
#include "scenes/SceneRegistry.h"

namespace {

void PedestriansAndTraffic(benchmark::State& state) {
    engine::testing::TestEngine test;
    test.engine().application().SetSystemMemorySize(8000);
    scenes::RegisterScenes(test.engine().scenes());
    test.engine().scenes().LoadNow(scenes::kGameWorld, test.world());
    engine::SceneObject* hero = test.world().FindWithTag("Player");
    const auto* pool = test.world().FindObjectOfType<PedestrianManager>();
    const auto* traffic = test.world().FindObjectOfType<TrafficManager>();
    if (!hero || !pool || !traffic) return state.SkipWithError("the game world has no hero, pedestrians or traffic");
    hero->transform().SetPosition({-105, 0.05f, -65});  // amid the fair's walks
    test.StepSeconds(65);  // the pool made and out, the traffic round the hero
    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { test.Step(); });
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["pedestrians"] = pool->ActiveCount();
    state.counters["cars"] = traffic->vehiclesInTraffic();
}

BENCHMARK(PedestriansAndTraffic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// A swimming hero's physics step (swimming forward at the surface of deep water, the scene's hero
// with its abilities), and a frame of a school of 200 fish: microseconds per step and per fish,
// allocations per step and per frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "abilities/swimming/zkSimpleDemoFlock.h"
#include "abilities/swimming/zkSwimming.h"
#include "bench/Measure.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"
#include "scenes/world/HeroBuilder.h"

namespace {

using namespace engine;

constexpr float kSurface = 5;
constexpr int kFish = 200;

void BuildWater(World& world) {
    SceneObject& water = world.CreateObject("Water");
    water.SetTag("Water");
    water.SetLayer(4);
    water.transform().SetPosition({0, kSurface, 0});
    auto& box = water.AddComponent<BoxCollider>();
    box.SetSize({400, kSurface, 400});
    box.SetCenter({0, -kSurface * 0.5f, 0});
    box.SetIsTrigger(true);
}

void SwimmingHeroPhysicsStep(benchmark::State& state) {
    testing::TestEngine test;
    scenes::world::HeroOptions options;
    options.position = {0, kSurface - scenes::world::kWaterlineHeight, 0};
    scenes::world::Hero hero;
    test.Build([&](World& world) {
        test.Block("Ground", {0, -0.5f, 0}, {800, 1, 800});
        BuildWater(world);
        hero = scenes::world::BuildHero(world, options);
    });
    test.Step(10);
    test.SetAxis("Vertical", 1);
    test.StepPhysics(100);  // swimming at its speed
    if (hero.swimming->SwimMode() != zkSwimming::SwimModeAnimatorState::AboveWater)
        state.SkipWithError("the hero does not swim at the surface");
    // Swimming on, the hero would leave the water and then the ground: it is put back near the start,
    // inside the water and outside the count, before it gets far.
    Transform& swimmer = hero.object->transform();
    const auto keepInTheWater = [&] {
        const Vector3 at = swimmer.position();
        if (std::abs(at.x) > 100 || std::abs(at.z) > 100) swimmer.SetPosition({0, at.y, 0});
    };
    const auto [steps, allocations] = bench::MeasureIterations(
        state, [&] { test.StepPhysics(1); }, keepInTheWater);
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}

void SchoolOf200FishFrame(benchmark::State& state) {
    testing::TestEngine test;
    Random::InitState(11);
    test.Build([&](World& world) {
        SceneObject& prefab = world.CreateObject("FishPrefab");
        prefab.SetActive(false);
        auto& fish = prefab.AddComponent<zkSimpleDemoFish>();
        fish.onDead.AddListener(&fish, &zkSimpleDemoFish::OnDead);
        SceneObject& school = world.CreateObject("Flock");
        school.transform().SetPosition({0, 3, 0});
        school.transform().SetLocalScale({30, 4, 30});
        auto& flock = school.AddComponent<zkSimpleDemoFlock>();
        flock.fishPrefab = &prefab;
        flock.fishCount = kFish;
    });
    test.Step(60);
    if (zkSimpleDemoFlock::fishList.size() != kFish) state.SkipWithError("the school is not complete");
    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { test.Step(1); });
    state.counters["fish"] =
        benchmark::Counter(kFish, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(SwimmingHeroPhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(SchoolOf200FishFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

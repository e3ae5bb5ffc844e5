// The game world as the app runs it (the hero, the district, every manager), with a crowd of extra
// third-person characters, half standing and half walking: the time of a whole frame and its heap
// allocations, to hold against the frame budget as the world fills up. Beside it, the hero alone in
// the test district (the ground, the buildings and the ramp), built by the scene's own recipes
// without the later features of the world (traffic, vehicles, targets, grappling, the hub): a
// measure that stays comparable as the world grows. Last, the whole game scene: the world with a
// full city's traffic, crowd and enemies, the figure the frame budget is held against.
#include <benchmark/benchmark.h>

#include "bench/Crowd.h"
#include "bench/EnemyYard.h"
#include "bench/Measure.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/TestEngine.h"
#include "kits/traffic/TrafficManager.h"
#include "scenes/SceneRegistry.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldScene.h"

namespace {

using namespace engine;

// The crowd stands on open ground behind the hero, clear of the district's buildings.
Vector3 CrowdPlace(int index) {
    constexpr int kPerRow = 10;
    return {(index % kPerRow) * 6.0f - 27.0f, 0.05f, -20.0f - (index / kPerRow) * 6.0f};
}

void WorldFrame(benchmark::State& state) {
    const auto extra = static_cast<int>(state.range(0));
    testing::TestEngine test;
    scenes::RegisterScenes(test.engine().scenes());
    test.engine().scenes().LoadNow(scenes::kGameWorld, test.world());
    const auto animator = bench::MakeCrowdAnimator();
    test.Build([&](World& world) {
        for (int i = 0; i < extra; ++i) bench::AddCharacter(world, CrowdPlace(i), animator, i % 2 == 1, i * 0.7f);
    });
    test.Step(180);  // settled on the ground and walking; every queue at its steady size

    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { test.Step(); });
    state.counters["extra_characters"] = extra;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

// Time is a frame of the whole world; the budget is 167 us (1% of a 60 Hz frame).
BENCHMARK(WorldFrame)->Arg(0)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

void HeroDistrictFrame(benchmark::State& state) {
    testing::TestEngine test;
    test.Build([&](World& world) {
        using namespace scenes::world;
        Transform& level = world.CreateObject("Level").transform();
        PlaceBlock(world, kGround, level);
        for (const Block& block : kBuildings) PlaceBlock(world, block, level);
        for (const SlopedBlock& ramp : kRamps) PlaceBlock(world, ramp.block, level, ramp.pitch);
        HeroOptions options;
        options.abilities = {HeroAbility::Ladder,   HeroAbility::FreeClimb,   HeroAbility::SoftFlying,
                             HeroAbility::WallRun,  HeroAbility::LandingRoll, HeroAbility::MultiJump,
                             HeroAbility::Swimming, HeroAbility::VehicleRider};
        BuildHero(world, options);
    });
    test.Step(180);  // the hero settled on the ground, standing still

    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { test.Step(); });
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

BENCHMARK(HeroDistrictFrame)->Unit(benchmark::kMicrosecond);

// The whole game scene's crowd walks the open block east of the district, between its roads.
Vector3 OpenBlockPlace(int index) {
    constexpr int kPerRow = 10;
    return {70.0f + (index % kPerRow) * 6.0f, 0.05f, 10.0f + (index / kPerRow) * 6.0f};
}

// Static boxes 1 m wide on a 2 m grid, 600 m and more from anything in the world.
void AddFarBoxes(World& world, int count) {
    constexpr int kPerRow = 100;
    for (int i = 0; i < count; ++i) {
        SceneObject& box = world.CreateObject("FarBox");
        box.transform().SetPosition({820.0f + (i % kPerRow) * 2.0f, 0.5f, 820.0f + (i / kPerRow) * 2.0f});
        box.AddComponent<BoxCollider>();
    }
}

// The game world as the app builds it, with 100 traffic cars, 30 enemies in the yard (the built ones
// and copies of a patrol), the hero standing in the yard where the guard hunts it, `characters`
// extra third-person characters (half standing, half walking) and `far_boxes` static boxes far from
// everything. A fixed number of frames after a fixed settling, so that two builds count the same frames.
void WholeGameScene(benchmark::State& state) {
    const auto characters = static_cast<int>(state.range(0));
    const auto farBoxes = static_cast<int>(state.range(1));
    testing::TestEngine test;
    scenes::RegisterScenes(test.engine().scenes());
    test.engine().scenes().LoadNow(scenes::kGameWorld, test.world());
    auto* traffic = test.world().FindObjectOfType<TrafficManager>();
    if (!traffic) return state.SkipWithError("the game scene has no traffic");
    traffic->vehicleCount = 100;
    const auto animator = bench::MakeCrowdAnimator();
    test.Build([&](World& world) {
        bench::FillEnemyYard(world, 30);
        for (int i = 0; i < characters; ++i)
            bench::AddCharacter(world, OpenBlockPlace(i), animator, i % 2 == 1, i * 0.7f);
        AddFarBoxes(world, farBoxes);
    });
    bench::PutHeroInYard(test.world());
    test.Step(600);  // the cars added and driving, the enemies hunting and patrolling, every queue at its size

    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { bench::SteadyFrame(test); });
    const bench::Enemies enemies = bench::CountEnemies(test.world());
    state.counters["cars"] = traffic->vehiclesInTraffic();
    state.counters["enemies"] = enemies.count;
    state.counters["hunting"] = enemies.hunting;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

// Time is a frame of the whole game scene; the budget is 167 us. The first case is the game scene
// itself; the others give the cost of an added character and of a large static level far away.
BENCHMARK(WholeGameScene)
    ->Args({50, 0})
    ->Args({0, 0})
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({50, 10000})
    ->ArgNames({"characters", "far_boxes"})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

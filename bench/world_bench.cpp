// The game world as the app runs it (the hero, the district, every manager), with a crowd of extra
// third-person characters, half standing and half walking: the time of a whole frame and its heap
// allocations, to hold against the frame budget as the world fills up. Beside it, the hero alone in
// the test district (the ground, the buildings and the ramp), built by the scene's own recipes
// without the later features of the world (traffic, vehicles, targets, grappling, the hub): a
// measure that stays comparable as the world grows.
#include <benchmark/benchmark.h>

#include "bench/Crowd.h"
#include "bench/Measure.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/TestEngine.h"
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

}  // namespace

BENCHMARK_MAIN();

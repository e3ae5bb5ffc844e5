// The lock-on target manager's frame: the search (measure, sort, choose) and the indicator update,
// with 10, 100 and 1,000 registered enemies around the player, with and without a line-of-sight test
// for each. Reports the time of one frame's work, the time per target (which should stay flat as the
// count grows) and the heap allocations per frame (none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "abilities/lockon/zkTargetManager.h"
#include "bench/Measure.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "scenes/world/TargetBuilder.h"

namespace {

using namespace engine;

void LockOnFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool lineOfSight = state.range(1) != 0;
    testing::TestEngine test;
    scenes::world::TargetRange range;
    Transform* player = nullptr;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Dummy_" + std::to_string(i));
    test.Build([&](World& world) {
        SceneObject& camera = world.CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 1.5f, 0});
        camera.AddComponent<Camera>();
        player = &world.CreateObject("Player").transform();
        range = scenes::world::BuildTargetRange(world);
        range.manager->forceObscuredMode =
            lineOfSight ? zkTargetManager::ForceObscuredMode::Obscure : zkTargetManager::ForceObscuredMode::Ignore;
        // All round the player, 3 to 60 m away: some in view, some beside or behind, some too far.
        for (int i = 0; i < count; ++i) {
            const float angle = static_cast<float>(i) * 137.5f * Mathf::Deg2Rad;
            const float distance = 3 + 57 * static_cast<float>(i % 97) / 96;
            const scenes::world::TargetDummy dummy{names[static_cast<std::size_t>(i)].c_str(),
                                                   "Dummy",
                                                   true,
                                                   {distance * std::sin(angle), 0, distance * std::cos(angle)},
                                                   100,
                                                   false};
            scenes::world::BuildTargetDummy(world, dummy, range);
        }
    });
    zkTargetManager& manager = *range.manager;
    manager.SetPlayer(player, {0, 1.5f, 0});
    manager.SetIndicatorVisible(true);
    test.Step(3);
    for (int i = 0; i < 3; ++i) {  // every list at its steady size
        manager.FindTarget();
        manager.UpdateIndicators();
    }

    const auto [frames, allocations] = bench::MeasureIterations(state, [&] {
        manager.FindTarget();
        manager.UpdateIndicators();
    });
    state.counters["per_target"] = benchmark::Counter(static_cast<double>(frames) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["candidates"] = static_cast<double>(manager.targetList.size());
}

BENCHMARK(LockOnFrame)
    ->ArgsProduct({{10, 100, 1000}, {0, 1}})
    ->ArgNames({"targets", "lineOfSight"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

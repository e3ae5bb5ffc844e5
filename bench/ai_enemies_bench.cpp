// The game world as the app runs it, with its enemy yard holding the enemies it is built with (4) or
// 30 (copies of a patrol spread over the yard, each walking a route of its own), and the hero standing
// in the yard, where the guard hunts it: the time of a whole frame and its heap allocations, to hold against the
// frame budget (167 us, 1% of a 60 Hz frame).
#include <benchmark/benchmark.h>

#include "abilities/core/zkControlAIMelee.h"
#include "bench/Measure.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/TestEngine.h"
#include "kits/third_person/ai/vWaypointArea.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/world/EnemyLayout.h"

namespace {

using namespace engine;

void WorldWithEnemies(benchmark::State& state) {
    const auto enemies = static_cast<int>(state.range(0));
    testing::TestEngine test;
    scenes::RegisterScenes(test.engine().scenes());
    test.engine().scenes().LoadNow(scenes::kGameWorld, test.world());
    test.Build([&](World& world) {
        const SceneObject& patrol = *world.Find("YardPatrol_West");
        Transform& enemiesParent = world.Find(scenes::world::kYardEnemies)->transform();
        const int extra = enemies - static_cast<int>(scenes::world::kEnemies.size());
        for (int i = 0; i < extra; ++i) {
            // A route of its own, 6 m long, so that the copies do not crowd one another.
            const Vector3 at(-52.0f + static_cast<float>(i) * 92.0f / static_cast<float>(extra), 0,
                             116.0f + static_cast<float>(i % 4) * 10);
            auto& route = world.CreateObject("BenchPatrol").AddComponent<vWaypointArea>();
            for (const Vector3& end : {at, at + Vector3(0, 0, 6)}) {
                auto& waypoint = world.CreateObject("Waypoint", &route.transform()).AddComponent<vWaypoint>();
                waypoint.transform().SetPosition(end);
                waypoint.timeToStay = 1;
                route.waypoints.emplace_back(&waypoint);
            }
            SceneObject& copy = world.Instantiate(patrol, at, Quaternion::identity, &enemiesParent);
            copy.GetComponent<zkControlAIMelee>()->SetWaypointArea(&route);
        }
    });
    SceneObject& hero = *test.world().FindWithTag("Player");
    hero.GetComponent<vHealthController>()->maxHealth = 1000000;
    hero.GetComponent<vHealthController>()->ResetHealth();
    hero.transform().SetPosition({9.5f, 0.05f, 90});  // in the guard's sight
    test.Step(180);                                   // hunting, patrolling; every buffer at its steady size

    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { test.Step(); });
    int hunting = 0;
    std::vector<zkControlAIMelee*> all;
    test.world().FindObjectsOfType(all);
    for (const zkControlAIMelee* ai : all) hunting += ai->CurrentTarget() != nullptr;
    state.counters["enemies"] = static_cast<double>(all.size());
    state.counters["hunting"] = hunting;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

BENCHMARK(WorldWithEnemies)->Arg(4)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

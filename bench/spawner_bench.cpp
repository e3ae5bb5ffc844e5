// A pool of 30 enemies that an enemy spawner keeps, chasing the hero round the walkable area and
// striking it: the time of a frame and of one enemy's share of it, and the frame's heap allocations,
// once the pool is warm (made, and every enemy after the hero for a lap of its walk).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "abilities/core/zkControlAIMelee.h"
#include "bench/Measure.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/testing/TestEngine.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/health/vHealthController.h"
#include "modes/spawner/vSpawnerSettings.h"
#include "scenes/world/EnemyBuilder.h"
#include "scenes/world/HeroBuilder.h"

namespace {

using namespace engine;

constexpr float kGround = 120;  // m: the walkable square's side
constexpr float kCell = 4;      // m

void SpawnedEnemiesChasingTheHero(benchmark::State& state) {
    const auto enemies = static_cast<int>(state.range(0));
    testing::TestEngine test;
    test.Block("Ground", {0, -0.5f, 0}, {kGround + 40, 1, kGround + 40});
    scenes::world::Hero hero;
    HeroPlayerSkinsHandler* hub = nullptr;
    Quelvora::vSpawnerSettings* spawner = nullptr;
    test.Build([&](World& world) {
        auto& walkable = world.CreateObject("Walkable").AddComponent<NavMeshSurface>();
        for (float z = -kGround * 0.5f + kCell * 0.5f; z < kGround * 0.5f; z += kCell)
            for (float x = -kGround * 0.5f + kCell * 0.5f; x < kGround * 0.5f; x += kCell)
                walkable.AddRectangle({x, 0, z}, {kCell, kCell});
        scenes::world::HeroOptions options;
        options.position = {0, 0.05f, 0};
        options.input = scenes::world::HeroInput::ThirdPerson;
        options.weapons = options.camera = false;
        options.abilities = scenes::world::kNoAbilities;
        hero = scenes::world::BuildHero(world, options);
        hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
        hub->InterstitalTimer = 3600;  // s: no offer in the benchmark's time
        SceneObject& templates = world.CreateObject("Templates");
        templates.SetActive(false);
        SceneObject& enemy = world.CreateObject("SpawnedEnemy", &templates.transform());
        zkControlAIMelee& ai = scenes::world::AddEnemyBody(enemy, scenes::world::MakeEnemyAnimator());
        ai.maxDetectDistance = kGround;
        ai.lostTargetDistance = kGround * 2;
        ai.fieldOfView = 360;
        auto group = std::make_shared<Quelvora::vGroupAI>();
        group->AIPrefab.emplace_back(&enemy, 100);
        spawner = &world.CreateObject("Spawner").AddComponent<Quelvora::vSpawnerSettings>();
        spawner->SpawnPosition = Quelvora::vPositionType::Automatic;
        spawner->UsePoolingsystem = Quelvora::vGenerationSystem::Object_Pooling;
        spawner->AIPrefab = group;
        spawner->MaxSpawn = enemies;
        spawner->KeepMaxSpawn = true;
        spawner->AutomaticPositionSpawnRadius = kGround * 0.4f;
        spawner->AIDetectPlayerRadius = kGround * 2;  // every one shown, and walked over each frame
    });
    hub->SelectedPlayer = hero.object;
    auto& health = *hero.object->GetComponent<vHealthController>();
    health.maxHealth = 1000000;
    health.ResetHealth();
    // The hero walks round a circle, so that the enemies keep chasing it and never settle.
    float heading = 0;
    const auto walk = [&] {
        heading += 0.004f;  // rad a frame: a lap in 26 s
        test.SetAxis("Horizontal", std::sin(heading));
        test.SetAxis("Vertical", std::cos(heading));
        test.Step();
    };
    for (int frame = 0; frame < 60 * 30; ++frame)
        walk();  // the pool made, the crowd round the hero, every buffer at its steady size

    const auto [frames, allocations] = bench::MeasureIterations(state, walk);
    std::vector<zkControlAIMelee*> all;
    test.world().FindObjectsOfType(all);
    int hunting = 0;
    for (const zkControlAIMelee* ai : all) hunting += ai->CurrentTarget() == &hero.object->transform();
    state.counters["enemies"] = spawner->spawned;
    state.counters["hunting"] = hunting;
    if (enemies > 0)
        state.counters["per_enemy"] = benchmark::Counter(
            static_cast<double>(enemies), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

// Ten seconds of frames of the chase; with no enemy, the hero's walk alone, for the enemies' own share.
BENCHMARK(SpawnedEnemiesChasingTheHero)->Arg(0)->Arg(30)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Area rage among 100 traffic cars and 30 enemies, all within its reach: the blast (every car becomes its
// wreck and is pushed, every enemy takes its blow) and the frame it happens in, on a fresh field each run.
#include <benchmark/benchmark.h>

#include <memory>

#include "abilities/core/zkControlAIMelee.h"
#include "abilities/core/zkThirdPersonController.h"
#include "bench/Measure.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/TestEngine.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/traffic/TrafficCarBuilder.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "scenes/world/EnemyBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/TrafficBuilder.h"

namespace {

using namespace engine;

// Times one area rage call together with the engine step after it, on a scene rebuilt for each
// blast because the cars do not survive as cars. The Field constructor assembles hero, wreck
// template, cars and enemies, and keeps a pointer to the hero's powers; the benchmark alternates
// that rebuild with the measured blast. The pointer leads into the world of its own Field, so it
// must not be used after that Field is gone.
constexpr int kCars = 100, kEnemies = 30;
constexpr float kReach = 45;  // m, area rage's radius here

struct Field {
    testing::TestEngine test;
    SuperHero_CharacterController* powers = nullptr;

    Field() {
        test.Build([&](World& world) {
            test.Block("Floor", {0, -0.5f, 0}, {200, 1, 200});
            scenes::world::HeroOptions options;
            options.position = {0, 0, 0};
            options.abilities = scenes::world::kNoAbilities;
            options.weapons = false;
            powers = scenes::world::BuildHero(world, options).powers;
            world.CreateObject("Hub").AddComponent<HeroPlayerSkinsHandler>()._SuperHeroController = powers;
            SceneObject& templates = world.CreateObject("Templates");
            SceneObject& wreck = scenes::world::BuildWreckTemplate(world, "Wreck", templates.transform(), nullptr);
            // The wreck hangs under this parent, so switching the parent off keeps the template
            // itself out of the scene. All the cars share this one wreck as their DummyCar.
            templates.SetActive(false);
            for (int i = 0; i < kCars; ++i) {
                SceneObject& car = world.CreateObject("Car");
                // Ten cars to a row, the integer division picking the row: car 37 is column 7 of
                // row 3, at x = 12, z = 17.
                car.transform().SetPosition({-30.0f + 6.0f * static_cast<float>(i % 10), 0,
                                             8.0f + 3.0f * static_cast<float>(i / 10)});
                BuildTrafficCar(car);
                car.AddComponent<TrafficCarSpawner>().DummyCar = &wreck;
            }
            const auto animator = scenes::world::MakeEnemyAnimator();
            for (int i = 0; i < kEnemies; ++i) {
                SceneObject& enemy = world.CreateObject("Enemy");
                // One row from x = -29 to 29, so the farthest enemy stands about 30 m from the
                // hero at the origin, inside kReach.
                enemy.transform().SetPosition({-29.0f + 2.0f * static_cast<float>(i), 0, -8});
                scenes::world::AddEnemyBody(enemy, animator).maxHealth = 100000;
            }
        });
        test.StepPhysics(5);
        powers->radius = kReach;
    }
};

void AreaRageAmongTheTraffic(benchmark::State& state) {
    // Starts null, and the measured lambda dereferences it: the second lambda has to run before
    // each blast, the first included.
    std::unique_ptr<Field> field;
    const bench::Measured measured = bench::MeasureIterations(
        state,
        [&] {
            field->powers->ApplyForceToNearbyVehicles();
            field->test.Step();
        },
        [&] {
            // Assignment alone would construct the new Field before destroying the old one,
            // leaving two engines alive for a while.
            field.reset();  // one engine at a time
            field = std::make_unique<Field>();
        });
    state.counters["allocs_per_blast"] = benchmark::Counter(static_cast<double>(measured.allocations) /
                                                            static_cast<double>(measured.iterations));
}
// The count is fixed because each iteration also costs a whole field build, which the library
// would not weigh when choosing a count itself.
BENCHMARK(AreaRageAmongTheTraffic)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The game world with 100 traffic cars, four reward vehicles standing and one traffic car driven
// through the vehicle HUD: the time of one frame and its heap allocations, which should be none.
#include <benchmark/benchmark.h>

#include "bench/Measure.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/TestEngine.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficVehicle.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "modes/population/VehicleSpawner.h"
#include "scenes/SceneRegistry.h"

namespace {

using namespace engine;

// Loads the game world, fills it with traffic, spawns the reward vehicles, then has the HUD take
// over one traffic car and measures frames with that car under throttle. Each stage depends on the
// one before, and the steps between them give the engine time to act on it. A missing part or a
// car that was not taken ends the run with an error, so no time is reported for the wrong scene.
void DrivingFrame(benchmark::State& state) {
    testing::TestEngine test;
    scenes::RegisterScenes(test.engine().scenes());
    test.engine().scenes().LoadNow(scenes::kGameWorld, test.world());
    auto* traffic = test.world().FindObjectOfType<TrafficManager>();
    HeroUIManager* hud = HeroUIManager::instance.get();
    VehicleSpawner* spawner = VehicleSpawner::Instance.get();
    if (!traffic || !hud || !spawner) return state.SkipWithError("the game scene lacks its traffic, HUD or spawner");
    traffic->vehicleCount = 100;
    test.Step(600);  // the cars added and driving
    auto* taken = test.world().FindObjectOfType<TrafficVehicle>();
    // Stays null both when no traffic vehicle was found and when the one found lacks the
    // component, so one check covers both.
    const auto* hooks = taken ? taken->gameObject().GetComponent<TrafficCarSpawner>() : nullptr;
    if (!hooks) return state.SkipWithError("no traffic car to take");
    spawner->vehiclePrefab = hooks->NewTrafficCar;
    for (int i = 0; i < 4; ++i) {
        spawner->SpawnVehicle();
        // Moves the hero 8 m along x after each spawn, 32 m over the four, if a hero is selected.
        if (SceneObject* hero = HeroPlayerSkinsHandler::Instance->SelectedPlayer.get())
            hero->transform().SetPosition(hero->transform().position() + Vector3{8, 0, 0});
    }
    // The HUD is told which car and which model to use before it is asked to enter.
    hud->TraficCarPos = &taken->transform();
    hud->XVBTraficCarModel = hooks->NewTrafficCar;
    hud->EnterTraficCar();
    test.Step(180);
    if (!hud->EnterCarBool || !hud->CurrentXvbCar) return state.SkipWithError("the car was not taken");
    auto* controller = hud->CurrentXvbCar->GetComponent<XVB_CarController>();
    // Control is switched off first, so that the throttle written next is the input that drives
    // the car.
    controller->canControl = false;
    controller->throttleInput = 0.4f;
    test.Step(60);
    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { test.Step(); });
    // The counters are read after the measured loop, so gathering them adds nothing to the frame
    // figures.
    state.counters["cars"] = traffic->vehiclesInTraffic();
    state.counters["rewardVehicles"] = static_cast<double>(spawner->vehicles.size());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

BENCHMARK(DrivingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

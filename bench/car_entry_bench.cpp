// Drivable cars with doors (the game's recipe: a kit car on four wheel colliders with the entry
// system's car assistant) driving in circles on a road, each handed over to be driven so that the
// assistant measures its speed every step; beside them the same number of bare kit cars. The time of one physics step
// per car (frames included) with the entry system and without, and the heap allocations per step, which should be none.
#include <benchmark/benchmark.h>

#include "bench/Measure.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "kits/car_physics/XVB_CarController.h"
#include "scenes/world/DrivableCarBuilder.h"
#include "vehicles/riding/zkCarAssistantXVB.h"

namespace {

using namespace engine;

constexpr int kColumns = 10;
constexpr float kSpacing = 40.0f;  // metres between the cars' circles

Vector3 PlaceOf(int i) { return {(i % kColumns - kColumns / 2) * kSpacing, 0, (i / kColumns - 2) * kSpacing}; }

void Drive(XVB_CarController& car, int i) {
    car.canControl = false;  // driven by writing its inputs
    car.throttleInput = 0.35f;
    car.steerInput = i % 2 ? 0.3f : -0.3f;
}

// state.range(0): cars; state.range(1): 0 bare kit cars, 1 with the entry system, 2 with the entry
// system looking for a crash every step (as a car does from its crash speed on).
void DrivenCarsPhysicsStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool entry = state.range(1) != 0;
    const bool crashCheck = state.range(1) == 2;
    testing::TestEngine test;
    std::vector<XVB_CarController*> cars;
    std::vector<zkCarAssistantXVB*> assistants;
    test.Build([&](World& world) {
        world.CreateObject("Road").AddComponent<BoxCollider>().SetSize({kColumns * kSpacing + 100, 1, 400});
        world.Find("Road")->transform().SetPosition({0, -0.5f, 0});
        for (int i = 0; i < count; ++i) {
            if (entry) {
                scenes::world::DrivableCarOptions options;
                options.position = PlaceOf(i);
                options.parked = false;
                const scenes::world::DrivableCar car = scenes::world::BuildDrivableCar(world, options);
                cars.push_back(car.controller);
                assistants.push_back(car.assistant);
            } else {
                SceneObject& root = world.CreateObject("Car");
                root.transform().SetPosition(PlaceOf(i) + Vector3::up * XVB_CarSpec{}.RestHeight());
                cars.push_back(&XVB_BuildCar(root));
            }
        }
    });
    test.Step(2);
    for (zkCarAssistantXVB* assistant : assistants) {
        assistant->SetVehicleController(nullptr, true, true);
        if (crashCheck) assistant->crashVelocity = zkFloatOrigin(0, 0);
    }
    for (int i = 0; i < count; ++i) Drive(*cars[static_cast<std::size_t>(i)], i);
    test.Step(300);  // settled and circling; every queue at its steady size

    const auto [physicsSteps, allocations] = bench::MeasureIterations(state, [&] { test.StepPhysics(1); });
    state.counters["per_car_step"] = benchmark::Counter(static_cast<double>(physicsSteps) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(physicsSteps);
}

BENCHMARK(DrivenCarsPhysicsStep)
    ->ArgsProduct({{50}, {0, 1, 2}})
    ->ArgNames({"cars", "entry"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Kit cars driving in circles on a road, each on four wheel colliders: the time of one physics step
// per car (frames included), which should stay flat from 10 to 50 cars, and the heap allocations per
// step, which should be none.
#include <benchmark/benchmark.h>

#include "bench/Measure.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "kits/car_physics/XVB_CarController.h"

namespace {

using namespace engine;

constexpr int kColumns = 10;
constexpr float kSpacing = 40.0f;  // metres between the cars' circles

void CarsPhysicsStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    testing::TestEngine test;
    test.Build([&](World& world) {
        world.CreateObject("Road").AddComponent<BoxCollider>().SetSize({kColumns * kSpacing + 100, 1, 400});
        world.Find("Road")->transform().SetPosition({0, -0.5f, 0});
        for (int i = 0; i < count; ++i) {
            SceneObject& root = world.CreateObject("Car");
            root.transform().SetPosition(
                {(i % kColumns - kColumns / 2) * kSpacing, XVB_CarSpec{}.RestHeight(), (i / kColumns - 2) * kSpacing});
            XVB_CarController& car = XVB_BuildCar(root);
            car.canControl = false;  // driven by writing its inputs, as traffic would
            car.throttleInput = 0.35f;
            car.steerInput = i % 2 ? 0.3f : -0.3f;
        }
    });
    test.Step(300);  // settled and circling; every queue at its steady size

    const auto [physicsSteps, allocations] = bench::MeasureIterations(state, [&] { test.StepPhysics(1); });
    // Seconds per car per physics step (frames included), printed with an SI prefix.
    state.counters["per_car_step"] = benchmark::Counter(static_cast<double>(physicsSteps) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(physicsSteps);
}

BENCHMARK(CarsPhysicsStep)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

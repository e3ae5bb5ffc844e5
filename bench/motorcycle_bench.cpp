// Motorcycles from the game's recipe circling on asphalt, each ridden by a hero from the hero recipe:
// the time of one physics step per bike with its two wheels and its rider (frames included), with 1
// and with 50 bikes, and the heap allocations per step once riding, which should be none.
#include <string>
#include <vector>

#include "bench/Measure.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/input/GenericInput.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/MotorcycleBuilder.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"

namespace {

using namespace engine;
using scenes::world::HeroAbility;

constexpr int kColumns = 10;
constexpr float kSpacing = 40.0f;  // metres between the bikes' circles

void MotorcyclesPhysicsStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    testing::TestEngine test;
    HeroPlayerSkinsHandler* hub = nullptr;
    std::vector<zkMotorcycle*> bikes;
    std::vector<zkMotorcycleRiderBasic*> riders;
    test.Build([&](World& world) {
        const auto grounds = scenes::world::BuildGroundKinds(world);
        world.CreateObject("Road").AddComponent<BoxCollider>().SetSize({kColumns * kSpacing + 100, 10, 400});
        world.Find("Road")->transform().SetPosition({0, -5, 0});
        world.Find("Road")->GetComponent<BoxCollider>()->SetSharedMaterial(grounds.asphalt);
        hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
        for (int i = 0; i < count; ++i) {
            const Vector3 at{(i % kColumns - kColumns / 2) * kSpacing, 0, (i / kColumns - 2) * kSpacing};
            bikes.push_back(&scenes::world::BuildMotorcycle(world, "Motorbike", at, Quaternion::identity, grounds,
                                                            {.animatedEntries = false}));
            scenes::world::HeroOptions options;
            options.position = at + Vector3{-1.2f, 0.05f, 0};
            options.weapons = options.camera = false;
            options.abilities = {HeroAbility::Ladder,   HeroAbility::GrapplingHook,   HeroAbility::GrapplingRope,
                                 HeroAbility::WallRun,  HeroAbility::LandingRoll,     HeroAbility::MultiJump,
                                 HeroAbility::Swimming, HeroAbility::MotorcycleRider, HeroAbility::LockOn};
            // Each rider its own enter button, so that each gets on its own bike.
            options.overrides = [i](scenes::world::Hero& hero) {
                hero.motorcycleRider->enterInput = GenericInput("", "", "EnterBike" + std::to_string(i));
            };
            riders.push_back(scenes::world::BuildHero(world, options).motorcycleRider);
        }
    });
    test.Step(2);
    for (int i = 0; i < count; ++i) {
        hub->MotorbikePrefab = &bikes[i]->gameObject();
        test.Tap("EnterBike" + std::to_string(i));
        test.Step();
    }
    test.SetAxis("Vertical", 0.6f);
    test.SetAxis("Horizontal", 0.3f);
    test.Step(300);  // engines started, circling; every queue at its steady size
    for (const zkMotorcycleRiderBasic* rider : riders)
        if (!rider->isOnAction) state.SkipWithError("a rider did not get on");

    const auto [physicsSteps, allocations] = bench::MeasureIterations(state, [&] { test.StepPhysics(1); });
    // Seconds per bike per physics step (frames included), printed with an SI prefix.
    state.counters["per_bike_step"] = benchmark::Counter(static_cast<double>(physicsSteps) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(physicsSteps);
}

BENCHMARK(MotorcyclesPhysicsStep)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

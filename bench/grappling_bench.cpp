// The grappling hook's choice of target among 1,000 targets (the nearest one, then its sight ray), as
// the idle hook makes it every frame, and the rope's aim through the hub's crosshair in the game world,
// as the rope makes it every frame: microseconds per call, allocations per call.
#include <benchmark/benchmark.h>

#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingHookTarget.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "bench/Measure.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/TestEngine.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "scenes/SceneRegistry.h"
#include "scenes/world/HeroBuilder.h"

namespace {

using namespace engine;
using scenes::world::HeroAbility;

constexpr int kTargets = 1000;

// Targets on a grid of 10 m cells around the hero, 8 m up, each with its hook point's box.
void BuildTargets(World& world) {
    for (int i = 0; i < kTargets; ++i) {
        SceneObject& object = world.CreateObject("Target");
        object.SetTag("GrapplingTarget");
        object.transform().SetPosition(
            {static_cast<float>(i % 32 - 16) * 10.0f, 8.0f, static_cast<float>(i / 32) * 10.0f + 12.0f});
        auto& target = object.AddComponent<zkGrapplingHookTarget>();
        SceneObject& hook = world.CreateObject("HookPoint", &object.transform());
        hook.AddComponent<BoxCollider>().SetSize({1, 1, 1});
        target.hookTargetTransform = &hook.transform();
        target.destinationTransform = &object.transform();
    }
}

zkGrapplingHook& BuildScene(testing::TestEngine& test) {
    scenes::world::HeroOptions options;
    options.input = scenes::world::HeroInput::ThirdPerson;
    options.weapons = false;
    options.abilities = {HeroAbility::Ladder,          HeroAbility::GrapplingHook, HeroAbility::WallRun,
                         HeroAbility::LandingRoll,     HeroAbility::MultiJump,     HeroAbility::Swimming,
                         HeroAbility::MotorcycleRider, HeroAbility::LockOn,        HeroAbility::VehicleRider};
    scenes::world::Hero hero;
    test.Build([&](World& world) {
        test.Block("Ground", {0, -0.5f, 0}, {800, 1, 800});
        BuildTargets(world);
        hero = scenes::world::BuildHero(world, options);
    });
    test.Step(30);
    return *hero.grapplingHook;
}

template <class Call>
void Measure(benchmark::State& state, Call&& call) {
    for (int i = 0; i < 10; ++i) call();
    const auto [calls, allocations] = bench::MeasureIterations(state, call);
    state.counters["allocations_per_call"] = static_cast<double>(allocations) / static_cast<double>(calls);
}

void HookTargetChoiceAmong1000(benchmark::State& state) {
    testing::TestEngine test;
    zkGrapplingHook& hook = BuildScene(test);
    Measure(state, [&] { hook.UpdateGrapplingHookTarget(); });
    if (!hook.currentTarget) state.SkipWithError("the nearest target is not in sight");
}

void HookNearestTargetAmong1000(benchmark::State& state) {
    testing::TestEngine test;
    zkGrapplingHook& hook = BuildScene(test);
    const Vector3 from = hook.transform().position();
    Measure(state,
            [&] { benchmark::DoNotOptimize(zkGrapplingHook::NearestTarget(hook.grapplingHookTargetList, from)); });
}

// On the tower of the game world's grappling yard, the view on the low building's roof.
void RopeAimInTheGameWorld(benchmark::State& state) {
    testing::TestEngine test;
    scenes::RegisterScenes(test.engine().scenes());
    test.engine().scenes().LoadNow(scenes::kGameWorld, test.world());
    SceneObject& hero = *test.world().FindWithTag("Player");
    hero.transform().SetPosition({27, 8.05f, 70});
    test.Step();
    auto& camera = *test.world().FindObjectOfType<vThirdPersonCamera>();
    camera.mouseX = 90;
    camera.mouseY = 21;
    test.StepSeconds(1);
    zkGrapplingRope& rope = *hero.GetComponent<zkGrapplingRope>();
    Measure(state, [&] { rope.UpdateAimPosition(); });
    if (!rope.THrowRopeBool) state.SkipWithError("no building under the crosshair");
}

BENCHMARK(HookTargetChoiceAmong1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(HookNearestTargetAmong1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RopeAimInTheGameWorld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

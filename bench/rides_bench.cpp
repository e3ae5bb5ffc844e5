// A frame of a helicopter in flight (the flight model, its rotors and its chase camera) and a frame of a
// water creature swimming with its camera: microseconds and allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/Measure.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/TestEngine.h"
#include "hero/aircraft/FollowTargetCamera.h"
#include "hero/aircraft/HeliRotorController.h"
#include "hero/aircraft/HelicopterController.h"
#include "hero/forms/DolphinController.h"
#include "hero/forms/DolphineCameraFollow.h"
#include "hero/hud/PalomirJoystick.h"

namespace {

using namespace engine;

// Far out, it is put back near the start, outside the count.
auto KeepNear(Transform& moving) {
    // Captures the caller's Transform by reference, so the object must outlive the returned
    // function; in both benchmarks it belongs to a world that lasts until the benchmark returns.
    return [&moving] {
        const Vector3 at = moving.position();
        // The ground blocks end 200 m from the origin, so the 150 m limit acts before the edge.
        // Passing it on one axis resets both, and the height stays: (151, 20, 40) becomes (0, 20,
        // 0). Only the position is set here.
        if (std::abs(at.x) > 150 || std::abs(at.z) > 150) moving.SetPosition({0, at.y, 0});
    };
}

void HelicopterInFlightFrame(benchmark::State& state) {
    testing::TestEngine test;
    HelicopterController* flight = nullptr;
    test.Build([&](World& world) {
        // One metre thick and centred at -0.5, so its top is at y = 0 and the helicopter starts 20
        // m above it.
        test.Block("Ground", {0, -0.5f, 0}, {400, 1, 400});
        auto& stick = world.CreateObject("Stick").AddComponent<PalomirJoystick>();
        SceneObject& helicopter = world.CreateObject("Helicopter");
        helicopter.transform().SetPosition({0, 20, 0});
        helicopter.AddComponent<BoxCollider>().SetSize({3, 2.5f, 9});
        auto& body = helicopter.AddComponent<RigidBody>();
        body.SetMass(800);
        body.SetDrag(1);
        body.SetAngularDrag(3);
        flight = &helicopter.AddComponent<HelicopterController>();
        flight->joystick = &stick;
        // A child of the helicopter, so it travels with the body; the camera below is an object of
        // its own and is given the helicopter as its target.
        SceneObject& rotor = world.CreateObject("MainRotor", &helicopter.transform());
        flight->MainRotorController = &rotor.AddComponent<HeliRotorController>();
        world.CreateObject("HelicopterCamera").AddComponent<FollowTargetCamera>().Target = &helicopter.transform();
    });
    test.Step(2);
    flight->SetEngineForce(12);
    VirtualInput::SetAxis("Vertical", 0.6f);
    VirtualInput::SetAxis("Horizontal", 0.3f);
    test.StepSeconds(2);
    // SkipWithError marks the run as failed but does not return, so the lines below it are still
    // reached.
    if (flight->IsOnGround) state.SkipWithError("the helicopter is not in the air");
    const auto [frames, allocations] = bench::MeasureIterations(
        state, [&] { test.Step(1); }, KeepNear(flight->transform()));
    // Divided as doubles, so that a rare allocation still shows: 3 in 600 frames give 0.005, where
    // whole numbers would give 0.
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void CreatureSwimmingFrame(benchmark::State& state) {
    testing::TestEngine test;
    DolphinController* creature = nullptr;
    test.Build([&](World& world) {
        test.Block("Ground", {0, -0.5f, 0}, {400, 1, 400});
        // Spans y = 0 to 4, from the top of the ground up, which puts the creature's start at y =
        // 2 in the middle of its depth.
        BoxCollider& water = test.Block("Water", {0, 2, 0}, {400, 4, 400});
        // A trigger lets the body pass into the volume instead of being pushed out as by a solid
        // block.
        water.SetIsTrigger(true);
        water.gameObject().SetTag("Water");
        SceneObject& dolphin = world.CreateObject("Dolphin");
        dolphin.transform().SetPosition({0, 2, 0});
        dolphin.AddComponent<CapsuleCollider>().SetRadius(0.6f);
        dolphin.AddComponent<RigidBody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
        creature = &dolphin.AddComponent<DolphinController>();
        world.CreateObject("CrocodileCamera").AddComponent<DolphineCameraFollow>().target = &dolphin.transform();
    });
    test.SetAxis("Vertical", 1);
    test.SetAxis("Horizontal", 0.2f);
    test.StepSeconds(1);
    if (!creature->isInWater) state.SkipWithError("the creature is not in the water");
    // The water is as wide as the ground, and the reset keeps the creature's height, so being put
    // back does not lift it out.
    const auto [frames, allocations] = bench::MeasureIterations(
        state, [&] { test.Step(1); }, KeepNear(creature->transform()));
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

}  // namespace

// The unit applies to the reported times; the allocation counter is a plain number per frame.
BENCHMARK(HelicopterInFlightFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(CreatureSwimmingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

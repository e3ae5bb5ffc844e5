#pragma once
// A small world for the grappling tests: open ground, hook targets, and the scene's hero (plain input
// unless asked otherwise, its third-person camera, its hook and rope with their scene data, no flight
// or climbing of its own), with whatever further components a test adds in the same build.
#include <functional>

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingHookTarget.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "scenes/world/HeroBuilder.h"

namespace grappletest {

using namespace engine;
using HookState = zkGrapplingHook::GrapplingHookStateType;
using RopeState = zkGrapplingRope::GrapplingRopeStateType;
using scenes::world::HeroAbility;

struct HookTarget {
    zkGrapplingHookTarget* target = nullptr;
    Transform* hook = nullptr;
    Transform* destination = nullptr;
};

class GrapplingTest : public engine::testing::EngineTest {
protected:
    GrapplingTest() { Block("Ground", {0, -0.5f, 0}, {400, 1, 400}); }

    // A target whose hook point carries a 1 m box (what the sight ray must meet) and whose
    // destination point is a bare transform; both are children of the target object at `hook`.
    HookTarget AddTarget(World& world, const char* name, const Vector3& hook, const Vector3& destination) {
        SceneObject& object = world.CreateObject(name);
        object.SetTag("GrapplingTarget");
        object.transform().SetPosition(hook);
        HookTarget made;
        made.target = &object.AddComponent<zkGrapplingHookTarget>();
        SceneObject& point = world.CreateObject("HookPoint", &object.transform());
        point.AddComponent<BoxCollider>().SetSize({1, 1, 1});
        made.hook = &point.transform();
        made.destination = &world.CreateObject("Destination", &object.transform()).transform();
        made.destination->SetPosition(destination);
        made.target->hookTargetTransform = made.hook;
        made.target->destinationTransform = made.destination;
        return made;
    }

    // The hero at `position` facing +Z, built with `scene` (targets, buildings) in the same build, and
    // ready: its abilities have passed their first frame.
    scenes::world::Hero MakeHero(const Vector3& position, const std::function<void(World&)>& scene = {},
                                 scenes::world::HeroInput input = scenes::world::HeroInput::ThirdPerson,
                                 const std::function<void(SceneObject&)>& extra = {}) {
        scenes::world::HeroOptions options;
        options.position = position;
        options.input = input;
        options.weapons = input == scenes::world::HeroInput::ShooterMelee;
        options.abilities = {HeroAbility::Ladder,      HeroAbility::GrapplingHook,   HeroAbility::GrapplingRope,
                             HeroAbility::WallRun,     HeroAbility::LandingRoll,     HeroAbility::MultiJump,
                             HeroAbility::Swimming,    HeroAbility::MotorcycleRider, HeroAbility::LockOn,
                             HeroAbility::VehicleRider};
        options.cameraPosition = position + Vector3(0, 2, -3);
        options.addComponents = extra;
        scenes::world::Hero built;
        Build([&](World& world) {
            if (scene) scene(world);
            built = scenes::world::BuildHero(world, options);
        });
        StepPhysics(3);
        return built;
    }

    // Steps one physics step at a time until `done` (at most `seconds`); false when it never is.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f) && !done(); ++i) StepPhysics(1);
        return done();
    }

    void PressKey(const char* key) {
        KeyDown(key);
        Step();
        KeyUp(key);
    }
};

}  // namespace grappletest

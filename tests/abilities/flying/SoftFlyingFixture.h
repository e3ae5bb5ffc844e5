#pragma once
// A small world for the soft-flying tests: open ground, and the scene's hero (body, capsule, animator
// with the flying states, the pack's controller and input, ragdoll, soft flying with the hero's scene
// data) with its third-person camera, plus stepping by physics steps.
#include <functional>
#include <string>

#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/flying/zkSoftFlying.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/character/vRagdoll.h"
#include "scenes/world/HeroBuilder.h"

namespace flytest {

using namespace engine;
using State = zkSoftFlying::FlyingAnimatorState;
using scenes::world::HeroAbility;

struct FlyingHero {
    SceneObject* object = nullptr;
    zkThirdPersonController* controller = nullptr;
    zkThirdPersonInput* input = nullptr;
    zkSoftFlying* flying = nullptr;
    RigidBody* body = nullptr;
    CapsuleCollider* capsule = nullptr;
    Animator* animator = nullptr;
    vRagdoll* ragdoll = nullptr;
    vThirdPersonCamera* camera = nullptr;

    Vector3 position() const { return object->transform().position(); }
    State state() const { return flying->flyingState; }
    int animatorState() const { return animator->GetInteger("FlyingState"); }
    bool InAnimatorState(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }
    const std::string& cameraState() const { return camera->currentStateName; }
};

class SoftFlyingTest : public engine::testing::EngineTest {
protected:
    SoftFlyingTest() { Block("Ground", {0, -0.5f, 0}, {400, 1, 400}); }

    // The scene's hero with the pack's plain input, soft flying (beside the ladder, swimming and the
    // lock-on) and the camera, without weapons; its flight's collision behaviour is none, for a test to
    // choose its own. `extra` adds components to the hero (other abilities) before soft flying, as the
    // scene does.
    FlyingHero MakeHero(const Vector3& position = {0, 0.05f, 0},
                        const std::function<void(SceneObject&)>& extra = nullptr) {
        scenes::world::HeroOptions options;
        options.position = position;
        options.input = scenes::world::HeroInput::ThirdPerson;
        options.weapons = false;
        options.abilities = {HeroAbility::Ladder, HeroAbility::SoftFlying, HeroAbility::Swimming, HeroAbility::LockOn};
        options.cameraPosition = position + Vector3(0, 2, -3);
        options.addComponents = extra;
        options.overrides = [](scenes::world::Hero& hero) {
            hero.softFlying->collisionBehaviour = zkSoftFlying::CollisionBehaviour::None;
        };
        return BuildFlyingHero(options);
    }

    // Builds the scene's hero with `options` and steps until its abilities are ready.
    FlyingHero BuildFlyingHero(const scenes::world::HeroOptions& options) {
        scenes::world::Hero built;
        Build([&](World& world) { built = scenes::world::BuildHero(world, options); });
        FlyingHero hero;
        hero.object = built.object;
        hero.controller = built.controller;
        hero.input = built.input;
        hero.flying = built.softFlying;
        hero.body = built.body;
        hero.capsule = built.capsule;
        hero.animator = built.animator;
        hero.ragdoll = built.ragdoll;
        hero.camera = built.camera;
        StepPhysics(3);  // the ability is ready after its first frame
        return hero;
    }

    // Steps until the hero's flight is in `state` (at most `seconds`); false when it never is.
    bool StepUntil(const FlyingHero& hero, State state, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f) && hero.state() != state; ++i) StepPhysics(1);
        return hero.state() == state;
    }

    // From the ground to Flying, through the lift-off.
    void TakeOff(const FlyingHero& hero) {
        Tap("Fly");
        Step();
        ASSERT_EQ(hero.state(), State::JumpToFlyng);
        ASSERT_TRUE(StepUntil(hero, State::Flying, 1.5f));
    }

    // The boost button: ready to boost, and the ready-to-boost clip's event starts the boost.
    void PressBoost(const FlyingHero& hero) {
        KeyDown("LeftControl");
        Step();
        KeyUp("LeftControl");
        ASSERT_EQ(hero.state(), State::ReadyToBoost);
    }
    void Boost(const FlyingHero& hero) {
        PressBoost(hero);
        for (int i = 0; i < 50 && hero.flying->boostTime.current <= 0; ++i) StepPhysics(1);
        ASSERT_GT(hero.flying->boostTime.current, 0.0f);
    }
};

}  // namespace flytest

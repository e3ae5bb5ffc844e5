#pragma once
// A small world for the soft-flying tests: open ground, and a hero built the way the game scene
// builds one (body, capsule, animator with the flying states, the pack's controller and input,
// ragdoll, soft flying with the hero's scene data) with its third-person camera, plus stepping by
// physics steps.
#include <memory>
#include <string>

#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/flying/zkSoftFlying.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/character/vRagdoll.h"
#include "scenes/world/HeroAnimator.h"
#include "scenes/world/HeroBuilder.h"

namespace flytest {

using namespace engine;
using State = zkSoftFlying::FlyingAnimatorState;

// The hero's own scene data, with the collision behaviour left at its default so that a test chooses it.
inline void ConfigureFlying(zkSoftFlying& flying) {
    scenes::world::SetUpSoftFlying(flying);
    flying.collisionBehaviour = zkSoftFlying::CollisionBehaviour::None;
}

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

    // `extra` adds components to the hero (other abilities) before soft flying, as the scene does.
    FlyingHero MakeHero(const Vector3& position = {0, 0.05f, 0},
                        const std::function<void(SceneObject&)>& extra = nullptr) {
        FlyingHero hero;
        Build([&](World& world) {
            SceneObject& object = world.CreateObject("Hero");
            object.SetTag("Player");
            object.SetLayer(8);
            object.transform().SetPosition(position);
            hero.object = &object;
            hero.body = &object.AddComponent<RigidBody>();
            scenes::world::SetUpHeroBody(*hero.body);
            hero.capsule = &AddPersonCapsule(object);
            hero.animator = &object.AddComponent<Animator>();
            hero.animator->SetController(scenes::world::MakeHeroAnimator());
            hero.controller = &object.AddComponent<zkThirdPersonController>();
            hero.input = &object.AddComponent<zkThirdPersonInput>();
            hero.ragdoll = &object.AddComponent<vRagdoll>();
            if (extra) extra(object);
            hero.flying = &object.AddComponent<zkSoftFlying>();
            ConfigureFlying(*hero.flying);

            SceneObject& camera = world.CreateObject("ThirdPersonCamera");
            camera.SetTag("MainCamera");
            camera.transform().SetPosition(position + Vector3(0, 2, -3));
            camera.AddComponent<Camera>();
            hero.camera = &camera.AddComponent<vThirdPersonCamera>();
            hero.camera->SetMainTarget(&object.transform());
            hero.camera->CameraStateList.tpCameraStates.emplace_back("SoftFlying");
        });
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

#pragma once
// A small world for the third-person kit tests: a ground plane, a ramp, a wall, a low ceiling and
// two ledges, and a hero built the way a scene builds one (body, capsule, animator, controller,
// input, ragdoll), plus stepping by physics steps.
#include <memory>
#include <string>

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
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vAnimatorTag.h"
#include "kits/third_person/character/vRagdoll.h"
#include "kits/third_person/character/vStandardController.h"
#include "kits/third_person/input/vStandardInput.h"

namespace tptest {

using namespace engine;

// Every parameter the animator layer writes, and the states the controller plays: Idle, Jump,
// JumpMove, Roll, Dead, and Action (tagged "CustomAction").
inline std::shared_ptr<AnimatorController> MakeHeroAnimator() {
    auto controller = std::make_shared<AnimatorController>("Hero");
    AddAnimatorParameters(*controller, vAnimatorParameters::Declared());
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Idle", 1.0f, true);
    for (const char* name : {"Jump", "JumpMove", "Roll"})
        base.AddState(name, 0.5f).AddTransition("Idle").hasExitTime = true;
    base.AddState("Dead", 1.0f);
    AnimatorState& action = base.AddState("Action", 0.5f);
    action.AddBehaviour<vAnimatorTag>(vAnimatorTag({"CustomAction"}));
    action.AddTransition("Idle").hasExitTime = true;
    return controller;
}

struct Hero {
    SceneObject* object = nullptr;
    vStandardController* controller = nullptr;
    vStandardInput* input = nullptr;
    RigidBody* body = nullptr;
    CapsuleCollider* capsule = nullptr;
    Animator* animator = nullptr;

    Vector3 position() const { return object->transform().position(); }
    float speed() const {
        const Vector3 v = body->velocity();
        return Vector3(v.x, 0, v.z).magnitude();
    }
};

struct HeroParts {
    bool input = true;
    bool animator = true;
    bool body = true;
    bool capsule = true;
};

class ThirdPersonTest : public engine::testing::EngineTest {
protected:
    static constexpr float kLowCeilingZ = -12.0f;  // a slab 1.4 m above the ground, z -14..-10
    static constexpr float kLedgeHigh = 8.0f;      // ledge tops, x 20..30 and x -30..-20
    static constexpr float kLedgeLow = 4.0f;
    static constexpr float kWallZ = 15.0f;

    // Ground at y 0; a 20 degree ramp rising toward +z at x -10; a wall across z 15; a low ceiling; two ledges.
    void BuildWorld() {
        Block("Ground", {0, -0.5f, 0}, {200, 1, 200});
        Block("Ramp", {-10, 0, 5}, {4, 0.2f, 12}, Quaternion::Euler(-20, 0, 0));
        Block("Wall", {0, 2, kWallZ + 0.25f}, {40, 4, 0.5f});
        Block("LowCeiling", {0, 1.4f + 0.25f, kLowCeilingZ}, {6, 0.5f, 4});
        Block("HighLedge", {25, kLedgeHigh * 0.5f, -20}, {10, kLedgeHigh, 10});
        Block("LowLedge", {-25, kLedgeLow * 0.5f, -20}, {10, kLedgeLow, 10});
    }

    Hero MakeHero(const Vector3& position, const HeroParts& parts = {}) {
        Hero hero;
        Build([&](World& world) {
            SceneObject& object = world.CreateObject("Hero");
            object.transform().SetPosition(position);
            hero.object = &object;
            if (parts.body) {
                hero.body = &object.AddComponent<RigidBody>();
                hero.body->SetMass(70);
            }
            if (parts.capsule) {
                hero.capsule = &AddPersonCapsule(object);
            }
            if (parts.animator) {
                hero.animator = &object.AddComponent<Animator>();
                hero.animator->SetController(MakeHeroAnimator());
            }
            hero.controller = &object.AddComponent<vStandardController>();
            if (parts.input) hero.input = &object.AddComponent<vStandardInput>();
            object.AddComponent<vRagdoll>();
        });
        return hero;
    }

    vThirdPersonCamera& MakeCamera(Transform& target) {
        vThirdPersonCamera* camera = nullptr;
        Build([&](World& world) {
            SceneObject& object = world.CreateObject("ThirdPersonCamera");
            object.SetTag("MainCamera");
            object.AddComponent<Camera>();
            camera = &object.AddComponent<vThirdPersonCamera>();
            camera->SetMainTarget(&target);
            camera->cullingLayer = 1;
        });
        return *camera;
    }
};

}  // namespace tptest

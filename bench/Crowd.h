#pragma once
// Third-person characters for the benchmarks: a rigid-body capsule with an animator and the standard
// controller, standing still or steered around a circle as an input handler would steer it.
#include <cmath>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/character/vStandardController.h"

namespace bench {

class Walker : public engine::Behaviour {
    ENGINE_COMPONENT(Walker)
public:
    float angle = 0;
    // Found once, as an input handler keeps its controller.
    void Start() override { controller_ = gameObject().GetComponent<vStandardController>(); }
    void Update() override {
        angle += engine::Time::deltaTime() * 0.5f;
        controller_->input = {std::sin(angle), 0, std::cos(angle)};
        controller_->UpdateMoveDirection(nullptr);
    }

private:
    engine::Ref<vStandardController> controller_;
};

inline std::shared_ptr<engine::AnimatorController> MakeCrowdAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>("Walker");
    for (const char* name :
         {"InputHorizontal", "InputVertical", "InputMagnitude", "GroundDistance", "VerticalVelocity"})
        controller->AddFloat(name);
    for (const char* name : {"IsGrounded", "IsSprinting", "IsCrouching"}) controller->AddBool(name);
    controller->AddLayer("Base Layer").AddState("Locomotion", 1.0f, true);
    return controller;
}

// A character with its feet at `position`; a walking one starts its circle at `angle` radians.
inline engine::SceneObject& AddCharacter(engine::World& world, const engine::Vector3& position,
                                         const std::shared_ptr<engine::AnimatorController>& animator, bool walking,
                                         float angle = 0) {
    engine::SceneObject& character = world.CreateObject("Walker");
    character.transform().SetPosition(position);
    character.AddComponent<engine::RigidBody>().SetMass(70);
    auto& capsule = character.AddComponent<engine::CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    character.AddComponent<engine::Animator>().SetController(animator);
    character.AddComponent<vStandardController>();
    if (walking) character.AddComponent<Walker>().angle = angle;
    return character;
}

}  // namespace bench

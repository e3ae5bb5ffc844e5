#pragma once
// Third-person characters for the benchmarks: a rigid-body capsule with an animator and the standard
// controller, standing still or steered around a circle as an input handler would steer it; and the
// flat mesh ground they walk on.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/TestEngine.h"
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
    engine::testing::TestEngine::AddPersonCapsule(character);
    character.AddComponent<engine::Animator>().SetController(animator);
    character.AddComponent<vStandardController>();
    if (walking) character.AddComponent<Walker>().angle = angle;
    return character;
}

// A flat grid of triangles "Ground", `cells` squares of `size` metres each way, centred on the origin.
inline void BuildMeshGround(engine::World& world, int cells, float size) {
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
    const float half = cells * size * 0.5f;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) vertices.push_back({x * size - half, 0, z * size - half});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            indices.insert(indices.end(), {a, c, d, a, d, b});
        }
    world.CreateObject("Ground").AddComponent<engine::MeshCollider>().SetMesh(std::move(vertices), std::move(indices));
}

}  // namespace bench

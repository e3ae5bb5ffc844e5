#pragma once
// A small world for the pack's spine: level ground, a low ceiling, a climbable block, and a hero
// built on the pack's chain (body, capsule, animator, zkThirdPersonController, one of the pack's
// inputs) with whatever ability components a test adds in the same build, as a scene builder does.
#include <functional>
#include <memory>
#include <string>

#include "abilities/core/zkThirdPersonController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "scenes/world/HeroAnimator.h"
#include "scenes/world/HeroBuilder.h"

namespace spinetest {

using namespace engine;

// An ability that follows the pack's convention: ready once its start routine has waited for the
// end of the first frame.
template <class Ability>
class Delayed : public Ability {
    ENGINE_COMPONENT(Delayed)
public:
    void Start() override { this->StartRoutine(BecomeAvailable()); }

private:
    Routine BecomeAvailable() {
        co_await EndOfFrame();
        this->isAvailable = true;
    }
};

template <class Input>
struct Hero {
    SceneObject* object = nullptr;
    zkThirdPersonController* controller = nullptr;
    Input* input = nullptr;
    RigidBody* body = nullptr;
    CapsuleCollider* capsule = nullptr;
    Animator* animator = nullptr;

    Vector3 position() const { return object->transform().position(); }
};

class SpineTest : public engine::testing::EngineTest {
protected:
    static constexpr float kCeilingX = -20.0f;  // a slab 1.2 m above the ground around x -20, z 0
    static constexpr float kBlockTop = 6.0f;    // a block from z 10 to 20, x -5..5, its face toward -z at z 10

    void BuildWorld() {
        Block("Ground", {0, -0.5f, 0}, {200, 1, 200});
        Block("LowCeiling", {kCeilingX, 1.2f + 0.25f, 0}, {4, 0.5f, 4});
        Block("ClimbBlock", {0, kBlockTop * 0.5f, 15}, {10, kBlockTop, 10});
    }

    // A hero with the pack's chain and the given input class; `abilities` adds components to it in
    // the same build, so that the motor sees them when it starts.
    template <class Input>
    Hero<Input> MakeHero(const Vector3& position, const std::function<void(SceneObject&)>& abilities = {}) {
        Hero<Input> hero;
        Build([&](World& world) {
            SceneObject& object = world.CreateObject("Hero");
            object.transform().SetPosition(position);
            hero.object = &object;
            hero.body = &object.AddComponent<RigidBody>();
            scenes::world::SetUpHeroBody(*hero.body);
            hero.capsule = &AddPersonCapsule(object);
            hero.animator = &object.AddComponent<Animator>();
            hero.animator->SetController(scenes::world::MakeHeroAnimator());
            hero.controller = &object.AddComponent<zkThirdPersonController>();
            hero.input = &object.AddComponent<Input>();
            if (abilities) abilities(object);
        });
        return hero;
    }
};

}  // namespace spinetest

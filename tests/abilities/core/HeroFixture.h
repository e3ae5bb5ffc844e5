#pragma once
// A small world for the pack's spine: level ground, a low ceiling, a climbable block, and the scene's
// hero (body, capsule, animator, zkThirdPersonController, one of the pack's inputs, ragdoll) with
// whatever ability components a test adds in the same build.
#include <functional>
#include <type_traits>

#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkThirdPersonController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "scenes/world/HeroBuilder.h"

namespace spinetest {

using namespace engine;
using scenes::world::HeroAbility;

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

// An ability whose flags a test sets by hand: it never starts and its own steps never run, so that
// only what others do to it (its stop operation) changes them.
template <class Ability>
class Posed : public Ability {
    ENGINE_COMPONENT(Posed)
public:
    void Start() override {}
    void Update() override {}
    void PhysicsUpdate() override {}
    void LateUpdate() override {}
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

    // The scene's hero with the given input class, of its own abilities only the ladder and swimming,
    // without its camera (and without weapons unless asked for); `abilities` adds components to it in
    // the same build, so that the motor sees them when it starts.
    template <class Input>
    Hero<Input> MakeHero(const Vector3& position, const std::function<void(SceneObject&)>& abilities = {},
                         bool weapons = false) {
        scenes::world::HeroOptions options;
        options.position = position;
        options.input = InputOf<Input>();
        options.weapons = weapons;
        options.camera = false;
        options.abilities = {HeroAbility::Ladder, HeroAbility::Swimming};
        options.addComponents = abilities;
        scenes::world::Hero built;
        Build([&](World& world) { built = scenes::world::BuildHero(world, options); });
        Hero<Input> hero;
        hero.object = built.object;
        hero.controller = built.controller;
        hero.input = static_cast<Input*>(built.input);
        hero.body = built.body;
        hero.capsule = built.capsule;
        hero.animator = built.animator;
        return hero;
    }

private:
    template <class Input>
    static scenes::world::HeroInput InputOf() {
        using Kind = scenes::world::HeroInput;
        if constexpr (std::is_same_v<Input, zkShooterMeleeInput>) {
            return Kind::ShooterMelee;
        } else if constexpr (std::is_same_v<Input, zkMeleeCombatInput>) {
            return Kind::MeleeCombat;
        } else {
            static_assert(std::is_same_v<Input, zkThirdPersonInput>, "the recipe builds the pack's inputs");
            return Kind::ThirdPerson;
        }
    }
};

}  // namespace spinetest

/*
 * On a key press, makes the squirrels at one point above the player, each turned at random, and
 * gives each one's body a random push and spin.
 */
#include "modes/population/SquirrelConfettiMode.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"

namespace {

constexpr float kAbovePlayer = 1;  // m
constexpr float kSpinImpulse = 5;

}  // namespace

void SquirrelConfettiMode::Update() {
    if (engine::Input::GetKeyDown(triggerKey)) ActivateConfetti();
}

void SquirrelConfettiMode::ActivateConfetti() {
    if (!squirrelPrefab || !player) return;
    const engine::Vector3 at = player->position() + engine::Vector3::up * kAbovePlayer;
    for (int i = 0; i < squirrelCount; ++i) {
        engine::SceneObject& squirrel = engine::Instantiate(*squirrelPrefab, at, engine::Random::rotation());
        // Makes the copy active even if the template is kept switched off.
        squirrel.SetActive(true);
        engine::RigidBody* body = squirrel.GetComponent<engine::RigidBody>();
        if (!body) continue;
        // The y range is wholly positive, so each throw goes upward; normalizing before scaling
        // gives them all the same strength.
        const engine::Vector3 direction{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(0.5f, 1.5f),
                                        engine::Random::Range(-1.0f, 1.0f)};
        body->AddForce(direction.normalized() * spawnForce, engine::ForceMode::Impulse);
        body->AddTorque(engine::Random::insideUnitSphere() * kSpinImpulse, engine::ForceMode::Impulse);
    }
}

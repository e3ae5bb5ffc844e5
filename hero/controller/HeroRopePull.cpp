// The rope pull: the rope is thrown at the targeted traffic car, which becomes its wreck; the wreck is
// drawn in to the hero, swings round it and is let fly along the hero's forward. The hub's rope buttons
// throw the rope and let go; the frame step pulls, swings and draws the rope while it is in play.
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "modes/missions/TrafficCarSpawner.h"

namespace {

engine::RigidBody* BodyOf(engine::SceneObject& object) { return object.GetComponentInParent<engine::RigidBody>(); }

}  // namespace

// Only a targeted traffic car takes the rope, and only while no other one is on it: a second throw would
// leave the first wreck hanging where it stands.
void SuperHero_CharacterController::ThrowRopeToPullVehicle() {
    engine::SceneObject* target = currentTarget.get();
    engine::SceneObject* car = target && !RopeInPlay() ? TrafficCarOf(*target) : nullptr;
    if (!car) return;
    engine::SceneObject* wreck = SwapForWreck(*car);
    if (!wreck) return;
    currentTarget = wreck;
    isRopeAttached = true;
    // On the rope the wreck goes where the rope takes it, not where it falls, and it comes in to 2 m of the
    // hero's middle, inside its length: the two pass through each other rather than push.
    if (engine::RigidBody* body = BodyOf(*wreck)) body->SetIsKinematic(true);
    IgnoreCarried(*wreck);
    UpdateRopePosition();
}

// Drawn in until it is `rotationStartDistance` from the hero, where the swing takes over.
void SuperHero_CharacterController::PullObject() {
    engine::SceneObject* target = currentTarget.get();
    const engine::Transform* hero = player.get();
    if (!target || !hero) return;
    engine::Transform& pulled = target->transform();
    if (engine::Vector3::Distance(pulled.position(), hero->position()) > rotationStartDistance) {
        pulled.SetPosition(
            engine::Vector3::MoveTowards(pulled.position(), hero->position(), pullSpeed * engine::Time::deltaTime()));
        return;
    }
    isRopeAttached = false;
    isRotating = true;
}

// The hero and the wreck turn together about the upright axis half way between them.
void SuperHero_CharacterController::RotateObject(float distance) {
    engine::SceneObject* target = currentTarget.get();
    engine::Transform* hero = player.get();
    if (!target || !hero) return;
    const engine::Vector3 toTarget = (target->transform().position() - hero->position()).normalized();
    const engine::Vector3 pivot = hero->position() + toTarget * distance * 0.5f;
    const float angle = rotationSpeed * engine::Time::deltaTime();
    hero->RotateAround(pivot, engine::Vector3::up, angle);
    target->transform().RotateAround(pivot, engine::Vector3::up, angle);
}

// Let fly along the hero's forward. The wreck is free again first: a body held still takes no speed.
void SuperHero_CharacterController::ThrowObject() {
    if (!RopeInPlay()) return;
    isRopeAttached = isRotating = false;
    UpdateRopePosition();
    engine::SceneObject* target = currentTarget.get();
    engine::RigidBody* body = target ? BodyOf(*target) : nullptr;
    const engine::Transform* hero = player.get();
    if (!body || !hero) return;
    body->SetIsKinematic(false);
    body->SetVelocity(hero->forward() * throwForce);
}

// The rope shows, from the hand to the wreck, only while the wreck is being pulled in.
void SuperHero_CharacterController::UpdateRopePosition() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    line->SetEnabled(isRopeAttached);
    const engine::SceneObject* target = currentTarget.get();
    if (!isRopeAttached || !target) return;
    const engine::Transform* hand = handTransform ? handTransform.get() : player.get();
    if (hand) line->SetPosition(0, hand->position());
    line->SetPosition(1, target->transform().position());
}

// Every frame while the rope is in play: the pull, then the swing, and the rope drawn after them. A wreck
// gone on the way ends the rope.
void SuperHero_CharacterController::StepRopePull() {
    if (!currentTarget) {
        isRopeAttached = isRotating = false;
        UpdateRopePosition();
        return;
    }
    if (isRopeAttached) PullObject();
    if (isRotating) {
        const engine::Transform* hero = player.get();
        if (hero) RotateObject(engine::Vector3::Distance(currentTarget->transform().position(), hero->position()));
    }
    UpdateRopePosition();
}

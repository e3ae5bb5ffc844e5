/*
 * Counts the colliders of one body and forgets that body when the count falls to zero, which lets
 * its next entry raise the event again.
 */
#include "scenes/world/CourseTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "modes/stunts/HeroJungleStuntGameManager.h"

namespace scenes::world {

void CourseTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::RigidBody* body = other.attachedRigidbody();
    const HeroJungleStuntGameManager* stunt = HeroJungleStuntGameManager::Instance.get();
    if (!body || !stunt || &body->gameObject() != stunt->playerVehicle.get()) return;
    if (inside_.get() != body) {
        inside_ = body;
        colliders_ = 0;
        onVehicleEnter.Invoke();
    }
    ++colliders_;
}

void CourseTrigger::OnTriggerExit(engine::Collider& other) {
    // With two colliders in, the first exit leaves 1 and the second reaches 0.
    if (other.attachedRigidbody() == inside_.get() && --colliders_ <= 0) inside_.Reset();
}

}  // namespace scenes::world

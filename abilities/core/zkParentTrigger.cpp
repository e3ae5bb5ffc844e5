/*
 * Makes the player a child of this object while inside its trigger, so that the player moves along
 * with it. Entering sets the parent and leaving clears it, and both react only to colliders tagged
 * "Player".
 */
#include "abilities/core/zkParentTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace {

bool IsPlayer(const engine::Collider& collider) { return collider.gameObject().tag() == "Player"; }

}  // namespace

void zkParentTrigger::Start() {
    trigger = gameObject().GetComponent<engine::Collider>();
    if (engine::Collider* collider = trigger.get())
        collider->SetIsTrigger(true);
    else
        SetEnabled(false);
}

void zkParentTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    engine::Transform& carried = other.transform();
    // Skips a player who is already a child of this object.
    if (carried.parent() != &transform()) carried.SetParent(&transform());
}

void zkParentTrigger::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    engine::Transform& carried = other.transform();
    // The parent is compared first, so a player since placed under another object stays there.
    if (carried.parent() == &transform()) carried.SetParent(nullptr);
}

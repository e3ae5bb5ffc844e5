/*
 * Remembers the hook or rope of a player that touches the trigger and, when asked to collect,
 * hands the uses to it through the shared Collect, which ends in Collected if they fit.
 */
#include "abilities/grappling/GrapplingCollectables.h"

#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

void GrapplingCollectable::Collected() {
    // Raised before the object is destroyed, so listeners run while the pick-up still exists.
    onCollected.Invoke();
    engine::Destroy(gameObject());
}

void zkGrapplingHookCollectable::OnTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& object = other.gameObject();
    if (!object.CompareTag("Player")) return;
    if (zkGrapplingHook* hook = object.GetComponent<zkGrapplingHook>()) grapplingHook = hook;
}

void zkGrapplingHookCollectable::CollectGrapplingHook() {
    zkGrapplingHook* hook = grapplingHook.get();
    if (!hook) return;
    // Filling up exactly is allowed: with 8 of 10 held, 2 uses make 10 and are taken, while 3
    // would make 11 and are refused.
    Collect(hook->hookAmount, hook->hookMaxAmount, [hook](int value) { hook->SetAmount(value); });
}

void zkGrapplingRopeCollectable::OnTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& object = other.gameObject();
    if (!object.CompareTag("Player")) return;
    if (zkGrapplingRope* rope = object.GetComponentInChildren<zkGrapplingRope>()) grapplingRope = rope;
}

void zkGrapplingRopeCollectable::CollectGrapplingRope() {
    zkGrapplingRope* rope = grapplingRope.get();
    if (!rope) return;
    Collect(rope->ropeAmount, rope->ropeMaxAmount, [rope](int value) { rope->SetAmount(value); });
}

/*
 * Resolves strikes on bodies, enemies and wrecks through free functions that keep no state of
 * their own. Callers pass in the collider, object or list, and a missing component or effect ends
 * the step quietly. ExplodeIfWaiting combines the explosion and the button hiding for a wreck
 * whose wait is over, and edits the caller's list in place.
 */
#include "hero/controller/PowerStrikes.h"

#include <algorithm>

#include "abilities/core/zkControlAIMelee.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/third_person/ai/vStandardAI.h"
#include "vehicles/weapons/zkVWDeadExplosion.h"

namespace power_strikes {

namespace {

constexpr float kExplosionLasts = 3;  // s the explosion effect stays

}  // namespace

// The fallback starts two levels up: for a collider without an attached body whose parent is a
// root, the result is null.
engine::RigidBody* StruckBody(const engine::Collider& collider) {
    if (engine::RigidBody* own = collider.attachedRigidbody()) return own;
    const engine::Transform* parent = collider.transform().parent();
    const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    return grandparent ? grandparent->gameObject().GetComponentInParent<engine::RigidBody>() : nullptr;
}

bool DamageEnemy(engine::SceneObject& object, int damage) {
    vDamage blow(damage);
    // Only the object itself is searched, and the first AI type found takes the blow, so one call
    // never strikes twice.
    if (auto* ai = object.GetComponent<zkControlAIMelee>()) {
        ai->TakeDamage(blow);
        return true;
    }
    if (auto* ai = object.GetComponent<vStandardControlAIMelee>()) {
        ai->TakeDamage(blow);
        return true;
    }
    return false;
}

void ExplodeWreck(const engine::SceneObject& wreck) {
    const auto* explosion = wreck.GetComponent<zkVWDeadExplosion>();
    const engine::SceneObject* effect = explosion ? explosion->explosionFx.get() : nullptr;
    if (!effect) return;
    engine::SceneObject& copy =
        engine::Instantiate(*effect, wreck.transform().position(), wreck.transform().rotation());
    copy.SetActive(true);
    engine::Destroy(copy, kExplosionLasts);
}

void HideCarEntryButtons() {
    const HeroUIManager* hud = HeroUIManager::instance.get();
    if (!hud) return;
    if (hud->TraficCarEnterButton) hud->TraficCarEnterButton->SetActive(false);
    if (hud->XVBCarEnterButton) hud->XVBCarEnterButton->SetActive(false);
}

void ExplodeIfWaiting(std::vector<engine::Ref<engine::SceneObject>>& waiting,
                      const engine::Ref<engine::SceneObject>& wreck) {
    // This must precede the search, since erasing would invalidate the iterator it returns.
    std::erase_if(waiting, [](const engine::Ref<engine::SceneObject>& one) { return !one; });
    const auto found = std::find(waiting.begin(), waiting.end(), wreck);
    // A wreck that has left the list is spared, even if it still exists.
    if (engine::SceneObject* going = wreck.get(); going && found != waiting.end()) {
        // The effect copies the wreck's position and rotation, so it is made before the wreck is
        // destroyed.
        ExplodeWreck(*going);
        waiting.erase(found);
        engine::Destroy(*going);
    }
    HideCarEntryButtons();
}

}  // namespace power_strikes

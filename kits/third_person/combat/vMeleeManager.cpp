/*
 * Resolves which weapon speaks for the character and turns an attack into a single overlap-sphere
 * hit. The attack id, the move set and the damage all come from the same weapon choice, so the
 * animation played and the damage dealt agree, with the default fields standing in when both hands
 * are empty. ApplyHit gathers the colliders, lets MayDamage filter them and hands each remaining
 * object its own filled-in damage record.
 */
#include "kits/third_person/combat/vMeleeManager.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kits/third_person/combat/vMeleeWeapon.h"

vMeleeWeapon* vMeleeManager::CurrentActiveAttackWeapon() const {
    if (vMeleeWeapon* right = rightWeapon.get()) return right;
    return leftWeapon.get();
}

int vMeleeManager::GetAttackID() const {
    const vMeleeWeapon* weapon = CurrentActiveAttackWeapon();
    return weapon ? weapon->attackID : defaultAttackID;
}

int vMeleeManager::GetDefenseID() const {
    // Defence asks the left hand first, unlike attack: with a sword on the right and a shield on
    // the left, the attack id is the sword's and the defense id the shield's.
    if (const vMeleeWeapon* left = leftWeapon.get()) return left->defenseID;
    const vMeleeWeapon* weapon = CurrentActiveAttackWeapon();
    return weapon ? weapon->defenseID : defaultDefenseID;
}

int vMeleeManager::GetMoveSetID() const {
    const vMeleeWeapon* weapon = CurrentActiveAttackWeapon();
    return weapon ? weapon->movesetID : defaultMoveSetID;
}

bool vMeleeManager::MayDamage(const engine::Collider& collider) const {
    const engine::SceneObject& object = collider.gameObject();
    if (object.transform().IsChildOf(transform())) return false;  // the character's own body
    // The mask holds one bit per layer: an object on layer 3 is tested against 1 << 3 = 8, so the
    // default mask of 1 admits layer 0 alone.
    if ((hitProperties.hitDamageLayer & (1 << object.layer())) == 0) return false;
    const auto& tags = hitProperties.hitDamageTags;
    // An empty tag list matches nothing, which turns off all damage from this character's hits.
    return std::find(tags.begin(), tags.end(), object.tag()) != tags.end();
}

int vMeleeManager::ApplyHit(float damageMultiplier) {
    const engine::Transform& self = transform();
    const engine::Vector3 centre = self.position() + self.forward() * hitReach + engine::Vector3::up * hitHeight;
    const int count = engine::Physics::OverlapSphereNonAlloc(centre, hitRadius, hitBuffer_);
    const vMeleeWeapon* weapon = CurrentActiveAttackWeapon();
    vDamage damage = weapon ? weapon->damage : defaultDamage;
    // Rounds to the nearest whole number, halves away from zero: 15 times 1.5 is 22.5 and deals
    // 23. The record is a local copy, so the weapon's own damage stays unscaled for the next hit.
    damage.damageValue = static_cast<int>(std::lround(static_cast<float>(damage.damageValue) * damageMultiplier));
    damage.sender = &transform();
    int hits = 0;
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = hitBuffer_[static_cast<std::size_t>(i)];
        if (!MayDamage(*collider)) continue;
        // An object with several colliders in reach takes the hit once.
        const auto earlier = std::span(hitBuffer_).first(static_cast<std::size_t>(i));
        const auto sameObject = [&](const engine::Collider* other) {
            return &other->gameObject() == &collider->gameObject() && MayDamage(*other);
        };
        if (std::any_of(earlier.begin(), earlier.end(), sameObject)) continue;
        damage.receiver = &collider->transform();
        damage.hitPosition = collider->ClosestPoint(centre);
        // An object adds one however large the result of ApplyDamage, and nothing when that result
        // is zero.
        hits += ApplyDamage(collider->gameObject(), damage) > 0 ? 1 : 0;
    }
    return hits;
}

#pragma once
// Stand-in for the third-person controller package: the melee manager of a character: its left and
// right weapons, the animator ids they select and what its hits reach. A hit is one sphere in front of
// the character (in place of the package's hit boxes on weapons and limbs), asked for by the attack
// state's vMeleeAttackControl.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "kits/third_person/health/vDamage.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Collider;
}
class vMeleeWeapon;

struct vHitProperties {
    int hitRecoilLayer = 1;  // layers whose hits make the attacker recoil
    int hitDamageLayer = 1;
    std::vector<std::string> hitDamageTags{"Enemy"};
};

class vMeleeManager : public vBehaviour {
    ENGINE_COMPONENT(vMeleeManager)
public:
    engine::Ref<vMeleeWeapon> leftWeapon;
    engine::Ref<vMeleeWeapon> rightWeapon;
    vHitProperties hitProperties;
    int defaultAttackID = 0;
    int defaultDefenseID = 0;
    int defaultMoveSetID = 0;
    vDamage defaultDamage{10};  // an unarmed hit
    float hitReach = 1.0f;      // m ahead of the character to the centre of the hit sphere
    float hitHeight = 1.0f;     // m above the character's feet
    float hitRadius = 0.6f;     // m

    // The weapon an attack uses: the right one, else the left one, else none.
    vMeleeWeapon* CurrentActiveAttackWeapon() const;
    int GetAttackID() const;
    int GetDefenseID() const;
    int GetMoveSetID() const;

    // One hit of the current weapon's damage (the default damage unarmed), times `damageMultiplier`,
    // to every object in reach on hitDamageLayer whose tag is one of hitDamageTags, once each, through
    // its damage receivers. Returns how many objects took it.
    int ApplyHit(float damageMultiplier);

private:
    bool MayDamage(const engine::Collider& collider) const;

    std::array<engine::Collider*, 16> hitBuffer_{};  // the colliders in reach of the last hit
};

#pragma once
// Stand-in for the third-person controller package: the melee manager of a character: its left and
// right weapons, the animator ids they select and what its hits reach.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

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

    // The weapon an attack uses: the right one, else the left one, else none.
    vMeleeWeapon* CurrentActiveAttackWeapon() const;
    int GetAttackID() const;
    int GetDefenseID() const;
    int GetMoveSetID() const;
};

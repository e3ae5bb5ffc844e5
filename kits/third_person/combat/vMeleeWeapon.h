#pragma once
// Stand-in for the third-person controller package: a melee weapon, as far as the melee input and
// manager use it: the animator ids it selects and the damage it deals.
#include "kits/third_person/health/vDamage.h"
#include "kits/third_person/vBehaviour.h"

class vMeleeWeapon : public vBehaviour {
    ENGINE_COMPONENT(vMeleeWeapon)
public:
    int attackID = 0;
    int defenseID = 0;
    int movesetID = 0;
    vDamage damage{15};
};

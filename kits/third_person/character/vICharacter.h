#pragma once
// Stand-in for the third-person controller package: what the ragdoll and other helpers need of a
// character, whatever class chain it was built on.
#include "engine/core/Event.h"
#include "kits/third_person/health/vDamage.h"

class vICharacter {
public:
    virtual ~vICharacter() = default;
    virtual bool IsRagdolled() const = 0;
    virtual void SetRagdolled(bool value) = 0;
    virtual bool IsDeadCharacter() const = 0;
    // Raised with the damage record of a hit that throws the character into ragdoll.
    virtual engine::Event<const vDamage&>& ActiveRagdollEvent() = 0;
};

#pragma once
// Stand-in for the third-person controller package: the combat AI, on top of the control AI. With a
// target it chases it (at chaseSpeed) until within attackDistance, then stands, faces it and
// attacks as its melee or shooter layer does; a target that gets out of reach again is chased
// again. Member definitions are in vControlAICombatImpl.h.
#include "kits/third_person/ai/vControlAI.h"

template <class Base>
class vControlAICombat : public Base {
public:
    float attackDistance = 1.5f;  // metres from the target within which the AI stops and attacks
    vAIMovementSpeed chaseSpeed = vAIMovementSpeed::Running;
    bool isInCombat = false;  // in reach of the target and attacking

    void UpdateBehaviour() override;
    void RemoveCurrentTarget() override;

    // Each AI update while the target is in reach.
    virtual void AttackTarget() {}
    // Out of reach, or no target any more.
    virtual void ExitCombat() { isInCombat = false; }

protected:
    void CheckHealth() override;
};

#pragma once
// Stand-in for the third-person controller package: the state behaviour of an attack state. When the
// state's clip passes `startDamage` (in passes, 0..1) it asks the character's melee manager for one
// hit; each entry into the state hits once.
#include "engine/animation/StateMachineBehaviour.h"

class vMeleeAttackControl : public engine::StateMachineBehaviour {
public:
    vMeleeAttackControl() = default;
    vMeleeAttackControl(float startDamage_, float damageMultiplier_)
        : startDamage(startDamage_), damageMultiplier(damageMultiplier_) {}

    float startDamage = 0.3f;
    float damageMultiplier = 1;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;

private:
    bool hitDone_ = false;
};

#pragma once
// Stand-in for the third-person controller package: the melee AI, on top of the combat AI. In reach
// of its target it attacks with a rhythm: an attack (the animator's "WeakAttack" trigger) lands its
// hit attackHitTime later, when the target is still in reach in front of it, with the damage of its
// melee manager's weapon (or its own `damage`); the next attack follows after a pause drawn between
// minTimeToAttack and maxTimeToAttack. Member definitions are in vControlAIMeleeImpl.h.
#include "engine/core/Ref.h"
#include "kits/third_person/ai/vControlAICombat.h"
#include "kits/third_person/health/vDamage.h"

class vMeleeManager;

// Told of each damage record a melee AI receives, after the AI has taken it (hurt sounds, say).
class vIAIDamageListener {
public:
    virtual ~vIAIDamageListener() = default;
    virtual void OnReceiveDamage(const vDamage& damage) = 0;
};

template <class Base>
class vControlAIMelee : public Base {
public:
    float minTimeToAttack = 1.0f;  // seconds between attacks
    float maxTimeToAttack = 2.0f;
    float attackHitTime = 0.3f;  // seconds from the start of an attack to its hit
    vDamage damage{10};
    engine::Ref<vMeleeManager> meleeManager;  // found on the object when the AI starts
    engine::Ref<vIAIDamageListener> damageAudioScript;
    bool isAttacking = false;

    void Init() override;
    void AttackTarget() override;
    void ExitCombat() override;
    void TakeDamage(vDamage damage) override;

protected:
    // The attack's hit: the damage record to the target when it is still in reach in front.
    virtual void ApplyAttackHit();

private:
    float attackTimer_ = 0;
    float hitTimer_ = 0;
};

/*
 * Passes a hit to the base class first, then handles the reaction and the ragdoll event.
 */
#pragma once
// Member definitions of vCharacter; include only where a chain is instantiated.
#include "engine/animation/Animator.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vCharacter.h"

template <class Base>
void vCharacter<Base>::TakeDamage(vDamage damage) {
    // Read before the base call, which may change isDead: neither a killing hit nor a hit on a
    // dead character plays a reaction.
    const bool wasAlive = !this->isDead;
    Base::TakeDamage(damage);
    if (wasAlive && !this->isDead) TriggerDamageReaction(damage);
    // Not tied to survival, so a killing hit can still raise the event.
    if (damage.activeRagdoll) onActiveRagdoll.Invoke(damage);
}

template <class Base>
void vCharacter<Base>::TriggerDamageReaction(const vDamage& damage) {
    engine::Animator* playing = animator.get();
    if (!damage.hitReaction || !playing || !playing->isInitialized()) return;
    using Reaction = vCharacterAnimatorParameters;
    // The id is set before the trigger, so a transition the trigger fires already sees this hit's
    // reaction.
    if (playing->HasParameter(Reaction::ReactionID.name))
        playing->SetInteger(Reaction::ReactionID.id, damage.reaction_id);
    if (playing->HasParameter(Reaction::TriggerReaction.name)) playing->SetTrigger(Reaction::TriggerReaction.id);
}

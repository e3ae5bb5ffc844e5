/*
 * Takes a character down and brings it back up. Start finds the character and its animator and
 * subscribes to the ragdoll event; activation marks the character and disables the animator, and
 * Update adds up the time spent down until ResetRagdoll undoes both.
 */
#include "kits/third_person/character/vRagdoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "kits/third_person/character/vICharacter.h"

void vRagdoll::Start() {
    auto* found = gameObject().GetComponentInParent<vICharacter>(true);
    if (!found) {
        engine::Log::Warning("{}: vRagdoll found no character on its object or its parents", gameObject().name());
        return;
    }
    // vICharacter is not itself a component, so the reference is kept to the component behind it
    // and character() casts back on each use.
    characterComponent_ = dynamic_cast<engine::Component*>(found);
    if (characterComponent_)
        animator_ = characterComponent_->gameObject().GetComponentInChildren<engine::Animator>(true);
    found->ActiveRagdollEvent().AddListener(this, &vRagdoll::OnActiveRagdoll);
}

void vRagdoll::OnDestroy() {
    if (vICharacter* owner = character()) owner->ActiveRagdollEvent().RemoveListener(this, &vRagdoll::OnActiveRagdoll);
}

vICharacter* vRagdoll::character() const { return dynamic_cast<vICharacter*>(characterComponent_.get()); }

void vRagdoll::ActivateRagdoll() { ActivateRagdoll(vDamage(0, true)); }

void vRagdoll::ActivateRagdoll(const vDamage&) {
    // Reset before the active check, so a hit while down restarts the wait: with standUpTime 2 and
    // a second hit after 1.5 s, the character stands 3.5 s after the first.
    downTime_ = 0;
    if (active_) return;
    active_ = true;
    if (vICharacter* owner = character()) owner->SetRagdolled(true);
    if (engine::Animator* animator = animator_.get()) animator->SetEnabled(false);
}

void vRagdoll::ResetRagdoll() {
    // Without this guard, resetting a standing character would enable an animator that other code
    // had switched off.
    if (!active_) return;
    active_ = false;
    if (vICharacter* owner = character()) owner->SetRagdolled(false);
    if (engine::Animator* animator = animator_.get()) animator->SetEnabled(true);
}

void vRagdoll::Update() {
    if (!active_ || standUpTime <= 0) return;
    vICharacter* owner = character();
    if (owner && owner->IsDeadCharacter()) return;
    downTime_ += engine::Time::deltaTime();
    if (downTime_ >= standUpTime) ResetRagdoll();
}

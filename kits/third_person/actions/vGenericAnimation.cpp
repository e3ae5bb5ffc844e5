/*
 * Plays the named state on layer 0 of the object's animator, or logs a warning and leaves
 * everything unchanged when either is missing.
 */
#include "kits/third_person/actions/vGenericAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace {

engine::Animator* AnimatorOf(const engine::SceneObject& object) {
    if (auto* own = object.GetComponent<engine::Animator>()) return own;
    return object.GetComponentInChildren<engine::Animator>();
}

}  // namespace

void vGenericAnimation::PlayAnimation() {
    engine::Animator* animator = AnimatorOf(gameObject());
    if (!animator || animationClip.empty()) {
        engine::Log::Warning("vGenericAnimation on \"{}\": no animator or no clip; nothing is played.",
                             gameObject().name());
        return;
    }
    // The explicit start time of 0 restarts the state even if it is already playing.
    animator->Play(animationClip, 0, 0);
}

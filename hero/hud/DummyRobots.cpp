/*
 * Starts the idle animation of a buffalo or gorilla marker each time its object is enabled,
 * looking the animator up anew and keeping it in the matching field.
 */
#include "hero/hud/DummyRobots.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

void DummyRobots::OnEnable() {
    if (BullBool) BullAnimator = PlayIdle(kBullIdleState);
    if (GorillaBool) GorillaAnimator = PlayIdle(kGorillaIdleState);
}

engine::Ref<engine::Animator> DummyRobots::PlayIdle(const char* state) {
    engine::Animator* animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (!animator) {
        engine::Log::Warning("DummyRobots {}: no idle model with an animator among its children; it stands still.",
                             gameObject().name());
        // The empty result also clears an animator found on an earlier enable.
        return {};
    }
    animator->Play(state);
    return animator;
}

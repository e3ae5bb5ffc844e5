/*
 * Advances the registered animators first and the legacy animations after them, then closes the
 * holes that removals left in both registries.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) { animators_.Add(animator); }
void AnimationSystem::Remove(Animator& animator) { animators_.Remove(animator); }
void AnimationSystem::Add(Animation& animation) { animations_.Add(animation); }
void AnimationSystem::Remove(Animation& animation) { animations_.Remove(animation); }

void AnimationSystem::Animate(float deltaTime) {
    const float unscaled = Time::unscaledDeltaTime();
    animators_.ForEach([&](Animator& animator) {
        animator.Advance(animator.updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : deltaTime);
    });
    animations_.ForEach([&](Animation& animation) { animation.Advance(deltaTime); });
    // Closing up moves entries and renumbers slots, so it waits until no ForEach is walking the
    // lists by index.
    animators_.Compact();
    animations_.Compact();
}

}  // namespace engine

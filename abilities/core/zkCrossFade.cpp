/*
 * Plays a cross-fade described by data, in shares of length or in seconds.
 */
#include "abilities/core/zkCrossFade.h"

#include "engine/animation/Animator.h"

void zkCrossFadeExtension::CrossFade(engine::Animator& animator, const zkCrossFadeData& settings) {
    // The duration comes before the layer and the offset after it, unlike the struct's order; a
    // swap of the two floats would still compile.
    animator.CrossFade(settings.stateName, settings.transitionDuration, settings.layer, settings.timeOffset);
}

void zkCrossFadeExtension::CrossFadeInFixedTime(engine::Animator& animator, const zkCrossFadeData& settings) {
    animator.CrossFadeInFixedTime(settings.stateName, settings.transitionDuration, settings.layer, settings.timeOffset);
}

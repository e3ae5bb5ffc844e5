/*
 * Chooses between the engine's scaled and unscaled clocks at every read through one shared test,
 * so the choice can change between frames. SetMotionTimeScale and ResetMotionTimeScale form a pair
 * that moves the time scale and the physics step together.
 */
#include "abilities/core/zkTime.h"

#include "abilities/core/ZRKMath.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

engine::RunStatic<bool> zkTime::UseUnscaledTime{false};

bool zkTime::IsUnscaledTime() { return engine::Time::timeScale() != 1.0f && UseUnscaledTime.get(); }

float zkTime::timeScale() { return engine::Time::timeScale(); }

void zkTime::SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

float zkTime::deltaTime() { return IsUnscaledTime() ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime(); }

float zkTime::smoothDeltaTime() {
    return IsUnscaledTime() ? engine::Time::unscaledDeltaTime() : engine::Time::smoothDeltaTime();
}

float zkTime::fixedDeltaTime() {
    return IsUnscaledTime() ? engine::Time::fixedUnscaledDeltaTime() : engine::Time::fixedDeltaTime();
}

void zkTime::SetFixedDeltaTime(float step) { engine::Time::SetFixedDeltaTime(step); }

float zkTime::time() { return IsUnscaledTime() ? engine::Time::unscaledTime() : engine::Time::time(); }

void zkTime::SetMotionTimeScale(float newTimeScale) {
    SetTimeScale(newTimeScale);
    // The factor applies to the step in force: on the scaled clock, 0.02 at a scale of 0.5 becomes
    // 0.01.
    SetFixedDeltaTime(fixedDeltaTime() * newTimeScale);
}

void zkTime::ResetMotionTimeScale() {
    // Must run while the slow scale is still set, since it is the divisor: 0.01 / 0.5 gives back
    // 0.02.
    SetFixedDeltaTime(fixedDeltaTime() / timeScale());
    SetTimeScale(1.0f);
}

float zkTime::GetNormalizedTime(const engine::Animator& animator, int layer, int round) {
    const float time = animator.IsInTransition(layer) ? animator.GetNextAnimatorStateInfo(layer).normalizedTime
                                                      : animator.GetCurrentAnimatorStateInfo(layer).normalizedTime;
    // The whole part counts finished loops and is dropped: 2.75 gives 0.75. Rounding comes last,
    // so 0.999 to two places gives 1.
    return ZRKMath::Round(engine::Mathf::Repeat(time, 1.0f), round);
}

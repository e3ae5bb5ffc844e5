/*
 * Runs a landing roll from start to finish. Starting it sets isOnAction, ends a wall run, adjusts
 * the motor's stamina, fall height and velocity, and then cross-fades the animation. A routine
 * watches the animator each frame and finishes the roll if nothing else has done so. FinishAction
 * is the common way out for the animation event, the watching routine and disabling, and
 * isOnAction tells them whether a roll is still running.
 */
#include "abilities/core/zkLandingRoll.h"

#include "abilities/core/ChainedActions.h"
#include "abilities/core/LandingRollAnimator.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace {

// A roll ends a running wall run, whatever its switches.
constexpr ChainRule<zkLandingRoll> kChainedActions[] = {
    {ChainedAbilities::WallRun, ChainAllow::Always},
};

}  // namespace

void zkLandingRoll::BindMethods(engine::MethodBinder& bind) { bind("FinishAction", &zkLandingRoll::FinishAction); }

void zkLandingRoll::Start() { StartRoutine(StartAbility()); }

void zkLandingRoll::OnDisable() {
    // The check keeps OnFinishAction from being raised when no roll was running.
    if (isOnAction) FinishAction();
}

engine::Routine zkLandingRoll::StartAbility() {
    co_await engine::EndOfFrame();
    tpInput = gameObject().GetComponent<zkThirdPersonInput>();
    animator = gameObject().GetComponent<engine::Animator>();
    SetIsAvailable(tpInput && animator);
}

void zkLandingRoll::CheckChainedAction() {
    if (zkThirdPersonMotor* motor = tpInput ? tpInput->cc.get() : nullptr) EndChained(*this, *motor, kChainedActions);
}

// Needs tpInput, its cc and the animator to be set, so StartAbility must have found them before
// the first call.
void zkLandingRoll::StartAction() {
    if (isOnAction) return;
    SetIsOnAction(true);
    CheckChainedAction();
    zkThirdPersonMotor& motor = *tpInput->cc;
    motor.currentStaminaRecoveryDelay = staminaRecoveryDelay;
    motor.ReduceStamina(stamina, false);
    // The fall so far does no damage.
    motor.heightReached = transform().position().y;
    engine::RigidBody& body = *motor._rigidbody;
    engine::Vector3 velocity = body.velocity();
    // Replaces the vertical speed and keeps the horizontal one: with a fallMinVerticalVelocity of
    // -10 the hero goes on falling at -5.
    velocity.y = 0.5f * motor.fallMinVerticalVelocity;
    body.SetVelocity(velocity);
    animator->CrossFadeInFixedTime(LandingRollAnimator::LandingRoll.id, LandingRollAnimator::kCrossFadeSeconds);
    OnStartAction.Invoke();
    StartRoutine(EndWithTheAnimation());
}

void zkLandingRoll::FinishAction() {
    SetIsOnAction(false);
    OnFinishAction.Invoke();
}

engine::Routine zkLandingRoll::EndWithTheAnimation() {
    // The cross-fade is taken up when the animator next advances.
    co_await engine::NextFrame();
    // When the animation event has already finished the roll, isOnAction is false and the loop
    // ends without raising OnFinishAction a second time.
    while (isOnAction) {
        if (!PlaysTheRoll()) {
            FinishAction();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// In the roll, or fading into it; not while fading out of it.
bool zkLandingRoll::PlaysTheRoll() const {
    const engine::Animator* playing = animator.get();
    // An animator that is missing, uninitialized or disabled counts as not playing, so the
    // watching routine ends the roll instead of waiting forever.
    if (!playing || !playing->isInitialized() || !playing->isActiveAndEnabled()) return false;
    const int roll = LandingRollAnimator::LandingRoll.id;
    // During a transition the next state decides: fading in already counts as rolling, while
    // fading out to another state ends the roll at once.
    if (playing->IsInTransition(0)) return playing->GetNextAnimatorStateInfo(0).shortNameHash == roll;
    return playing->GetCurrentAnimatorStateInfo(0).shortNameHash == roll;
}

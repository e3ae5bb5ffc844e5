// The grappling hook's pull: its start on the throw clip's second event, each physics step, its end
// and the interrupt from outside.
#include "abilities/core/ZRKMath.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/grappling/GrapplingSteps.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkHookSpringRope.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/character/vAnimatorParameters.h"

using engine::Vector3;
using State = zkGrapplingHook::GrapplingHookStateType;

namespace {

const int kIsGrounded = vAnimatorParameters::Hash(vAnimatorParameters::IsGrounded);
const int kIsCrouching = vAnimatorParameters::Hash(vAnimatorParameters::IsCrouching);

// The animator state of a pull's animation; none for a value outside the enumeration.
const vAnimatorStateName* PullState(GrapplingAnimationType type) {
    // The cast to an unsigned type turns a negative value into a huge index, so the single
    // comparison below refuses values on both sides of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < GrapplingAnimator::kHookPullStates.size() ? &GrapplingAnimator::kHookPullStates[index] : nullptr;
}

}  // namespace

// Only during a throw, and with a target that still has both its points.
void zkGrapplingHook::ReadyToGrapple() {
    if (grapplingHookStateType != State::Throw) return;
    const zkGrapplingHookTarget* target = currentTarget.get();
    zkThirdPersonController* motor = Motor();
    if (!target || !target->hookTargetTransform || !target->destinationTransform || !motor) {
        Interrupt();
        return;
    }
    CheckChainedAction();
    SetGrapplingHookState(State::GrapplingMove);
    engine::Animator* animator = LiveAnimator();
    if (const vAnimatorStateName* pull = PullState(target->animationState); pull && animator)
        animator->CrossFadeInFixedTime(pull->id, GrapplingAnimator::kPullCrossFadeSeconds);
    HeroHold& hold = motor->hold;
    hold.LockAllInput(*this, true);
    hold.Set(*this, HeroSwitch::UseGravity, false);
    hold.Set(*this, HeroSwitch::DisableAnimations, true);
    SetAnimatorBool(kIsGrounded, true);
    PlayOnce(acStartGrappling);
    // Taken now and not at the button press, because the hero can still move during the throw.
    // Together with the zeroed timer it fixes the start of the path.
    startPosition = transform().position();
    timer = 0;
    // Starting from 0, the first pull goes to the destination point and the second to the hook
    // point, and so on. The flip happens at the start, so an interrupted pull counts as a turn
    // too.
    const engine::Transform& end =
        DestinationChnage != 0 ? *target->hookTargetTransform : *target->destinationTransform;
    DestinationChnage = DestinationChnage != 0 ? 0 : 1;
    const engine::CapsuleCollider* capsule = motor->_capsuleCollider.get();
    // The offset is half the capsule's height in the end point's own space: a 1.8 m capsule gives
    // 0.9 along its up axis. Without a capsule the point itself is used.
    targetPosition = end.TransformPoint({0, 0.5f * (capsule ? capsule->height() : 0.0f), 0});
    targetDistance = Vector3::Distance(startPosition, targetPosition);
    isThrowing = false;
    isOnMoveAction = true;
    motor->isCrouching = true;
    SetAnimatorBool(kIsCrouching, true);
    hold.ChangeCameraState(*this, cameraState, true);
}

void zkGrapplingHook::PhysicsUpdate() {
    if (!isOnMoveAction) return;
    zkThirdPersonController* motor = Motor();
    if (!motor) return;
    if (motor->isDead) {
        FinishGrapplingMove(false);
        return;
    }
    motor->heightReached = transform().position().y;  // a pull never counts as a fall
    UpdateGrapplingMove();
}

// A straight path at the target's speed, from where the pull started to its end point.
void zkGrapplingHook::UpdateGrapplingMove() {
    zkThirdPersonController* motor = Motor();
    const zkGrapplingHookTarget* target = currentTarget.get();
    if (!motor || !target) {
        FinishGrapplingMove(false);
        return;
    }
    engine::Transform& self = transform();
    const Vector3 position = self.position();
    remainDistance = Vector3::Distance(position, targetPosition);
    timer += engine::Time::fixedDeltaTime();
    // Arrival is judged by the hero's real position, not by the timer. It comes before the stamina
    // check, so the arriving step spends none.
    if (remainDistance <= colliderRadius) {
        FinishGrapplingMove(false);
        return;
    }
    if (!GrapplingSteps::SpendPullStamina(*motor, grapplingStamina, staminaRecoveryDelay)) {
        FinishGrapplingMove(false);
        return;
    }
    motor->RotateToDirection(targetPosition - position, true);
    // The timer becomes a share of the path: 20 m at speed 10 last 2 s, so after 0.5 s t is 0.25
    // and the hero belongs 5 m along. Each position is computed from the start point, so step
    // errors do not add up.
    const float t = ZRKMath::Remap(timer, 0, targetDistance / target->moveSpeed, 0, 1);
    newPosition = startPosition + (targetPosition - startPosition) * engine::Mathf::Clamp01(t);
    GrapplingSteps::PlacePulledHero(motor->transform(), motor->_rigidbody.get(), newPosition);
    // releaseHookTime is a share of the path, not seconds: at 0.8 the line lets go after 16 of 20
    // m while the pull carries on. A value of 1 turns the early release off.
    if (target->releaseHookTime != 1 && t >= target->releaseHookTime) ReleaseHook(false);
    const Vector3 angles = self.eulerAngles();
    // Clears the x angle, so a target above or below does not leave the hero pitched; the heading
    // towards it stays.
    self.SetEulerAngles({0, angles.y, angles.z});
    OnMoving.Invoke();
}

void zkGrapplingHook::ReleaseHook(bool immediate) {
    if (zkHookSpringRope* rope = springRope.get()) rope->Release(immediate);
}

void zkGrapplingHook::FinishGrapplingMove(bool byForce) {
    if (byForce) remainDistance = colliderRadius;
    // Lets a pull finish only once: a second call, or one during the throw, changes no hold or
    // state and raises no event.
    if (!isOnMoveAction) return;
    isOnMoveAction = false;
    zkThirdPersonController* motor = Motor();
    if (motor) motor->isCrouching = false;
    SetAnimatorBool(kIsCrouching, false);
    // The input locks, gravity, the animations and the camera state come back.
    GiveHeroBack();
    ReleaseHook(true);
    isThrowing = false;
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
    isOnAction = false;
    SetGrapplingHookState(State::None);
    if (motor) motor->isGrounded = false;  // the hero falls from the end point
    SetAnimatorBool(kIsGrounded, false);
    // Raised last, when the hold is released and the state is None, so listeners find an idle
    // hook.
    OnFinishAction.Invoke();
}

void zkGrapplingHook::Interrupt() {
    // Ends either phase, throw or pull, which FinishGrapplingMove cannot do because it needs a
    // running pull.
    if (!IsRunning()) return;
    SetGrapplingHookState(State::None);
    isOnAction = false;
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
    remainDistance = colliderRadius;
    ReleaseHook(true);
    isThrowing = false;
    isOnMoveAction = false;
    SetAnimatorBool(kIsCrouching, false);
    SetAnimatorBool(kIsGrounded, false);
    if (zkThirdPersonController* motor = Motor()) {
        motor->isCrouching = false;
        motor->isGrounded = true;
    }
    // By now the state and both flags behind IsRunning are clear, so an Interrupt arriving during
    // the release would return at once.
    GiveHeroBack();
}

// The grappling rope's pull: its start on the throw clip's second event, each physics step along the
// timed curve, its end and the interrupt from outside.
#include "abilities/core/ZRKMath.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/grappling/GrapplingSteps.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/grappling/zkSpringRope.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/character/vAnimatorParameters.h"

using engine::Vector3;
using State = zkGrapplingRope::GrapplingRopeStateType;

namespace {

void SetAnimatorBool(engine::Animator* animator, vAnimatorParameters::Id id, bool value) {
    if (animator) animator->SetBool(vAnimatorParameters::Hash(id), value);
}

}  // namespace

// Only during a throw whose line has left for an aim point.
void zkGrapplingRope::ReadyToGrappleRope() {
    if (grapplingRopeState != State::Throw) return;
    zkThirdPersonController* motor = Motor();
    const zkSpringRope* rope = springRope.get();
    // A squared length below 1e-10, a point within 0.00001 of the origin, counts as no target, so
    // the throw is called off instead of pulling the hero there.
    if (!motor || !rope || rope->targetPosition.sqrMagnitude() < 1e-10f) {
        Interrupt();
        return;
    }
    CheckChainedAction();
    HeroHold& hold = motor->hold;
    hold.LockAllInput(*this, true);
    if (autoTransitToFreeClimb) motor->input.z = 1;
    motor->isGrounded = true;
    // The switches are set in the name of this ability, so ResetMotorAndInput can give them back
    // with a single Release.
    hold.Set(*this, HeroSwitch::DisableCheckGround, true);
    hold.Set(*this, HeroSwitch::DisableAnimations, true);
    motor->ResetInputAnimatorParameters();
    hold.Set(*this, HeroSwitch::UseGravity, false);
    PlayOnce(acStartGrappling);
    SetGrapplingRopeState(State::GrapplingMove);
    engine::Animator* animator = LiveAnimator();
    if (animator)
        animator->CrossFadeInFixedTime(GrapplingAnimator::GrapplingRopeMove.id,
                                       GrapplingAnimator::kPullCrossFadeSeconds);
    startPosition = transform().position();
    timer = 0;
    const engine::CapsuleCollider* capsule = motor->_capsuleCollider.get();
    // The goal lies one capsule height above the aim point: an aim at y 10 with a capsule of 1.8
    // gives y 11.8. The distance that sets the pull's duration is measured to this raised point.
    targetPosition = rope->targetPosition + Vector3::up * (capsule ? capsule->height() : 0.0f);
    targetDistance = Vector3::Distance(startPosition, targetPosition);
    isThrowing = false;
    isOnMoveAction = true;
    motor->isCrouching = true;
    SetAnimatorBool(animator, vAnimatorParameters::IsCrouching, true);
    hold.ChangeCameraState(*this, cameraState, true);
}

void zkGrapplingRope::PhysicsUpdate() {
    if (!isOnMoveAction) return;
    zkThirdPersonController* motor = Motor();
    if (!motor) return;
    // A dead hero's pull ends here, and the step with it.
    if (motor->isDead) {
        FinishGrapplingMove(false);
        return;
    }
    UpdateGrapplingMove();
}

// A lerp over the pull's time, pushed ahead by the speed curve and lifted by the height curve.
void zkGrapplingRope::UpdateGrapplingMove() {
    zkThirdPersonController& motor = *Motor();
    engine::Transform& self = transform();
    const Vector3 position = self.position();
    if (position.y > motor.heightReached) motor.heightReached = position.y;
    // Measured before the hero is moved, so a step that brings the hero within colliderRadius
    // needs one more call to end the pull.
    remainDistance = Vector3::Distance(position, targetPosition);
    const float step = engine::Time::fixedDeltaTime();
    timer += step;
    if (remainDistance <= colliderRadius) {
        FinishGrapplingMove(false);
        return;
    }
    // Paid after the arrival test, so the arriving step costs no stamina. A refusal ends the pull
    // on the same path as an arrival.
    if (!GrapplingSteps::SpendPullStamina(motor, grapplingStamina, staminaRecoveryDelay)) {
        FinishGrapplingMove(false);
        return;
    }
    // The share of the planned travel time: 20 m at a moveSpeed of 10 take 2 s, so a timer of 0.5
    // gives 0.25. The duration rests on the distance at the start, not on what remains.
    const float t = ZRKMath::Remap(timer, 0, targetDistance / moveSpeed, 0, 1);
    newPosition = Vector3::Lerp(startPosition, targetPosition, engine::Mathf::Clamp01(t));
    // The push starts from this step's lerp point and not from the last position, so it does not
    // add up over the steps: with a 0.02 s step, speed 10 and a curve value of 1 it stays 0.2 m.
    newPosition = Vector3::MoveTowards(newPosition, targetPosition, step * moveSpeed * moveSpeedCurve.Evaluate(t));
    newPosition += Vector3::up * offsetYCurve.Evaluate(t);
    GrapplingSteps::PlacePulledHero(self, motor._rigidbody.get(), newPosition);
    // The line begins to retract once the time is up, but the pull goes on until the arrival test
    // or another ending stops it. Releasing zeroes the rope's target, while the pull keeps its own
    // copy.
    if (t >= 1) ReleaseHook(false);
    const Vector3 angles = self.eulerAngles();
    self.SetEulerAngles({0, angles.y, angles.z});
    OnMoving.Invoke();
}

void zkGrapplingRope::ReleaseHook(bool immediate) {
    if (zkSpringRope* rope = springRope.get()) rope->Release(immediate);
}

void zkGrapplingRope::FinishGrapplingMove(bool byForce) {
    // Gives the remaining distance the value the arrival test accepts, even when no pull is under
    // way and the call ends in the error below.
    if (byForce) remainDistance = colliderRadius;
    if (!isOnMoveAction) {
        engine::Log::Error("FinishGrapplingMove");
        return;
    }
    // Cleared before the reset and the event, so a listener that calls this again meets the check
    // above and does not end the pull twice.
    isOnMoveAction = false;
    ReleaseHook(true);
    isThrowing = false;
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
    SetIsOnAction(false);
    SetGrapplingRopeState(State::None);
    if (zkThirdPersonController* motor = Motor()) motor->isGrounded = true;
    ResetMotorAndInput();
    // Raised last, so listeners find the motor already released. Interrupt does not raise it.
    OnFinishAction.Invoke();
}

void zkGrapplingRope::Interrupt() {
    if (!IsRunning()) return;
    // A throw may still be waiting on its delay; without this it could start after the interrupt.
    CancelInvoke("ThrowRopeNew");
    SetGrapplingRopeState(State::None);
    SetIsOnAction(false);
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
    remainDistance = colliderRadius;
    ReleaseHook(true);
    isThrowing = false;
    isOnMoveAction = false;
    SetAimingMode(false, true);
    ResetMotorAndInput();
}

// The motor's actions end; the locks, the ground check, the animations, gravity and the camera
// state come back.
void zkGrapplingRope::ResetMotorAndInput() {
    zkThirdPersonController* motor = Motor();
    if (!motor) return;
    motor->isCrouching = false;
    motor->isJumping = false;
    motor->isSprinting = false;
    motor->isStrafing = false;
    motor->ResetInputAnimatorParameters();
    motor->hold.Release(*this);
}

void zkGrapplingRope::LockAimingMove(HeroHold& hold, bool locked) {
    hold.Set(*this, HeroSwitch::LockBasicInput, locked);
    hold.Set(*this, HeroSwitch::LockMovement, locked);
}

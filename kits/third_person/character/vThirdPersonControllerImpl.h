/*
 * Runs the character on two clocks. PhysicsUpdate lets the motor refresh its ground, jump, roll
 * and stamina state and then sets speed, velocity and rotation from it, while Update passes the
 * result to the animator. Sprint, Crouch and Strafe only change flags that later steps read; Jump
 * and Roll start the motor's behaviour and fade in an animator state. UpdateMoveDirection writes
 * moveDirection and cameraForward, which stay in force until they are written again.
 */
#pragma once
// Member definitions of vThirdPersonController; include only where a chain is instantiated.
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/character/vThirdPersonAnimatorImpl.h"
#include "kits/third_person/character/vThirdPersonController.h"

namespace vControllerDetail {

inline constexpr int kJumpState = engine::AnimatorHash("Jump");
inline constexpr int kJumpMoveState = engine::AnimatorHash("JumpMove");
inline constexpr int kRollState = engine::AnimatorHash("Roll");

}  // namespace vControllerDetail

template <class Base>
void vThirdPersonController<Base>::PhysicsUpdate() {
    Base::PhysicsUpdate();
    this->UpdateMotor();  // without its components it reports them missing, once, and does nothing
    if (!this->IsMotorReady()) return;
    // Locomotion follows UpdateMotor because MoveCharacter relies on the ground check made there.
    ControlLocomotionType();
    ControlRotationType();
}

template <class Base>
void vThirdPersonController<Base>::Update() {
    Base::Update();
    this->UpdateAnimator();
}

template <class Base>
void vThirdPersonController<Base>::OnDisable() {
    Base::OnDisable();
    this->isSprinting = false;
    // The vertical part is kept, so a character disabled in mid-air does not lose its fall speed.
    if (engine::RigidBody* body = this->_rigidbody.get()) body->SetVelocity({0.0f, body->velocity().y, 0.0f});
}

template <class Base>
void vThirdPersonController<Base>::ControlLocomotionType() {
    // The type is enforced before anything else because CurrentSpeed picks its record by
    // isStrafing.
    if (this->locomotionType == vLocomotionType::OnlyStrafe) this->isStrafing = true;
    if (this->locomotionType == vLocomotionType::OnlyFree) this->isStrafing = false;
    UpdateLocomotionValues();
    // With the lock on, moveSpeed keeps the value it was last given and MoveCharacter goes on
    // using it.
    if (!this->lockSetMoveSpeed) this->SetControllerMoveSpeed(this->CurrentSpeed());
    this->MoveCharacter(this->moveDirection);
}

template <class Base>
void vThirdPersonController<Base>::ControlRotationType() {
    if (this->lockRotation || this->customAction || this->ragdolled || this->isDead || this->isSliding ||
        this->isRolling)
        return;
    if (!this->isGrounded && !this->jumpAndRotate) return;
    const vMovementSpeed& speed = this->CurrentSpeed();
    // The length is squared, so the threshold is a direction longer than 0.1. Strafing turns to
    // the camera even without input, rotateWithCamera only while moving.
    const bool moving = vMotorDetail::Level(this->moveDirection).sqrMagnitude() > 0.01f;
    if (this->isStrafing || (speed.rotateWithCamera && moving))
        Motor().RotateToDirection(this->cameraForward, speed.rotationSpeed);
    else if (moving)
        Motor().RotateToDirection(this->moveDirection, speed.rotationSpeed);
}

template <class Base>
void vThirdPersonController<Base>::UpdateMoveDirection(engine::Transform* referenceTransform) {
    // The clamp keeps diagonals from being faster: an input of (1, 1) becomes about (0.71, 0.71).
    const engine::Vector3 stick = engine::Vector3::ClampMagnitude(vMotorDetail::Level(this->input), 1.0f);
    if (!referenceTransform) {
        this->moveDirection = stick;
        return;
    }
    // Forward is built from the levelled right axis, because the reference's own forward loses its
    // level part when it looks straight down. A right of +x crossed with up gives +z.
    const engine::Vector3 right = vMotorDetail::Level(referenceTransform->right()).normalized();
    const engine::Vector3 forward = engine::Vector3::Cross(right, engine::Vector3::up);
    this->cameraForward = forward;
    this->moveDirection = right * stick.x + forward * stick.z;
}

template <class Base>
void vThirdPersonController<Base>::UpdateLocomotionValues() {
    const engine::Vector3 stick = engine::Vector3::ClampMagnitude(vMotorDetail::Level(this->input), 1.0f);
    // Sprinting overrides walkByDefault. A half-pushed stick gives 0.25 walking, 0.5 running and
    // 0.75 sprinting.
    float gait = this->CurrentSpeed().walkByDefault ? 0.5f : 1.0f;
    if (this->isSprinting) gait = 1.5f;
    this->inputMagnitude = stick.magnitude() * gait;
    if (this->isStrafing) {
        this->horizontalSpeed = stick.x * gait;
        this->verticalSpeed = stick.z * gait;
    } else {
        this->horizontalSpeed = 0;
        this->verticalSpeed = this->inputMagnitude;
    }
}

template <class Base>
void vThirdPersonController<Base>::Sprint(bool value) {
    if (!value) {
        this->isSprinting = false;
        return;
    }
    // Sprinting needs a standing character, so without head room the request is dropped.
    if (this->isCrouching) {
        if (!Motor().CanExitCrouch()) return;
        this->isCrouching = false;
    }
    const bool moving = vMotorDetail::Level(this->input).magnitude() > vMotorDetail::kMovingInput;
    if (moving && this->currentStamina > 0 && this->isGrounded && !this->customAction) this->isSprinting = true;
}

template <class Base>
void vThirdPersonController<Base>::Crouch() {
    if (this->isCrouching) {
        if (Motor().CanExitCrouch()) this->isCrouching = false;
        return;
    }
    if (!this->isGrounded || this->customAction) return;
    this->isCrouching = true;
    this->isSprinting = false;
}

template <class Base>
void vThirdPersonController<Base>::Strafe() {
    // The other two types are forced again in every ControlLocomotionType, so a toggle would not
    // last.
    if (this->lockStrafe || this->locomotionType != vLocomotionType::FreeWithStrafe) return;
    this->isStrafing = !this->isStrafing;
}

template <class Base>
void vThirdPersonController<Base>::Jump(bool consumeStamina) {
    if (!this->IsMotorReady()) return;
    // Decided before BeginJump, which may clear isGrounded, because the choice of animation below
    // still needs it.
    const bool standing =
        this->isGrounded && vMotorDetail::Level(this->input).magnitude() <= vMotorDetail::kMovingInput;
    if (consumeStamina) {
        this->ReduceStamina(this->jumpStamina, false);
        this->currentStaminaRecoveryDelay = this->staminaRecoveryDelay;
    }
    this->BeginJump(standing);
    PlayState(standing ? vControllerDetail::kJumpState : vControllerDetail::kJumpMoveState);
}

template <class Base>
void vThirdPersonController<Base>::Roll() {
    if (!this->IsMotorReady()) return;
    this->ReduceStamina(this->rollStamina, false);
    this->currentStaminaRecoveryDelay = this->staminaRecoveryDelay;
    this->BeginRoll();
    PlayState(vControllerDetail::kRollState);
}

template <class Base>
void vThirdPersonController<Base>::PlayState(int stateHash) {
    engine::Animator* animator = this->animator.get();
    // The motor has already begun the jump or roll, so a missing state costs only the animation.
    if (animator && animator->isInitialized() && animator->HasState(0, stateHash))
        animator->CrossFadeInFixedTime(stateHash, 0.1f, 0);
}

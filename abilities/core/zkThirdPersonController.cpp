/*
 * Keeps the stored falling and gravity switches in step with the animator and the rigid body, and
 * clears lost holders ahead of the kit's updates.
 */
#include "abilities/core/zkThirdPersonController.h"

#include "abilities/core/zkAnimatorParameters.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"

void zkThirdPersonController::OnCreate() {
    vThirdPersonController<zkThirdPersonAnimator>::OnCreate();
    hold.Bind(*this);
}

void zkThirdPersonController::PhysicsUpdate() {
    // Done before the kit's step, so that the step does not run under a holder that is gone.
    hold.ReleaseLost();
    vThirdPersonController<zkThirdPersonAnimator>::PhysicsUpdate();
}

void zkThirdPersonController::Update() {
    hold.ReleaseLost();
    vThirdPersonController<zkThirdPersonAnimator>::Update();
}

void zkThirdPersonController::SetIgnoreFalling(bool value) {
    ignoreFalling = value;
    engine::Animator* playing = animator.get();
    // An animator that is not yet initialized is not written to, and the value is then only
    // stored.
    if (playing && playing->isInitialized()) playing->SetBool(zkAnimatorParameters::IgnoreFalling.id, value);
}

void zkThirdPersonController::SetLockGravity(bool value) {
    lockGravity = value;
    if (engine::RigidBody* body = _rigidbody.get()) {
        body->SetUseGravity(!value);
        // Without this the body would keep drifting at its old speed once gravity is off.
        if (value) body->SetVelocity(engine::Vector3::zero);
    }
    // Overwrites a value set through SetIgnoreFalling, so unlocking gravity also turns
    // ignoreFalling off.
    SetIgnoreFalling(value);
}

void zkThirdPersonController::EnableGravity() { SetLockGravity(false); }

void zkThirdPersonController::DisableGravity() { SetLockGravity(true); }

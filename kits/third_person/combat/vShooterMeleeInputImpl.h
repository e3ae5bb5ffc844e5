/*
 * Turns the player's buttons into melee, aiming, shooting, reloading and camera changes, layered
 * over whatever melee input serves as Base. InputHandle drives it each time: it picks the melee
 * switches for a holstered or a drawn gun, then runs the shooter inputs only with an unlocked
 * weapon in hand. Aiming has two sources, the held button and the timer a hip-fire shot starts,
 * and IsAiming joins them for the canvas, the animator and the camera states. The shooter manager
 * does the actual firing and reloading and reports back through its flags.
 */
#pragma once
// Member definitions of vShooterMeleeInput; include only where an input is instantiated.
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kits/third_person/combat/vControlAimCanvas.h"
#include "kits/third_person/combat/vMeleeCombatInputImpl.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterMeleeInput.h"
#include "kits/third_person/combat/vShooterWeapon.h"

namespace vShooterDetail {

inline constexpr int kIsAiming = engine::AnimatorHash("IsAiming");

}  // namespace vShooterDetail

template <class Base>
void vShooterMeleeInput<Base>::Start() {
    Base::Start();
    engine::SceneObject& self = this->gameObject();
    // Only empty references are filled, so ones assigned beforehand are kept.
    if (!shooterManager) shooterManager = self.template GetComponent<vShooterManager>();
    if (!controlAimCanvas && engine::World::current)
        controlAimCanvas = engine::World::current->FindObjectOfType<vControlAimCanvas>();
}

template <class Base>
bool vShooterMeleeInput<Base>::CurrentWeaponInHand() const {
    const vShooterManager* manager = shooterManager.get();
    return manager && manager->WeaponInHand();
}

template <class Base>
void vShooterMeleeInput<Base>::InputHandle() {
    // For a dead or absent character, canAim fails inside AimInput, so the call can only end an
    // aim that is still on.
    if (!this->cc || this->cc->isDead) {
        AimInput();
        return;
    }
    this->BasicInputs();
    vShooterManager* manager = shooterManager.get();
    const bool hasWeapon = manager && manager->CurrentWeapon();
    const bool inHand = CurrentWeaponInHand();
    const bool meleeAllowed = this->MeleeAttackConditions() && !this->lockMeleeInput;
    // Melee with the gun away. Without a weapon all three actions are allowed, and testing
    // !hasWeapon first also keeps a null manager from being read.
    if (meleeAllowed && !IsAiming() && !(manager && manager->isReloading) && !inHand)
        MeleeInputs(!hasWeapon || manager->canUseMeleeWeakAttack_H, !hasWeapon || manager->canUseMeleeStrongAttack_H,
                    !hasWeapon || manager->canUseMeleeBlock_H);
    // Past this point hasWeapon is true, so manager is known to be non-null.
    if (this->lockShooterInput || !hasWeapon) {
        StopAiming();
        return;
    }
    // AimInput has not run yet, so IsAiming still gives the state left by the previous pass.
    if (meleeAllowed && inHand && (!IsAiming() || manager->canUseMeleeAiming))
        MeleeInputs(manager->canUseMeleeWeakAttack_E, manager->canUseMeleeStrongAttack_E, manager->canUseMeleeBlock_E);
    if (!inHand || this->isEquipping) {
        if (IsAiming()) StopAiming();
        return;
    }
    // AimInput goes first because the shot and the scope view both depend on the aim state it
    // refreshes.
    AimInput();
    ShotInput();
    ReloadInput();
    SwitchCameraSideInput();
    ScopeViewInput();
}

template <class Base>
void vShooterMeleeInput<Base>::MeleeInputs(bool weak, bool strong, bool block) {
    if (weak) this->MeleeWeakAttackInput();
    if (strong) this->MeleeStrongAttackInput();
    // Switching blocking off explicitly ends a block that was being held when the switch stopped
    // allowing it.
    if (block)
        this->BlockingInput();
    else
        this->SetBlocking(false);
}

template <class Base>
void vShooterMeleeInput<Base>::StopAiming() {
    isAimingByInput = false;
    aimTimming = 0;
    isUsingScopeView = false;
    shotCounter = 0;
    if (vControlAimCanvas* canvas = controlAimCanvas.get()) {
        canvas->SetActiveAim(false);
        canvas->SetActiveScopeCamera(false);
    }
}

template <class Base>
void vShooterMeleeInput<Base>::AimInput() {
    const bool canAim = this->cc && !this->cc->isDead && !lockShooterInput && CurrentWeaponInHand();
    // Testing IsAiming first means the canvas is told once, when the aim ends, not on each pass
    // without a weapon.
    if (!canAim) {
        if (IsAiming()) StopAiming();
        return;
    }
    isAimingByInput = aimInput.GetButton();
    // Runs the hip-fire time down and stops at zero: with 0.1 s left and a frame of 0.25 s it
    // becomes 0, not -0.15.
    if (aimTimming > 0) aimTimming = engine::Mathf::Max(aimTimming - engine::Time::deltaTime(), 0.0f);
    // The count survives as long as either source keeps the aim up, so hip-fire shots in quick
    // succession add to the same series.
    if (!IsAiming()) shotCounter = 0;
    if (vControlAimCanvas* canvas = controlAimCanvas.get()) canvas->SetActiveAim(IsAiming());
    WriteAiming(IsAiming());
}

template <class Base>
void vShooterMeleeInput<Base>::ResetShooterAnimations() {
    // StopAiming touches only the fields and the canvas, so the animator has to be written
    // separately.
    StopAiming();
    WriteAiming(false);
}

template <class Base>
void vShooterMeleeInput<Base>::WriteAiming(bool aiming) {
    engine::Animator* animator = this->animator();
    // An animator without this parameter is left alone, so characters with simpler animation sets
    // can use the same input.
    if (animator && animator->isInitialized() && animator->HasParameter("IsAiming"))
        animator->SetBool(vShooterDetail::kIsAiming, aiming);
}

template <class Base>
void vShooterMeleeInput<Base>::ShotInput() {
    vShooterManager* manager = shooterManager.get();
    if (!manager) return;
    if (!shotInput.GetButton()) {
        // Shoot updates this flag only when called, so it has to be cleared here once the button
        // is released.
        manager->isShooting = false;
        return;
    }
    if (!isAimingByInput && !manager->hipfireShot) return;
    // Set again on each pass with the button held, so the character keeps aiming for
    // hipFireAimTime after the trigger is let go, even if the manager refuses the shot.
    if (!isAimingByInput) aimTimming = hipFireAimTime;
    manager->Shoot(AimPoint());
    // The button is read as held, so a shot is asked for on each pass; only those that fired are
    // counted.
    if (manager->isShooting) ++shotCounter;
}

template <class Base>
void vShooterMeleeInput<Base>::ReloadInput() {
    if (vShooterManager* manager = shooterManager.get(); manager && reloadInput.GetButtonDown())
        manager->ReloadWeapon();
}

template <class Base>
void vShooterMeleeInput<Base>::SwitchCameraSideInput() {
    if (vThirdPersonCamera* camera = this->tpCamera.get(); camera && switchCameraSideInput.GetButtonDown())
        camera->SwitchRight();
}

template <class Base>
void vShooterMeleeInput<Base>::ScopeViewInput() {
    // Losing the aim also drops the scope, so the next aim starts without it; while aiming, each
    // press flips it.
    if (!IsAiming()) {
        isUsingScopeView = false;
    } else if (scopeViewInput.GetButtonDown()) {
        isUsingScopeView = !isUsingScopeView;
    }
    if (vControlAimCanvas* canvas = controlAimCanvas.get()) canvas->SetActiveScopeCamera(isUsingScopeView);
}

template <class Base>
void vShooterMeleeInput<Base>::SetLockShooterInput(bool value) {
    lockShooterInput = value;
    // Locking ends the aim at once. Unlocking restores nothing: the aim returns when AimInput next
    // reads the button.
    if (value) StopAiming();
}

template <class Base>
engine::Vector3 vShooterMeleeInput<Base>::AimPoint() const {
    const vShooterManager* manager = shooterManager.get();
    const vShooterWeapon* weapon = manager ? manager->CurrentWeapon() : nullptr;
    const float range = weapon ? weapon->range : 100.0f;
    // No cast is made, so the point lies at full range even when something stands nearer: a view
    // at height 2 looking level with a range of 100 aims 100 m ahead at height 2.
    if (const engine::Transform* view = this->CameraTransform()) return view->position() + view->forward() * range;
    const engine::Transform& self = this->transform();
    return self.position() + self.forward() * range;
}

template <class Base>
void vShooterMeleeInput<Base>::UpdateCameraStates() {
    vThirdPersonCamera* camera = this->tpCamera.get();
    // The melee input keeps the choice when there is no aim, no camera to steer, or a camera state
    // set from elsewhere.
    if (this->ignoreTpCamera || !camera || this->changeCameraState || !IsAiming()) {
        Base::UpdateCameraStates();
        return;
    }
    const vShooterManager* manager = shooterManager.get();
    const vShooterWeapon* weapon = manager ? manager->CurrentWeapon() : nullptr;
    // This view may come to point into the weapon's own strings, so it must not be kept beyond
    // this call.
    std::string_view wanted = "Aiming";
    if (this->cc->isCrouching)
        wanted = weapon && !weapon->customCrouchAimCameraState.empty()
                     ? std::string_view(weapon->customCrouchAimCameraState)
                     : std::string_view("CrouchingAiming");
    else if (weapon && !weapon->customAimCameraState.empty())
        wanted = weapon->customAimCameraState;
    // A name the camera does not know falls back to "Aiming", and to "Default" if that is absent
    // too, so a weapon may name a state that only some cameras have.
    if (!camera->HasState(wanted)) wanted = camera->HasState("Aiming") ? "Aiming" : "Default";
    camera->ChangeState(wanted, true);
}

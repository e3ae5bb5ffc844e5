/*
 * Stacks the forms on one another: each StartAbility() awaits its base form before it looks up its
 * own components, and the melee and shooter Update() run the base frame before their own camera
 * work. The input found at start also acts as a switch, because Update() returns while it is null
 * or disabled. Camera locks are set or released anew each frame, so the last step to run decides.
 */
#include "abilities/lockon/zkLockOnVariants.h"

#include "abilities/core/WeaponsInHand.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vMeleeWeapon.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"

namespace {

zkTarget* CurrentTarget() {
    const zkTargetManager* manager = zkTargetManager::Instance();
    return manager ? manager->CurrentTarget() : nullptr;
}

}  // namespace

engine::Routine zkLockOnBasic::StartAbility() { co_await zkLockOn::StartAbility(); }

engine::Routine zkLockOnMelee::StartAbility() {
    co_await zkLockOn::StartAbility();
    if (!IsAvailable()) co_return;
    // tpInput is filled by the base start, so this must follow the await. An input of another
    // class gives null, and Update() then stays idle.
    meleeCombatInput = dynamic_cast<zkMeleeCombatInput*>(tpInput.get());
    meleeManager = gameObject().GetComponent<vMeleeManager>();
}

void zkLockOnMelee::Update() {
    zkMeleeCombatInput* input = meleeCombatInput.get();
    if (!IsAvailable() || !input || !input->enabled()) return;
    zkLockOn::Update();
    if (rotateTowardsTarget) FaceTargetWhileAttacking();
}

void zkLockOnMelee::FaceTargetWhileAttacking() {
    zkMeleeCombatInput& input = *meleeCombatInput;
    vThirdPersonCamera* camera = input.tpCamera.get();
    // Releasing comes before the target check, so the camera is freed when the attack ends even if
    // the target has gone by then.
    if (!input.isAttacking()) {
        if (camera) camera->RemoveLockTarget();
        return;
    }
    // CurrentTarget() is dereferenced next without a test of its own, so this check has to stay
    // ahead of it.
    if (!HasTarget()) return;
    engine::Transform* character = CurrentTarget()->tr->parent();
    if (!character) return;
    if (camera) camera->SetLockTarget(character, 0, lockCameraSpeed);
    zkThirdPersonController* motor = input.cc.get();
    // The direction is the plain difference of positions: a hero at (1, 0, 1) and a character at
    // (4, 0, 5) give (3, 0, 4). A rider in an action is not turned, though the camera lock above
    // still applies.
    if (motor && !motor->IsRiderOnAction())
        motor->RotateToDirection(character->position() - transform().position(), true);
}

bool zkLockOnMelee::HasWeapon() const {
    return MeleeWeaponInHand(meleeManager.get());
}

engine::Routine zkLockOnShooter::StartAbility() {
    co_await zkLockOnMelee::StartAbility();
    if (!IsAvailable()) co_return;
    shooterMeleeInput = dynamic_cast<zkShooterMeleeInput*>(tpInput.get());
    shooterManager = gameObject().GetComponent<vShooterManager>();
}

void zkLockOnShooter::Update() {
    zkShooterMeleeInput* input = shooterMeleeInput.get();
    if (!IsAvailable() || !input || !input->enabled()) return;
    zkLockOnMelee::Update();
    // The flag governs the camera as well as the turning: when it is false, neither form sets or
    // releases a camera lock.
    if (!rotateTowardsTarget) return;
    vThirdPersonCamera* camera = input->tpCamera.get();
    if (!input->IsAiming()) {
        if (camera) camera->RemoveLockTarget();
    } else if (HasTarget() && camera) {
        camera->SetLockTarget(CurrentTarget()->Root(), 0, lockCameraSpeed);
    }
}

bool zkLockOnShooter::HasWeapon() const {
    const vShooterManager* manager = shooterManager.get();
    // The gun is asked about first; the melee weapon counts only when no gun is in hand.
    if (ShooterWeaponInHand(manager)) return true;
    return zkLockOnMelee::HasWeapon();
}

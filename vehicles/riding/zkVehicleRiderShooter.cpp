/*
 * Extends the melee rider with firearms: it locks or frees them on boarding, turns the upper body
 * towards the look point and shares the hands between weapon and vehicle. EnterEntry saves the
 * shooter manager's hand IK switches, OnIK turns them off and on during the ride, and leaving or
 * interruption puts the saved values back. Update picks the weapon's IK adjustment each frame,
 * while OnIK places hands and feet in the animator's IK pass. Shooter components are optional, so
 * their uses are guarded.
 */
#include "vehicles/riding/zkVehicleRiderShooter.h"

#include "abilities/core/ZRKMath.h"
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/third_person/character/vHeadTrack.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "vehicles/riding/VehicleRiderAnimator.h"
#include "vehicles/riding/zkCarAssistantXVB.h"

using engine::AvatarIKGoal;

engine::Routine zkVehicleRiderShooter::StartupRoutine() {
    co_await zkVehicleRiderMelee::StartupRoutine();
    if (!IsAvailable()) co_return;
    shooterMeleeInput = tpInput.As<zkShooterMeleeInput>();
    shooterManager = GetComponent<vShooterManager>();
    drawHideShooterWeapons = GetComponent<zkDrawHideShooterWeapons>();
}

float zkVehicleRiderShooter::RotationMagnitude() const {
    const engine::Animator* animator = CharacterAnimator();
    return animator ? animator->GetFloat(VehicleRiderAnimator::RotationMagnitude.id) : 0.0f;
}

void zkVehicleRiderShooter::SetRotationMagnitude(float value) {
    if (engine::Animator* animator = CharacterAnimator())
        animator->SetFloat(VehicleRiderAnimator::RotationMagnitude.id, value);
}

// Follows the rider's own up axis, so the point stays over the head when the vehicle leans. It
// uses the riding capsule's height, not the standing one.
engine::Vector3 zkVehicleRiderShooter::HeadPoint() const {
    return transform().position() + transform().up() * ridingCapsuleColliderHeight;
}

// Replaces the melee test, so the checks inherited from the base classes, such as the right hand
// in OnIKHands, ask about firearms here.
bool zkVehicleRiderShooter::HasWeapon() const {
    if (!shooterManager) return false;
    const vShooterWeapon* weapon =
        shooterManager->rWeapon ? shooterManager->rWeapon.get() : shooterManager->lWeapon.get();
    return weapon && weapon->gameObject().activeInHierarchy();
}

bool zkVehicleRiderShooter::HoldsLeftHandWeapon() const {
    const vShooterWeapon* weapon = shooterManager ? shooterManager->CurrentWeapon() : nullptr;
    return weapon && weapon->isLeftWeapon;
}

void zkVehicleRiderShooter::Update() {
    zkVehicleRiderMelee::Update();
    if (!IsAvailable() || !tpInput || !tpInput->enabled() || !isOnAction) return;
    if (VehicleRiderState() == VehicleRidingState::Riding) {
        UpdateHeadTrackAngle();
        // Set again every frame of the ride, so melee stays locked even if something else unlocks
        // it meanwhile.
        SetLockMeleeInput(true);
        if (shooterMeleeInput) {
            // Aiming and plain riding use separate adjustments. An empty name leaves the current
            // one in place, and without a weapon in hand the custom adjustment is dropped.
            const std::string& adjust = shooterMeleeInput->IsAiming() ? ikAdjustRidingAiming : ikAdjustRiding;
            if (!HasWeapon())
                shooterMeleeInput->ResetCustomIKAdjustState();
            else if (!adjust.empty())
                shooterMeleeInput->SetCustomIKAdjustState(adjust);
        }
    }
    ToggleWeaponInput();
}

// Both yaws as 0..360 angles, their difference clamped as it stands.
void zkVehicleRiderShooter::UpdateHeadTrackAngle() {
    const vHeadTrack* head = headTrack.get();
    if (!head) return;
    // Looking at 80 with the body at 50 gives 30; if maxAngleX is 20, the animator receives 20.
    const float lookYaw = engine::Quaternion::LookRotation(head->currentLookPosition() - HeadPoint()).eulerAngles().y;
    const float yaw = lookYaw - transform().eulerAngles().y;
    SetRotationMagnitude(engine::Mathf::Clamp(yaw, head->minAngleX, head->maxAngleX));
}

void zkVehicleRiderShooter::ToggleWeaponInput() {
    if (!toggleWeaponInput.GetButtonDown() || lockInput || !vehicleAssistant) return;
    // The button counts only for a seated rider in a vehicle that has a weapon.
    if (VehicleRiderState() != VehicleRidingState::Riding || !vehicleAssistant->HasVehicleWeapon()) return;
    if (shooterMeleeInput) shooterMeleeInput->SetLockShooterInput(false);
    vehicleAssistant->SetUseVehicleWeapon(true);
    if (drawHideShooterWeapons) {
        // Read back after the vehicle has been told, so that the character's weapons and their
        // draw-and-hide control follow the lock as it stands then.
        const bool locked = shooterMeleeInput && shooterMeleeInput->LockShooterInput();
        if (locked) drawHideShooterWeapons->ForceHideWeapons(false);
        drawHideShooterWeapons->SetLockDrawHideInput(locked);
    }
}

void zkVehicleRiderShooter::OnIK(int) {
    engine::Animator* animator = CharacterAnimator();
    if (!IsAvailable() || !isOnAction || !vehicleAssistant || !vehicleEntry || !animator) return;
    // While a weapon is being equipped or reloaded the hand IK switches are left as they are.
    const bool busy =
        (shooterMeleeInput && shooterMeleeInput->isEquipping) || (shooterManager && shooterManager->isReloading);
    if (!busy && shooterManager) {
        // Steering is known only for this kind of car; with any other assistant the saved switches
        // are restored.
        const auto* car = dynamic_cast<const zkCarAssistantXVB*>(vehicleAssistant.get());
        const bool steering = car && car->xvb && !ZRKMath::IsCircaZero(car->xvb->steerInput);
        // An armed driver who turns the wheel needs the hands there, so the weapon's own hand IK
        // gives way. Once the wheel is straight again, RestoreHandIK brings back the values saved
        // on boarding.
        if (HasWeapon() && vehicleEntry->canDrive && steering) {
            shooterManager->useLeftIK = false;
            shooterManager->useRightIK = false;
        } else {
            RestoreHandIK();
        }
    }
    const bool shooting =
        (shooterManager && shooterManager->isShooting) || (shooterMeleeInput && shooterMeleeInput->IsAiming());
    if (lockShooterWeaponsOnBoard && shooting)
        OnIKHandsShooting(*animator);
    else
        OnIKHands(*animator);
    OnIKFeet(*animator);
}

// Keeps the free hand on the wheel while the other one shoots. With a right-handed weapon the left
// hand goes to its point and the right is released; a left-handed weapon swaps them. A passenger
// has both released.
void zkVehicleRiderShooter::OnIKHandsShooting(engine::Animator& animator) {
    const VehicleEntrySeat* seat = Seat();
    const bool atTheWheel =
        seat && seat->seatState == VehicleSeatState::Occupied && vehicleEntry && vehicleEntry->canDrive;
    const bool leftHanded = HoldsLeftHandWeapon();
    const auto place = [&](AvatarIKGoal goal, const engine::Transform* at) {
        // No point or no driver means weight zero, and the goal's position is then not written.
        const bool held = at && atTheWheel;
        animator.SetIKPositionWeight(goal, held ? 1.0f : 0.0f);
        animator.SetIKRotationWeight(goal, held ? 1.0f : 0.0f);
        if (!held) return;
        animator.SetIKPosition(goal, at->position());
        animator.SetIKRotation(goal, at->rotation());
    };
    place(AvatarIKGoal::LeftHand, !leftHanded && seat ? seat->ikLeftHand.get() : nullptr);
    place(AvatarIKGoal::RightHand, leftHanded && seat ? seat->ikRightHand.get() : nullptr);
}

void zkVehicleRiderShooter::SetLockShooterWeapons(bool value) {
    if (drawHideShooterWeapons) drawHideShooterWeapons->SetLockDrawHideInput(value);
    if (shooterMeleeInput) shooterMeleeInput->SetLockShooterInput(value);
}

// Also called during the ride, so the saved values must stay unchanged until the next boarding.
void zkVehicleRiderShooter::RestoreHandIK() {
    if (!shooterManager) return;
    shooterManager->useLeftIK = oldUseLeftIK;
    shooterManager->useRightIK = oldUseRightIK;
}

void zkVehicleRiderShooter::EnterEntry() {
    zkVehicleRiderMelee::EnterEntry();
    if (!isOnAction) return;  // the vehicle refused
    // Saved only once the vehicle has accepted the rider, and before the IK pass can switch them
    // off for steering.
    if (shooterManager) {
        oldUseLeftIK = shooterManager->useLeftIK;
        oldUseRightIK = shooterManager->useRightIK;
    }
    if (drawHideShooterWeapons && hideWeaponsWhenEnter && HasWeapon()) drawHideShooterWeapons->ForceHideWeapons(false);
    // Passing the setting itself means that false actively unlocks the weapons for use on board.
    SetLockShooterWeapons(lockShooterWeaponsOnBoard);
}

void zkVehicleRiderShooter::ExitActionState(bool byRagdoll) {
    // Undone before the base step, which ends by announcing that the ride is over; listeners then
    // find the weapons unlocked.
    SetLockShooterWeapons(false);
    RestoreHandIK();
    if (shooterMeleeInput) shooterMeleeInput->ResetCustomIKAdjustState();
    zkVehicleRiderMelee::ExitActionState(byRagdoll);
}

void zkVehicleRiderShooter::Interrupt() {
    // Must be asked first: the base Interrupt clears the flag and the state this test reads.
    if (!InVehicle()) return;
    zkVehicleRiderMelee::Interrupt();
    // Lifts the lock on all input after the base has ended the ride.
    if (shooterMeleeInput) shooterMeleeInput->SetLockAllInput(false);
    RestoreHandIK();
    if (shooterMeleeInput) shooterMeleeInput->ResetCustomIKAdjustState();
}

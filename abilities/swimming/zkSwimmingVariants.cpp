// Swimming's melee and shooter forms: wading, the armed swim speed, the weapon locks, the inventory
// camera, the aim turn of a swimmer floating still and the hand-IK adjustment of each swim pose.
#include "abilities/swimming/zkSwimmingVariants.h"

#include "abilities/core/WeaponsInHand.h"
#include "abilities/core/ZRKMath.h"
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkMeleeCombatInput.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkThirdPersonMotorExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vMeleeWeapon.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/combat/vThrowManager.h"
#include "kits/third_person/inventory/vInventory.h"

using Mode = zkSwimming::SwimModeAnimatorState;
using State = zkSwimming::SwimStateAnimatorState;
using Lock = zkSwimmingMelee::LockWeaponMode;

namespace {

// The rounding comes after the factor is applied: with the default move curve, whose last key is
// 0.25 at ratio 1, a speed of 4 becomes 1.
float Scaled(float value, const engine::AnimationCurve& curve, float ratio) {
    return ZRKMath::Round(value * curve.Evaluate(ratio), 2);
}

}  // namespace

// ---- melee

engine::Routine zkSwimmingMelee::StartAbility() {
    // The base start has to finish first, because the availability test and the use of tpInput
    // below depend on it.
    co_await zkSwimming::StartAbility();
    if (!IsAvailable()) co_return;
    const engine::SceneObject& self = gameObject();
    meleeCombatInput = tpInput.As<zkMeleeCombatInput>();
    meleeManager = self.GetComponent<vMeleeManager>();
    drawHideWeapons = self.GetComponent<vDrawHideMeleeWeapons>();
    // The search starts at the inventory's parent, so the camera may sit beside the inventory as
    // well as under it. With no inventory or no parent the reference stays unset, and the camera
    // moves on entry and exit are skipped.
    if (const vInventory* inventory = self.GetComponentInChildren<vInventory>())
        if (const engine::Transform* parent = inventory->transform().parent())
            inventoryCamera = parent->gameObject().GetComponentInChildren<engine::Camera>();
    // Raises the field itself, so the corrected depth holds from here on. With a threshold of 0.5,
    // the default 0.3 becomes 0.5.
    if (startWaterWalkWaterDepth < waterThreshold) {
        if (debugMode)
            engine::Log::Warning(
                "StartWaterWalkWaterDepth is smaller than WaterThreshold so that it is set to WaterThreshold value.");
        startWaterWalkWaterDepth = waterThreshold;
    }
    maxWaterWalkDepth = WaterSurfaceTargetDistance();
    const zkThirdPersonController& motor = HeroMotor();
    // These copies must be taken before wading first writes to the motor's records. Scaling always
    // starts from them, so the slowdown does not compound from frame to frame.
    oldFreeMoveSpeed = zkThirdPersonMotorExtension::DeepCopyMovementSpeed(motor.freeSpeed);
    oldStrafeMoveSpeed = zkThirdPersonMotorExtension::DeepCopyMovementSpeed(motor.strafeSpeed);
    isWaterMove = false;
}

void zkSwimmingMelee::Update() {
    if (!IsAvailable()) return;
    zkSwimming::Update();
    if (useWaterWalk) UpdateWaterWalk();
    // Follows the swimmer's movement frame by frame, so attacks come free again as soon as it
    // floats still. The other two modes write nothing here: Always sets its lock once, on entry.
    if (isOnAction && lockWeaponMode == Lock::SwimMove) SetMeleeLock(SwimState() != State::None);
}

// Runs one step of wading: start it, end it, or rescale the motor's speeds to the current depth.
void zkSwimmingMelee::UpdateWaterWalk() {
    zkMeleeCombatInput* input = meleeCombatInput.get();
    if (!input || !HasParts()) return;
    // The depth threshold counts only for starting. Once wading, the hero may drop below it and
    // keeps wading until it swims or leaves the water, so the state does not flicker around that
    // depth.
    if (!isWaterMove && SwimMode() == Mode::None && HasWater() && characterWaterDepth >= startWaterWalkWaterDepth) {
        isWaterMove = true;
        input->overrideWeaponMoveSetID = true;
        input->defaultMoveSetID = waterWalkMoveSetID;
    }
    if (!isWaterMove) return;
    // Must return before the scaling below, which would otherwise overwrite the speeds just
    // restored.
    if (SwimMode() != Mode::None || !HasWater()) {
        EndWaterWalk(*input);
        return;
    }
    // A waterline point at the feet gives no depth to scale by: any water there is full depth.
    waterWalkDepthRatio =
        maxWaterWalkDepth > 0 ? engine::Mathf::Clamp01(characterWaterDepth / maxWaterWalkDepth) : 1.0f;
    // With a full depth of 1.2 m, water 0.6 m deep gives a ratio of 0.5, and anything deeper than
    // 1.2 m stays at 1.
    zkThirdPersonController& motor = HeroMotor();
    SetWaterWalkSpeedByRatio(oldFreeMoveSpeed, motor.freeSpeed, waterWalkDepthRatio);
    SetWaterWalkSpeedByRatio(oldStrafeMoveSpeed, motor.strafeSpeed, waterWalkDepthRatio);
}

// Undoes what UpdateWaterWalk changed on the input and the motor. The move set goes to 0, not to a
// remembered value.
void zkSwimmingMelee::EndWaterWalk(zkMeleeCombatInput& input) {
    isWaterMove = false;
    input.overrideWeaponMoveSetID = false;
    input.defaultMoveSetID = 0;
    zkThirdPersonController& motor = HeroMotor();
    // Hands out fresh copies, so the next wade can write to the motor's records without touching
    // the saved ones.
    motor.freeSpeed = zkThirdPersonMotorExtension::DeepCopyMovementSpeed(oldFreeMoveSpeed);
    motor.strafeSpeed = zkThirdPersonMotorExtension::DeepCopyMovementSpeed(oldStrafeMoveSpeed);
}

void zkSwimmingMelee::SetWaterWalkSpeedByRatio(const vMovementSpeed& original, vMovementSpeed& current, float ratio) {
    current.movementSmooth = original.movementSmooth;
    current.animationSmooth = original.animationSmooth;
    current.rotationSpeed = Scaled(original.rotationSpeed, waterWalkRotateSpeedCurve, ratio);
    // Not taken from the saved record: walking by default is off while wading, and the copy made
    // in EndWaterWalk brings the original setting back.
    current.walkByDefault = false;
    current.rotateWithCamera = original.rotateWithCamera;
    current.walkSpeed = Scaled(original.walkSpeed, waterWalkMoveSpeedCurve, ratio);
    current.runningSpeed = Scaled(original.runningSpeed, waterWalkMoveSpeedCurve, ratio);
    current.sprintSpeed = Scaled(original.sprintSpeed, waterWalkMoveSpeedCurve, ratio);
    current.crouchSpeed = Scaled(original.crouchSpeed, waterWalkMoveSpeedCurve, ratio);
}

void zkSwimmingMelee::SetTargetSpeed() {
    zkSwimming::SetTargetSpeed();
    // Applied after the base has set the speed: with the default 0.8, a target of 5 becomes 4. A
    // multiplier of 1 skips the weapon check.
    if (holdingWeaponSpeedMultiplier != 1 && HasWeapon()) targetSwimSpeed *= holdingWeaponSpeedMultiplier;
}

void zkSwimmingMelee::SetDrowning() {
    zkSwimming::SetDrowning();
    if (meleeCombatInput) HeroMotor().hold.LockAllInput(*this, true);
}

bool zkSwimmingMelee::HasWeapon() {
    return MeleeWeaponInHand(meleeManager.get());
}

void zkSwimmingMelee::SetMeleeLock(bool locked) {
    if (zkMeleeCombatInput* input = meleeCombatInput.get()) input->lockMeleeInput = locked;
}

void zkSwimmingMelee::EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) {
    // Remembered before the base call, which may change isOnAction. The setup below is only for
    // the step from not swimming to swimming; a repeated call would save the swim camera pose as
    // the old one.
    const bool wasSwimming = isOnAction;
    zkSwimming::EnterActionState(targetSwimMode, targetSwimState);
    if (wasSwimming || !isOnAction) return;
    if (engine::Camera* camera = inventoryCamera.get()) {
        engine::Transform& view = camera->transform();
        oldInventoryCameraPosition = view.localPosition();
        oldInventoryCameraEuler = view.localEulerAngles();
        view.SetLocalPosition(inventoryCameraLocalPosition);
        view.SetLocalEulerAngles(inventoryCameraLocalEuler);
    }
    if (lockWeaponMode == Lock::Always) {
        // HasWeapon is virtual, so in the shooter form the shooter's own check answers here.
        LockDrawHide(drawHideWeapons.get(), true, HasWeapon());
        SetMeleeLock(true);
    }
}

void zkSwimmingMelee::ExitActionState() {
    // Tested before the base exit runs, while the flag still tells of the swim. Without a swim
    // there is no saved camera pose to put back.
    if (isOnAction) {
        if (engine::Camera* camera = inventoryCamera.get()) {
            engine::Transform& view = camera->transform();
            view.SetLocalPosition(oldInventoryCameraPosition);
            view.SetLocalEulerAngles(oldInventoryCameraEuler);
        }
        // Released whatever the lock mode, which also clears a melee lock that SwimMove left set
        // in the last Update.
        LockDrawHide(drawHideWeapons.get(), false, false);
        SetMeleeLock(false);
    }
    zkSwimming::ExitActionState();
}

// ---- shooter

engine::Routine zkSwimmingShooter::StartAbility() {
    // The melee start must come first, since the shooter input is obtained from the
    // meleeCombatInput it finds.
    co_await zkSwimmingMelee::StartAbility();
    const engine::SceneObject& self = gameObject();
    shooterMeleeInput = meleeCombatInput.As<zkShooterMeleeInput>();
    shooterManager = self.GetComponent<vShooterManager>();
    drawHideShooterWeapons = self.GetComponent<zkDrawHideShooterWeapons>();
    throwManager = self.GetComponentInChildren<vThrowManager>(true);
}

void zkSwimmingShooter::Update() {
    if (!IsAvailable()) return;
    zkSwimmingMelee::Update();
    zkShooterMeleeInput* input = shooterMeleeInput.get();
    if (!isOnAction || !input || !HasWeapon()) return;
    UpdateShooterLock(*input);
    // Worked out anew in each update, because aiming can begin or end in the middle of a swim.
    input->ignoreIK = TargetIgnoreIK();
    UpdateIKAdjust(*input);
}

// Always keeps shooting locked for the whole swim; otherwise it is free except while swimming
// straight up or down (SwimMove: except while moving at all).
void zkSwimmingShooter::UpdateShooterLock(zkShooterMeleeInput& input) {
    bool locked = SwimState() == State::SwimUp || SwimState() == State::SwimDown;
    if (lockWeaponMode == Lock::SwimMove) locked = SwimState() != State::None;
    if (lockWeaponMode == Lock::Always) locked = true;
    // Compares with the input's own flag rather than a stored copy, so a lock changed elsewhere is
    // corrected on the next pass.
    if (locked != input.lockShooterInput) input.SetLockShooterInput(locked);
}

// An adjustment is asked for only when it changes.
void zkSwimmingShooter::UpdateIKAdjust(zkShooterMeleeInput& input) {
    const std::string& adjust = TargetIKAdjust();
    if (adjust.empty()) {
        if (!input.customIKAdjustState.empty()) {
            // Forgetting the last request makes the same pose count as a change when it is wanted
            // again.
            currentIKAdjust.clear();
            input.ResetCustomIKAdjustState();
        }
    } else if (adjust != currentIKAdjust) {
        currentIKAdjust = adjust;
        input.SetCustomIKAdjustState(adjust);
    }
}

bool zkSwimmingShooter::Aiming() const {
    const zkShooterMeleeInput* input = shooterMeleeInput.get();
    return input && input->IsAiming();
}

bool zkSwimmingShooter::TargetIgnoreIK() { return isOnAction && HasWeapon() && !Aiming(); }

const std::string& zkSwimmingShooter::TargetIKAdjust() {
    // Static because the method returns a reference, which has to outlive the call.
    static const std::string kNone;
    if (!isOnAction || !HasWeapon()) return kNone;
    const bool aiming = Aiming();
    // Vertical swimming is tested before the mode, so it uses the same adjustments at the surface
    // and below it.
    if (SwimState() == State::SwimUp) return aiming ? ikSwimUpAiming : ikSwimUpIdle;
    if (SwimState() == State::SwimDown) return aiming ? ikSwimDownAiming : ikSwimDownIdle;
    // For example, a swimmer under water that aims without moving gets ikUnderWaterIdleAiming.
    const bool idle = SwimState() == State::None;
    if (SwimMode() == Mode::AboveWater)
        return idle ? (aiming ? ikAboveWaterIdleAiming : ikAboveWaterIdle)
                    : (aiming ? ikAboveWaterSwimAiming : ikAboveWaterSwim);
    if (SwimMode() == Mode::UnderWater)
        return idle ? (aiming ? ikUnderWaterIdleAiming : ikUnderWaterIdle)
                    : (aiming ? ikUnderWaterSwimAiming : ikUnderWaterSwim);
    return kNone;
}

// The swimmer faces its view (level at the surface), not a point off to its side.
void zkSwimmingShooter::UpdateRotation() {
    if (!Aiming() || SwimState() != State::None) {
        zkSwimming::UpdateRotation();
        return;
    }
    // Stored in the shared moveDirection as well as used for the turn, so that field follows the
    // view while the swimmer aims.
    moveDirection = (SwimMode() == Mode::AboveWater ? FlatCameraForward() : CameraDirection()).normalized();
    zkThirdPersonController& motor = HeroMotor();
    if (instantAimRotationOnSwimIdle)
        motor.RotateToDirection(moveDirection);
    else
        motor.RotateToDirection(moveDirection, rotationSpeed);
}

void zkSwimmingShooter::SetDrowning() {
    zkSwimmingMelee::SetDrowning();
    if (shooterMeleeInput) HeroMotor().hold.LockAllInput(*this, true);
}

// Replaces the melee check everywhere the base class asks, including the armed swim speed.
bool zkSwimmingShooter::HasWeapon() {
    return ShooterWeaponInHand(shooterManager.get());
}

void zkSwimmingShooter::EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) {
    const bool wasSwimming = isOnAction;
    zkSwimmingMelee::EnterActionState(targetSwimMode, targetSwimState);
    if (wasSwimming || !isOnAction || lockWeaponMode != Lock::Always) return;
    LockDrawHide(drawHideShooterWeapons.get(), true, HasWeapon());
    if (vThrowManager* thrower = throwManager.get()) {
        // Saved before hiding, so a throw manager that was already inactive is not switched on
        // when the swim ends.
        oldThrowManagerVisible = thrower->gameObject().activeSelf();
        thrower->gameObject().SetActive(false);
        throwManagerHidden_ = true;
    }
    // Needed here because Update reaches UpdateShooterLock only with a weapon in hand; this lock
    // holds without one too.
    if (zkShooterMeleeInput* input = shooterMeleeInput.get()) input->SetLockShooterInput(true);
}

void zkSwimmingShooter::ExitActionState() {
    if (isOnAction) {
        LockDrawHide(drawHideShooterWeapons.get(), false, false);
        // The flag limits the restore to a swim that hid the object. Otherwise the default false
        // of oldThrowManagerVisible would switch it off after a swim in another lock mode.
        if (vThrowManager* thrower = throwManager.get(); thrower && throwManagerHidden_)
            thrower->gameObject().SetActive(oldThrowManagerVisible);
        throwManagerHidden_ = false;
        if (zkShooterMeleeInput* input = shooterMeleeInput.get()) input->SetLockShooterInput(false);
    }
    // Comes last, so the melee exit still finds isOnAction set and does its own restoring.
    zkSwimmingMelee::ExitActionState();
}

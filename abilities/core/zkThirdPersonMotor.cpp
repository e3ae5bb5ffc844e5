/*
 * Answers whether each ability on the hero is there and running, and bends the kit's damage, air,
 * ground and capsule steps to those answers. Start fills the references once; the queries read
 * them through shared helpers that turn a missing or unready ability into a plain false, while the
 * free climb and the ladder are read directly. The ignore tests build on the queries,
 * DamageIgnored and RagdollIgnored join them, and TakeDamage decides from those two.
 * ZRKCheckFallDamage also ends in TakeDamage, so a fall obeys the same switches as a hit.
 */
#include "abilities/core/zkThirdPersonMotor.h"

#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkLadderAction.h"
#include "abilities/core/zkLandingRoll.h"
#include "abilities/core/zkMultiJump.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/lockon/zkLockOn.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"
#include "vehicles/riding/zkVehicleAssistant.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace {

// Present (set and not destroyed) and ready.
template <class Ability>
Ability* Available(const engine::Ref<Ability>& ability) {
    Ability* found = ability.get();
    return found && found->IsAvailable() ? found : nullptr;
}

// The running flag counts only while the ability is also available, so a flag left set on an
// unready ability reads as not running.
template <class Ability>
bool OnAction(const engine::Ref<Ability>& ability) {
    const Ability* found = Available(ability);
    return found && found->isOnAction;
}

template <class Ability>
bool OnMoveAction(const engine::Ref<Ability>& ability) {
    const Ability* found = Available(ability);
    return found && found->isOnMoveAction;
}

}  // namespace

void zkThirdPersonMotor::Start() {
    Base::Start();
    FindAbilities();
}

void zkThirdPersonMotor::FindAbilities() {
    // A component that is not found leaves its reference empty, which the queries answer with
    // false, so callers need no null test of their own.
    const engine::SceneObject& self = gameObject();
    zrkVehicleRider = self.GetComponent<zkVehicleRider>();
    zrkGrapplingHook = self.GetComponent<zkGrapplingHook>();
    zrkGrapplingRope = self.GetComponent<zkGrapplingRope>();
    zrkLandingRoll = self.GetComponent<zkLandingRoll>();
    zrkLockOn = self.GetComponent<zkLockOn>();
    zrkRider = self.GetComponent<zkMotorcycleRider>();
    zrkMultiJump = self.GetComponent<zkMultiJump>();
    zrkSoftFlying = self.GetComponent<zkSoftFlying>();
    zrkSwimming = self.GetComponent<zkSwimming>();
    zrkWallRun = self.GetComponent<zkWallRun>();
    vzrkFreeClimb = self.GetComponent<zkFreeClimb>();
    ladderAction = self.GetComponent<zkLadderAction>();
}

bool zkThirdPersonMotor::IsVehicleRiderAvailable() const { return Available(zrkVehicleRider); }
bool zkThirdPersonMotor::IsVehicleRiderOnAction() const { return OnAction(zrkVehicleRider); }

VehicleType zkThirdPersonMotor::RidingVehicleType() const {
    // This test also proves that zrkVehicleRider is set, so the next line may follow it. Keep it
    // first.
    if (!IsVehicleRiderOnAction()) return VehicleType::None;
    const zkVehicleAssistant* vehicle = zrkVehicleRider->vehicleAssistant.get();
    return vehicle ? vehicle->vehicleType : VehicleType::None;
}

bool zkThirdPersonMotor::IsGrapplingHookAvailable() const { return Available(zrkGrapplingHook); }
bool zkThirdPersonMotor::IsGrapplingHookOnAction() const { return OnAction(zrkGrapplingHook); }
bool zkThirdPersonMotor::IsGrapplingHookOnMoveAction() const { return OnMoveAction(zrkGrapplingHook); }
bool zkThirdPersonMotor::IsGrapplingRopeAvailable() const { return Available(zrkGrapplingRope); }
bool zkThirdPersonMotor::IsGrapplingRopeOnAction() const { return OnAction(zrkGrapplingRope); }
bool zkThirdPersonMotor::IsGrapplingRopeOnMoveAction() const { return OnMoveAction(zrkGrapplingRope); }
bool zkThirdPersonMotor::IsLandingRollAvailable() const { return Available(zrkLandingRoll); }
bool zkThirdPersonMotor::IsLandingRollOnAction() const { return OnAction(zrkLandingRoll); }
bool zkThirdPersonMotor::IsLockOnAvailable() const { return Available(zrkLockOn); }

bool zkThirdPersonMotor::IsLockOnHasTarget() const {
    const zkLockOn* lockOn = Available(zrkLockOn);
    return lockOn && lockOn->HasTarget();
}

bool zkThirdPersonMotor::IsRiderAvailable() const { return Available(zrkRider); }
bool zkThirdPersonMotor::IsRiderOnAction() const { return OnAction(zrkRider); }
bool zkThirdPersonMotor::IsMultiJumpAvailable() const { return Available(zrkMultiJump); }
bool zkThirdPersonMotor::IsSoftFlyingAvailable() const { return Available(zrkSoftFlying); }
bool zkThirdPersonMotor::IsSoftFlyingOnAction() const { return OnAction(zrkSoftFlying); }
bool zkThirdPersonMotor::IsSwimAvailable() const { return Available(zrkSwimming); }
bool zkThirdPersonMotor::IsSwimOnAction() const { return OnAction(zrkSwimming); }

// Reads the swim mode and not isOnAction, so its answer can differ from IsSwimOnAction.
bool zkThirdPersonMotor::IsSwimOn() const {
    const zkSwimming* swimming = Available(zrkSwimming);
    return swimming && swimming->SwimMode() != zkSwimming::SwimModeAnimatorState::None;
}

bool zkThirdPersonMotor::IsWallRunAvailable() const { return Available(zrkWallRun); }
bool zkThirdPersonMotor::IsWallRunOnAction() const { return OnAction(zrkWallRun); }

bool zkThirdPersonMotor::IsVFreeClimbOnAction() const {
    const zkFreeClimb* climb = vzrkFreeClimb.get();
    return climb && climb->IsOnAction();
}

bool zkThirdPersonMotor::IsLadderOnAction() const {
    const zkLadderAction* ladder = ladderAction.get();
    return ladder && ladder->enterLadderStarted;
}

// The query is true only with the roll present, so the right side never follows an empty
// reference. The rope and hook tests below rely on the same order.
bool zkThirdPersonMotor::IgnoreDamageLandingRoll() const {
    return IsLandingRollOnAction() && zrkLandingRoll->noDamageWhileAction;
}

bool zkThirdPersonMotor::IgnoreDamageActiveRagdollLandingRoll() const {
    return IsLandingRollOnAction() && zrkLandingRoll->noActiveRagdollWhileAction;
}

// The rope and the hook protect only during their move action, a narrower span than the landing
// roll, which protects for its whole action.
bool zkThirdPersonMotor::IgnoreDamageGrapplingRope() const {
    return IsGrapplingRopeOnMoveAction() && zrkGrapplingRope->noDamageOnAction;
}

bool zkThirdPersonMotor::IgnoreDamageActiveRagdollGrapplingRope() const {
    return IsGrapplingRopeOnMoveAction() && zrkGrapplingRope->noRagdollOnAction;
}

bool zkThirdPersonMotor::IgnoreDamageGrapplingHook() const {
    return IsGrapplingHookOnMoveAction() && zrkGrapplingHook->noDamageOnAction;
}

bool zkThirdPersonMotor::IgnoreDamageActiveRagdollGrapplingHook() const {
    return IsGrapplingHookOnMoveAction() && zrkGrapplingHook->noActiveRagdollWhileAction;
}

// Zero health counts as ignored, so a hero without health loses nothing more, yet a hit can still
// raise the ragdoll event in TakeDamage because RagdollIgnored does not look at health.
bool zkThirdPersonMotor::DamageIgnored() const {
    return currentHealth <= 0 || IgnoreDamageRolling() || IgnoreDamageLandingRoll() || IgnoreDamageGrapplingRope() ||
           IgnoreDamageGrapplingHook();
}

bool zkThirdPersonMotor::RagdollIgnored() const {
    return IgnoreDamageActiveRagdollRolling() || IgnoreDamageActiveRagdollLandingRoll() ||
           IgnoreDamageActiveRagdollGrapplingRope() || IgnoreDamageActiveRagdollGrapplingHook();
}

void zkThirdPersonMotor::TakeDamage(vDamage damage) {
    if (DamageIgnored()) {
        // The kit's TakeDamage is not reached on this path, so the event has to be raised here or
        // the ragdoll would be lost along with the damage.
        if (damage.activeRagdoll && !RagdollIgnored()) onActiveRagdoll.Invoke(damage);
        return;
    }
    // The parameter is this method's own copy, so clearing the flag does not change the caller's
    // damage.
    if (damage.activeRagdoll && RagdollIgnored()) damage.activeRagdoll = false;
    Base::TakeDamage(damage);
}

// Falling speed is negative, hence the <= test. Both distance bounds are exclusive: with a limit
// of -10, a groundMinDistance of 0.3 and a roll distance of 1.5, a fall at -12 starts the roll at
// 1.0 above the ground, but not at 2.0 (too high) or at 0.3 (already down).
bool zkThirdPersonMotor::LandingRollStarts() const {
    const zkLandingRoll* roll = Available(zrkLandingRoll);
    return roll && !isGrounded && verticalVelocity <= fallMinVerticalVelocity && groundDistance > groundMinDistance &&
           groundDistance < roll->maxActionGroundDistance;
}

void zkThirdPersonMotor::AirControl() {
    if (LandingRollStarts()) {
        zrkLandingRoll->StartAction();
        return;
    }
    Base::AirControl();
}

void zkThirdPersonMotor::CheckGround() {
    // The list is shorter than the one in ControlCapsuleHeight: the kit's ground check goes on
    // during riding and the wall run.
    if (IsSoftFlyingOnAction() || IsSwimOnAction()) return;
    Base::CheckGround();
}

void zkThirdPersonMotor::ControlCapsuleHeight() {
    if (IsRiderOnAction() || IsVehicleRiderOnAction() || IsSoftFlyingOnAction() || IsSwimOnAction() ||
        IsWallRunOnAction())
        return;
    Base::ControlCapsuleHeight();
}

void zkThirdPersonMotor::ResetStamina() { SetStamina(maxStamina); }

void zkThirdPersonMotor::RotateToDirection(engine::Vector3 direction, bool /*immediate*/) {
    // In the air the turn is allowed only with jumpAndRotate; the other three conditions stop it
    // on the ground as well.
    if (customAction || (!isGrounded && !jumpAndRotate) || ragdolled || isSliding) return;
    engine::Transform& self = transform();
    // Flattening comes before normalising so that the result has unit length in the level plane:
    // (3, 5, 4) becomes (3, 0, 4) and then (0.6, 0, 0.8).
    direction.y = 0;
    direction = direction.normalized();
    // A vertical or zero direction has no yaw and leaves a zero vector, which LookRotation cannot
    // turn into a heading.
    if (direction.magnitude() == 0) direction = self.forward();
    const engine::Vector3 current = self.eulerAngles();
    const float pitch = NormalizeAngle(current.x);
    const float roll = NormalizeAngle(current.z);
    const float yaw = NormalizeAngle(engine::Quaternion::LookRotation(direction).eulerAngles().y);
    self.SetRotation(engine::Quaternion::Euler(pitch, yaw, roll));
}

bool zkThirdPersonMotor::CanExitCrouch(bool checkByForce) {
    // Without checkByForce a crouching hero gets true before any cast, so groundHit is left alone.
    if (isCrouching && !checkByForce) return true;
    const engine::CapsuleCollider* capsule = _capsuleCollider.get();
    if (!capsule) return true;
    const float radius = capsule->radius();
    const engine::Vector3 origin = transform().position() + engine::Vector3::up * (capsule->height() * 0.5f - radius);
    // The sphere is a tenth narrower than the capsule, so a wall the hero leans against does not
    // count as a ceiling. With a radius of 0.3 the sphere is 0.27 wide in radius and travels
    // crouchHeadDetect less 0.03. Triggers are not obstacles.
    return !engine::Physics::SphereCast(origin, radius * 0.9f, engine::Vector3::up, groundHit,
                                        crouchHeadDetect - radius * 0.1f, autoCrouchLayer,
                                        engine::QueryTriggerInteraction::Ignore);
}

void zkThirdPersonMotor::ZRKCheckFallDamage(float fallMinHeight, float fallMinVerticalVelocity) {
    // With a limit of -7 a landing at -5 does no harm and one at -9 goes on. A zero height or a
    // zero fallDamage switches fall damage off.
    if (verticalVelocity > fallMinVerticalVelocity || fallMinHeight == 0 || customAction || fallDamage == 0) return;
    // Only the height beyond the threshold hurts: from a peak of 12 down to 2 with a threshold of
    // 4 the excess is 6, and a fallDamage of 2.5 makes 15. Fractions are cut off, so an excess of
    // 0.3 gives 0.
    const float excess = heightReached - transform().position().y - fallMinHeight;
    if (excess <= 0) return;
    TakeDamage(vDamage(engine::Mathf::TruncateToInt(excess * fallDamage), true));
}

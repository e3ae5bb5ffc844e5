#pragma once
// The hero's motor: the kit's motor, extended so that the pack's abilities find, query and stop one
// another through it. When it starts it looks up the ability and rider components on its object
// once; from then on it answers for each whether it is there and ready (the Is...Available queries)
// and whether it runs (the Is...OnAction queries). It also owns the rules that change the kit's
// motor while an ability runs: ignored damage and ragdoll, the landing roll in place of air control,
// no ground check or capsule-height control while an ability sets them itself, fall damage with the
// caller's thresholds and a yaw-only turn toward a direction.
#include "abilities/core/VehicleType.h"
#include "abilities/core/zkCharacter.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/character/vThirdPersonMotor.h"

class zkFreeClimb;
class zkGrapplingHook;
class zkGrapplingRope;
class zkLadderAction;
class zkLandingRoll;
class zkLockOn;
class zkMotorcycleRider;
class zkMultiJump;
class zkSoftFlying;
class zkSwimming;
class zkVehicleRider;
class zkWallRun;

extern template class vThirdPersonMotor<zkCharacter>;

class zkThirdPersonMotor : public vThirdPersonMotor<zkCharacter> {
    using Base = vThirdPersonMotor<zkCharacter>;

public:
    // The kit's own overloads stay callable beside the pack's.
    using Base::CanExitCrouch;
    using Base::JumpFwdCondition;
    using Base::RotateToDirection;

    // Found when the motor starts, on its own object; empty when the component is missing. An
    // ability added later is not seen.
    engine::Ref<zkVehicleRider> zrkVehicleRider;
    engine::Ref<zkGrapplingHook> zrkGrapplingHook;
    engine::Ref<zkGrapplingRope> zrkGrapplingRope;
    engine::Ref<zkLandingRoll> zrkLandingRoll;
    engine::Ref<zkLockOn> zrkLockOn;
    engine::Ref<zkMotorcycleRider> zrkRider;
    engine::Ref<zkMultiJump> zrkMultiJump;
    engine::Ref<zkSoftFlying> zrkSoftFlying;
    engine::Ref<zkSwimming> zrkSwimming;
    engine::Ref<zkWallRun> zrkWallRun;
    engine::Ref<zkFreeClimb> vzrkFreeClimb;
    engine::Ref<zkLadderAction> ladderAction;

    // The kit's start, then the look-up.
    void Start() override;

    // Damage ignored (no health at all, rolling, or an ability's switch) takes no health; a hit that
    // asks for ragdoll still raises the ragdoll event unless ragdoll is ignored too. Damage that is
    // not ignored but whose ragdoll is goes through the kit without the ragdoll.
    void TakeDamage(vDamage damage) override;
    // A fast fall onto near ground starts the landing roll in place of the kit's air control.
    void AirControl() override;
    // Left to soft flying and swimming while they run.
    void CheckGround() override;
    // Left to the riders, soft flying, swimming and the wall run while they run.
    void ControlCapsuleHeight() override;

    virtual bool IgnoreDamageLandingRoll() const;
    virtual bool IgnoreDamageActiveRagdollLandingRoll() const;
    virtual bool IgnoreDamageGrapplingRope() const;
    virtual bool IgnoreDamageActiveRagdollGrapplingRope() const;
    virtual bool IgnoreDamageGrapplingHook() const;
    virtual bool IgnoreDamageActiveRagdollGrapplingHook() const;
    // Full stamina, for scene-bound events.
    virtual void ResetStamina();
    // Turns the hero at once to the yaw of the level direction (its forward when the direction is
    // straight up or down), keeping pitch and roll; `immediate` changes nothing, the turn is always
    // at once. Nothing during a custom action, in the air without jumpAndRotate, ragdolled or sliding.
    virtual void RotateToDirection(engine::Vector3 direction, bool immediate);
    // True at once while crouching unless `checkByForce`; otherwise whether a sphere sent up from the
    // head meets nothing of autoCrouchLayer (its hit goes into groundHit).
    virtual bool CanExitCrouch(bool checkByForce);
    // Fall damage with the caller's thresholds, through this motor's TakeDamage.
    virtual void ZRKCheckFallDamage(float fallMinHeight, float fallMinVerticalVelocity);

    bool IsVehicleRiderAvailable() const;
    bool IsVehicleRiderOnAction() const;
    // The kind of vehicle while riding one, otherwise None.
    VehicleType RidingVehicleType() const;
    bool IsGrapplingHookAvailable() const;
    bool IsGrapplingHookOnAction() const;
    bool IsGrapplingHookOnMoveAction() const;
    bool IsGrapplingRopeAvailable() const;
    bool IsGrapplingRopeOnAction() const;
    bool IsGrapplingRopeOnMoveAction() const;
    bool IsLandingRollAvailable() const;
    bool IsLandingRollOnAction() const;
    bool IsLockOnAvailable() const;
    bool IsLockOnHasTarget() const;
    bool IsRiderAvailable() const;
    bool IsRiderOnAction() const;
    bool IsMultiJumpAvailable() const;
    bool IsSoftFlyingAvailable() const;
    bool IsSoftFlyingOnAction() const;
    bool IsSwimAvailable() const;
    bool IsSwimOnAction() const;
    // Available and in a swim mode other than none.
    bool IsSwimOn() const;
    bool IsWallRunAvailable() const;
    bool IsWallRunOnAction() const;
    // The hero holds a wall (there is no availability test for the free climb).
    bool IsVFreeClimbOnAction() const;
    // From taking a ladder until letting it go.
    bool IsLadderOnAction() const;

private:
    void FindAbilities();
    bool DamageIgnored() const;
    bool RagdollIgnored() const;
    bool LandingRollStarts() const;
};

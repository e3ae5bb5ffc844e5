// Soft flying: when a flight may start, the abilities it ends, how the hero is switched into flight
// and back, the camera lock, the capsule shape, the body's orientation and collision ignoring.
#include "abilities/core/ChainedActions.h"
#include "abilities/core/zkAnimatorParameters.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/flying/SoftFlyingAnimator.h"
#include "abilities/flying/zkSoftFlying.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/character/vAnimatorParameters.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using State = zkSoftFlying::FlyingAnimatorState;

namespace {

// The abilities a flight may start from, and ends in this order. Swimming always prevents a flight;
// a climb never does, and ends.
constexpr ChainRule<zkSoftFlying> kChainedActions[] = {
    {ChainedAbilities::VehicleRider, &zkSoftFlying::allowFromVehicleRider},
    {ChainedAbilities::GrapplingHook, &zkSoftFlying::allowFromGrapplingHook},
    {ChainedAbilities::GrapplingRopeOrItsPull, &zkSoftFlying::allowFromGrapplingRope},
    {ChainedAbilities::Motorcycle, &zkSoftFlying::allowFromMotorcycle},
    {ChainedAbilities::Swimming, ChainAllow::Never},
    {ChainedAbilities::WallRun, &zkSoftFlying::allowFromWallRun},
    {ChainedAbilities::FreeClimb, ChainAllow::Always},
};

// Degrees in 0..360 brought into -180..180.
float Signed(float angle) {
    if (angle > 180) return angle - 360;
    if (angle < -180) return angle + 360;
    return angle;
}

float SignedClamped(float angle, const zkFloatMinMax& range) {
    return Mathf::Clamp(Signed(angle), range.min, range.max);
}

// Cleared when a flight starts, turns into a landing and ends.
void StopMotorActions(zkThirdPersonMotor& motor) {
    motor.isJumping = false;
    motor.isSprinting = false;
    motor.isCrouching = false;
}

}  // namespace

bool zkSoftFlying::StartFlyingCondition() {
    const zkThirdPersonMotor* motor = Motor();
    if (!motor || motor->currentHealth <= 0 || motor->currentStamina < stamina) return false;
    return MayStartFrom(*this, *motor, kChainedActions);
}

void zkSoftFlying::CheckChainedAction() { EndChained(*this, HeroMotor(), kChainedActions); }

void zkSoftFlying::EnterActionState(bool fromGround) {
    if (isOnAction || !StartFlyingCondition()) return;
    CheckChainedAction();
    isOnAction = true;
    zkThirdPersonMotor& motor = HeroMotor();
    StopMotorActions(motor);
    ClearInputFloats();
    SetBodyFloat(zkAnimatorParameters::HorizontalVelocity.id, 0);
    HeroHold& hold = Hold();
    hold.Acquire(
        *this, [](engine::Component& flying) { static_cast<zkSoftFlying&>(flying).ExitActionState(); },
        RunsBeside<zkSoftFlying, kChainedActions>);
    hold.Set(*this, HeroSwitch::IgnoreFalling, true);
    hold.Set(*this, HeroSwitch::LockBasicInput, true);
    hold.Set(*this, HeroSwitch::LockMovement, true);
    hold.Set(*this, HeroSwitch::LockRotation, true);
    hold.Set(*this, HeroSwitch::LockSetMoveSpeed, true);
    motor.verticalVelocity = 0;

    engine::RigidBody& body = *rb;
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    hold.Set(*this, HeroSwitch::UseGravity, false);
    origianlDrag = body.drag();
    hold.SetDrag(*this, flyingDrag);

    if (startFlyingToCameraDirection) RotateToDirection(CameraDirection());
    UpdateAnglesFromTransform();
    hold.ChangeCameraState(*this, flyingCameraState, true);
    engine::Animator* animator = LiveAnimator();
    if (fromGround) {
        SetFlyingMode(State::JumpToFlyng);
        if (animator)
            animator->CrossFadeInFixedTime(SoftFlyingAnimator::JumpToFlying.id, SoftFlyingAnimator::kCrossFadeSeconds);
        OnStartOnGround.Invoke();
    } else {
        SetFlyingMode(State::Flying);
        if (animator)
            animator->CrossFadeInFixedTime(SoftFlyingAnimator::SoftFlying.id, SoftFlyingAnimator::kCrossFadeSeconds);
        OnStartOnAir.Invoke();
    }
}

void zkSoftFlying::EnterLandingState(bool isFalling) {
    // Outside a flight there is nothing to land.
    if (!isOnAction || InState(State::Landing) || InState(State::Falling)) return;
    zkThirdPersonMotor& motor = HeroMotor();
    StopMotorActions(motor);
    ClearInputFloats();
    HeroHold& hold = Hold();
    hold.Set(*this, HeroSwitch::LockMovement, true);
    hold.Set(*this, HeroSwitch::LockRotation, false);
    hold.Set(*this, HeroSwitch::UseGravity, true);
    descentVelocity_ = rb->velocity().y;
    motor.heightReached = transform().position().y;  // the fall counts from here
    if (isFalling) {
        SetFlyingMode(State::Falling);
        OnStartFalling.Invoke();
    } else {
        SetFlyingMode(State::Landing);
        OnStartLanding.Invoke();
    }
}

void zkSoftFlying::ExitActionState() {
    if (!isOnAction) return;
    isOnAction = false;
    zkThirdPersonMotor& motor = HeroMotor();
    StopMotorActions(motor);
    ClearInputFloats();
    // The locks, gravity, drag and camera state come back; the rotation constraints stay frozen, as
    // the motor keeps them.
    Hold().Release(*this);
    // A flight that ends in the air hands the motor a fall that begins here.
    motor.heightReached = transform().position().y;
    SetFlyingMode(State::None);  // also shapes the capsule
    OnFinish.Invoke();
}

void zkSoftFlying::LockCamera(bool lockCamera) {
    vThirdPersonCamera* camera = tpInput ? tpInput->tpCamera.get() : nullptr;
    // The camera's own settings are saved once per flight and given back once.
    if (!camera || lockCamera == cameraLocked_) return;
    cameraLocked_ = lockCamera;
    camera->lockCamera = lockCamera;
    if (lockCamera) {
        oldAutoBehindTarget = camera->autoBehindTarget;
        oldBehindTargetDelay = camera->behindTargetDelay;
        behindTargetSmoothRotation.current = camera->behindTargetSmoothRotation;
        camera->behindTargetDelay = 0;
        camera->autoBehindTarget = true;
        camera->behindTargetSmoothRotation = behindTargetSmoothRotation.origin;
    } else {
        camera->autoBehindTarget = oldAutoBehindTarget;
        camera->behindTargetDelay = oldBehindTargetDelay;
        camera->behindTargetSmoothRotation = behindTargetSmoothRotation.current;
    }
    Hold().Set(*this, HeroSwitch::LockCameraInput, lockCamera);
}

void zkSoftFlying::SetCapsuleCollider() {
    const zkThirdPersonMotor* motor = Motor();
    engine::CapsuleCollider* capsule = motor ? motor->_capsuleCollider.get() : nullptr;
    if (!capsule) return;
    const bool lying = InState(State::Flying);
    capsule->SetDirection(lying ? kLyingAxis : kUprightAxis);
    // Lying, the capsule rests on the feet: its underside at the feet in level flight and, pitched
    // either way, below them. Centred at the feet it would lie half in the ground whenever the hero
    // flies low; centred higher up the body, a dive would stop on the ground with the feet under it.
    capsule->SetCenter(lying ? Vector3(0, capsule->radius(), 0) : motor->colliderCenterDefault);
    capsule->SetHeight(motor->colliderHeightDefault);
}

void zkSoftFlying::RotateToDirection(Vector3 direction) {
    engine::Transform& self = transform();
    Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0) unit = self.forward().normalized();
    const Vector3 angles = Quaternion::LookRotation(unit).eulerAngles();
    self.SetRotation(Quaternion::Euler(SignedClamped(angles.x, pitchingAngle), SignedClamped(angles.y, yawingAngle),
                                       Signed(angles.z)));
}

void zkSoftFlying::UpdateAnglesFromTransform() {
    const Vector3 angles = transform().eulerAngles();
    pitchingAngle.current = SignedClamped(angles.x, pitchingAngle);
    yawingAngle.current = SignedClamped(angles.y, yawingAngle);
}

void zkSoftFlying::ResetPose(bool immediate) {
    engine::Transform& self = transform();
    const Quaternion level = Quaternion::LookRotation(Vector3::ProjectOnPlane(self.forward(), Vector3::up));
    self.SetRotation(
        immediate ? level : Quaternion::Slerp(self.rotation(), level, resetPoseSpeed * engine::Time::fixedDeltaTime()));
}

void zkSoftFlying::IgnoreColliders(engine::Collider* collider, bool ignore) {
    if (!collider) return;
    for (const engine::Ref<engine::Collider>& own : colliders)
        if (engine::Collider* mine = own.get()) engine::Physics::IgnoreCollision(*mine, *collider, ignore);
}

void zkSoftFlying::DelayedIgnoreCollision(engine::Collider* collider, bool ignore, float delay) {
    StartRoutine(DoIgnoreCollision(engine::Ref<engine::Collider>(collider), ignore, delay));
}

engine::Routine zkSoftFlying::DoIgnoreCollision(engine::Ref<engine::Collider> collider, bool ignore, float delay) {
    co_await engine::WaitSeconds(delay);
    IgnoreColliders(collider.get(), ignore);
}

void zkSoftFlying::ClearInputFloats() const {
    engine::Animator* animator = LiveAnimator();
    if (!animator) return;
    for (int id : {vAnimatorParameters::Hash(vAnimatorParameters::InputHorizontal),
                   vAnimatorParameters::Hash(vAnimatorParameters::InputVertical),
                   zkAnimatorParameters::HorizontalInput.id, zkAnimatorParameters::VerticalInput.id})
        animator->SetFloat(id, 0);
}

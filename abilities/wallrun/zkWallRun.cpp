#include "abilities/wallrun/zkWallRun.h"

#include "abilities/core/ChainedActions.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "kits/third_person/combat/vMeleeCombatAnimator.h"

using engine::Mathf;
using engine::Vector3;
using State = zkWallRun::WallRunStateType;

namespace {

// The abilities a run may find running. Only the hook and the rope let it start, and are then
// interrupted; a ride, a flight, swimming or a climb prevents it.
constexpr ChainRule<zkWallRun> kChainedActions[] = {
    {ChainedAbilities::VehicleRider, ChainAllow::Never},
    {ChainedAbilities::GrapplingHook, &zkWallRun::allowFromGrapplingHook},
    {ChainedAbilities::GrapplingRopeOrItsPull, &zkWallRun::allowFromGrapplingRope},
    {ChainedAbilities::Motorcycle, ChainAllow::Never},
    {ChainedAbilities::SoftFlying, ChainAllow::Never},
    {ChainedAbilities::Swimming, ChainAllow::Never},
    {ChainedAbilities::FreeClimb, ChainAllow::Never},
};

constexpr float kMoveInput = 0.1f;  // a movement axis above this counts as input

// Along the wall, the way that lies nearer to `forward`.
Vector3 AlongWall(const Vector3& normal, const Vector3& up, const Vector3& forward) {
    Vector3 along = Vector3::Cross(normal, up);
    if ((forward - along).sqrMagnitude() > (forward + along).sqrMagnitude()) along = -along;
    return along;
}

// Cleared when a run starts and when it ends.
void StopMotorActions(zkThirdPersonMotor& motor) {
    motor.isJumping = false;
    motor.isSprinting = false;
    motor.isCrouching = false;
}

}  // namespace

void zkWallRun::BindMethods(engine::MethodBinder& bind) {
    bind("StartWallRun", &zkWallRun::StartWallRun);
    bind("StartRun", &zkWallRun::StartRun);
    bind("WallJumpInput", &zkWallRun::WallJumpInput);
    bind("WallRunControlBackup", &zkWallRun::WallRunControlBackup);
}

float zkWallRun::AnimationSpeed() const {
    const engine::Animator* animator = LiveAnimator();
    return animator ? animator->GetFloat(animationSpeedHash) : 1.0f;
}

void zkWallRun::SetAnimationSpeed(float value) {
    if (engine::Animator* animator = LiveAnimator()) animator->SetFloat(animationSpeedHash, value);
}

State zkWallRun::WallRunState() const {
    const engine::Animator* animator = LiveAnimator();
    return animator ? static_cast<State>(animator->GetInteger(wallRunStateHash)) : State::None;
}

void zkWallRun::SetWallRunState(State value) {
    if (engine::Animator* animator = LiveAnimator()) animator->SetInteger(wallRunStateHash, static_cast<int>(value));
}

Vector3 zkWallRun::WallCheckPosition() const { return transform().position() + Vector3::up * 0.2f; }

Vector3 zkWallRun::LeftWallCheckDirection() const { return (transform().forward() - transform().right()).normalized(); }

Vector3 zkWallRun::RightWallCheckDirection() const {
    return (transform().forward() + transform().right()).normalized();
}

float zkWallRun::WallJumpRemainDistance() const {
    return maxWallJumpDistance - Vector3::Distance(wallJumpStartPoint, transform().position());
}

void zkWallRun::Start() { StartRoutine(StartAbility()); }

engine::Routine zkWallRun::StartAbility() {
    co_await engine::EndOfFrame();
    tr = &transform();
    tpInput = gameObject().GetComponent<zkThirdPersonInput>();
    const zkThirdPersonMotor* motor = Motor();
    const engine::CapsuleCollider* capsule = motor ? motor->_capsuleCollider.get() : nullptr;
    if (!tpInput || !capsule) co_return;
    wallDistance = 2 * capsule->radius();
    SetIsAvailable(true);
}

void zkWallRun::PhysicsUpdate() {
    const zkThirdPersonInput* input = tpInput.get();
    if (!IsAvailable() || !input || !input->enabled()) return;
    CountDownTimers(engine::Time::fixedDeltaTime());
    if (landBeforeNextRun_ && HeroMotor().isGrounded) landBeforeNextRun_ = false;
    const bool hasMoveInput = HasMoveInput();
    // Straight ahead of the hero, wherever it stands in the world.
    engine::RaycastHit ahead;
    if (!engine::Physics::Raycast(transform().position(), transform().forward(), ahead, maxWallJumpDistance,
                                  wallLayer)) {
        ExitActionState(true);
        return;
    }
    if (!ahead.collider->gameObject().CompareTag(wallRunTag)) return;
    if (isOnAction) {
        if (hasMoveInput && !RunMustEnd()) {
            WallRunControl();
            return;
        }
        // A run whose time is up does not start again until the hero has been on the ground.
        if (TimeIsUp()) landBeforeNextRun_ = true;
        ExitActionState(true);
    } else if (hasMoveInput && WallRunStartCondition()) {
        EnterActionState(true);
    } else {
        CheckForWall();
    }
}

// The time limit counts only while a run is limited; the exit delay runs out in every step.
void zkWallRun::CountDownTimers(float step) {
    if (isOnAction && wallRunTime > 0) wallRunTimer -= step;
    wallExitTimer = Mathf::Max(wallExitTimer - step, 0.0f);
}

// The side axis and the forward axis: holding forward alone keeps a run going.
bool zkWallRun::HasMoveInput() const {
    const zkThirdPersonMotor* motor = Motor();
    return motor && (Mathf::Abs(motor->input.x) > kMoveInput || Mathf::Abs(motor->input.z) > kMoveInput);
}

bool zkWallRun::HitsTaggedWall(const Vector3& origin, const Vector3& direction, float distance,
                               engine::RaycastHit& hit) const {
    return engine::Physics::Raycast(origin, direction, hit, distance, wallLayer) &&
           hit.collider->gameObject().CompareTag(wallRunTag);
}

bool zkWallRun::JumpInput() {
    if (isOnAction) return true;
    if (!WallRunStartCondition()) return false;
    StartClimb = true;
    EnterActionState(false);
    return true;
}

void zkWallRun::WallJumpInput() {
    const bool pressed = (wallJumpInput.useInput && wallJumpInput.GetButtonDown()) || forwardInput.GetButtonDown();
    const State state = WallRunState();
    if (!pressed || (state != State::RunL && state != State::RunR)) return;
    if (!useWallJump) {
        ExitActionState(false);
        return;
    }
    zkThirdPersonMotor& motor = HeroMotor();
    if (motor.currentStamina < wallJumpStamina) {
        if (debugMode) engine::Log::Warning("[ZRK-WallRun] Lack of WallJump stamina");
        return;
    }
    const engine::Camera* camera = tpInput->cameraMain.get();
    const Vector3 direction = useCameraDirectionForWallJump && camera ? camera->transform().forward() : wallHit.normal;
    wallJumpDirection = direction.normalized();
    const Vector3 from = motor._rigidbody->position();
    engine::RaycastHit target;
    if (!HitsTaggedWall(from, wallJumpDirection, maxWallJumpDistance, target)) {
        // Nothing tagged within reach: the run ends only when the switch says so.
        if (cancelWhenWallJumpFail) ExitActionState(false);
        return;
    }
    wallJumpStartPoint = from;
    wallRunTargetHeight = target.point.y;
    // The jump animation lasts as long as the flight to that wall at wallJumpSpeed.
    if (target.distance > 0) SetAnimationSpeed(wallJumpAnimationLength / (target.distance / wallJumpSpeed));
    wallExitTimer = wallExitTime;
    SetWallRunState(State::Jump);
}

void zkWallRun::CheckForWall() {
    hasLeftWall = hasRightWall = false;
    const Vector3 from = WallCheckPosition();
    const State state = WallRunState();
    engine::RaycastHit left;
    engine::RaycastHit right;
    if (state == State::RunL) {
        hasLeftWall = HitsTaggedWall(from, LeftWallCheckDirection(), maxWallDistance, left);
    } else if (state == State::RunR) {
        hasRightWall = HitsTaggedWall(from, RightWallCheckDirection(), maxWallDistance, right);
    } else if (wallExitTimer <= 0) {
        hasLeftWall = HitsTaggedWall(from, LeftWallCheckDirection(), maxWallDistance, left);
        hasRightWall = HitsTaggedWall(from, RightWallCheckDirection(), maxWallDistance, right);
        // Between two walls neither is the one to run along.
        if (hasLeftWall && hasRightWall) {
            hasLeftWall = hasRightWall = false;
            if (state == State::Jump) ExitActionState(false);
            return;
        }
    }
    // A ray that was not cast, or met nothing, leaves an empty record.
    wallHit = hasLeftWall ? left : (hasRightWall ? right : engine::RaycastHit{});
    FaceRunDirection();
    if (hasLeftWall || hasRightWall) EnterActionState(false);
}

void zkWallRun::FaceRunDirection() {
    wallRunDirection = AlongWall(wallHit.normal, transform().up(), transform().forward());
}

void zkWallRun::StartWallRun() {
    if (WallRunStartCondition()) EnterActionState(false);
}

bool zkWallRun::WallRunStartCondition() {
    canStartAction = false;
    const zkThirdPersonMotor* motor = Motor();
    if (!IsAvailable() || !motor || isOnAction || WallRunState() != State::None || !(hasLeftWall || hasRightWall))
        return false;
    const engine::Animator* animator = LiveAnimator();
    if (animator && animator->GetCurrentAnimatorStateInfo(0).IsTag(vMeleeCombatAnimator::kAttackTag)) return false;
    if (motor->isCrouching) return false;
    // A run with no stamina left would end in its first step, and start again in the next.
    if (motor->currentStamina <= 0 || landBeforeNextRun_) return false;
    canStartAction = MayStartFrom(*this, *motor, kChainedActions);
    return canStartAction;
}

void zkWallRun::CheckChainedAction() { EndChained(*this, HeroMotor(), kChainedActions); }

void zkWallRun::SetCameraState() {
    HeroHold& hold = Hold();
    if (hasLeftWall)
        hold.ChangeCameraState(*this, cameraStateLSide, true);
    else if (hasRightWall)
        hold.ChangeCameraState(*this, cameraStateRSide, true);
    else
        hold.ResetCameraState(*this);
}

void zkWallRun::SetCapsuleCollider(bool activated) {
    zkThirdPersonMotor& motor = HeroMotor();
    if (engine::CapsuleCollider* capsule = motor._capsuleCollider.get())
        capsule->SetHeight(activated ? motor.colliderHeightDefault * 0.5f : motor.colliderHeightDefault);
}

bool zkWallRun::SprintHeld() const { return sprintInput.useInput && sprintInput.GetButton(); }

bool zkWallRun::StaminaConsumption() {
    zkThirdPersonMotor& motor = HeroMotor();
    motor.ReduceStamina(SprintHeld() ? wallRunSprintStamina : wallRunStamina, true);
    motor.currentStaminaRecoveryDelay = staminaRecoveryDelay;
    return motor.currentStamina > 0;
}

void zkWallRun::WallRunControl() {
    if (WallRunState() == State::Jump) return;
    wallRunTargetHeight += HeroMotor().input.y;
    FaceRunDirection();
}

void zkWallRun::WallRunControlBackup() {
    const float step = engine::Time::fixedDeltaTime();
    const bool hasMoveInput = HasMoveInput();
    if (WallRunState() != State::Jump) SetRunVelocity(hasMoveInput, step);
    if (!hasMoveInput || RunMustEnd()) {
        ExitActionState(false);
        return;
    }
    KeepWallDistance(step);
}

// A time-limited run whose time has passed.
bool zkWallRun::TimeIsUp() const { return wallRunTime > 0 && wallRunTimer < 0; }

// The time limit has passed, the side wall is unknown, or the stamina has run out.
bool zkWallRun::RunMustEnd() { return TimeIsUp() || !(hasLeftWall || hasRightWall) || !StaminaConsumption(); }

float zkWallRun::VerticalSpeedToTarget(float step) const {
    if (step <= 0) return 0;
    const float below = wallRunTargetHeight - transform().position().y;
    return Mathf::Clamp(below / step, -wallRunUpwardSpeed, wallRunUpwardSpeed);
}

void zkWallRun::SetRunVelocity(bool hasMoveInput, float step) {
    const float speed = SprintHeld() ? wallRunSprintSpeed : wallRunSpeed;
    const Vector3 along = hasMoveInput ? wallRunDirection.normalized() * speed : Vector3::zero;
    HeroMotor()._rigidbody->SetVelocity(along + Vector3::up * VerticalSpeedToTarget(step));
}

void zkWallRun::KeepWallDistance(float step) {
    const Vector3 correction = wallHit.normal * (wallRunPositioningSpeed * step);
    if (wallHit.distance > wallDistance)
        wallRunDirection -= correction;
    else if (wallHit.distance < wallDistance)
        wallRunDirection += correction;
}

void zkWallRun::MoveAlongWall() {
    if (!isOnAction) return;
    const float step = engine::Time::fixedDeltaTime();
    if (WallRunState() == State::Jump) {
        HeroMotor()._rigidbody->SetVelocity(wallJumpDirection * wallJumpSpeed +
                                            Vector3::up * VerticalSpeedToTarget(step));
        return;
    }
    SetRunVelocity(HasMoveInput(), step);
}

void zkWallRun::StartRun() {
    if (zkThirdPersonMotor* motor = Motor()) motor->input = Vector3(0, 0, 1);
}

void zkWallRun::EnterActionState(bool triggeredByJoystick) {
    if (isOnAction || !IsAvailable() || (!triggeredByJoystick && !WallRunStartCondition())) return;
    CheckChainedAction();
    isOnAction = true;
    SetAnimationSpeed(1);
    SetWallRunState(hasLeftWall ? State::RunL : State::RunR);
    HoldHero();
    zkThirdPersonMotor& motor = HeroMotor();
    motor.RotateToDirection(wallRunDirection, true);
    // A turn the controller asked of the body in this step would otherwise undo the run's.
    if (engine::RigidBody* body = motor._rigidbody.get()) body->MoveRotation(transform().rotation());
    wallRunTargetHeight = transform().position().y + wallRunHeight;
    wallRunTimer = wallRunTime;
    wallExitTimer = wallExitTime;
    SetCameraState();
    SetCapsuleCollider(true);
    OnStartAction.Invoke();
}

void zkWallRun::ExitActionState(bool /*triggeredByJoystick*/) {
    if (!isOnAction) return;
    isOnAction = false;
    SetAnimationSpeed(1);
    wallRunTimer = wallExitTimer = 0;
    SetWallRunState(State::None);
    // The next run looks for its wall again.
    hasLeftWall = hasRightWall = false;
    // A run set going without the hero's input has nothing of the hero to give back.
    if (zkThirdPersonInput* input = tpInput.get(); input && input->cc) {
        GiveHeroBack();
        SetCapsuleCollider(false);
    }
    OnFinishAction.Invoke();
}

// The motor's own movement, rotation and gravity are off while the hero is on the wall.
void zkWallRun::HoldHero() {
    zkThirdPersonMotor& motor = HeroMotor();
    StopMotorActions(motor);
    HeroHold& hold = Hold();
    hold.Acquire(
        *this, [](engine::Component& run) { static_cast<zkWallRun&>(run).ExitActionState(false); },
        RunsBeside<zkWallRun, kChainedActions>);
    for (HeroSwitch locked :
         {HeroSwitch::LockBasicInput, HeroSwitch::LockMovement, HeroSwitch::LockRotation, HeroSwitch::LockSetMoveSpeed})
        hold.Set(*this, locked, true);
    motor.verticalVelocity = 0;
    hold.Set(*this, HeroSwitch::LockUpdateMoveDirection, true);
    hold.Set(*this, HeroSwitch::UseGravity, false);
}

// The locks, gravity and the camera state the run asked for come back.
void zkWallRun::GiveHeroBack() {
    StopMotorActions(HeroMotor());
    Hold().Release(*this);
}

zkThirdPersonMotor* zkWallRun::Motor() const {
    const zkThirdPersonInput* input = tpInput.get();
    return input ? input->cc.get() : nullptr;
}

zkThirdPersonMotor& zkWallRun::HeroMotor() const { return *tpInput->cc; }

HeroHold& zkWallRun::Hold() const { return tpInput->cc->hold; }

engine::Animator* zkWallRun::LiveAnimator() const {
    const zkThirdPersonMotor* motor = Motor();
    engine::Animator* animator = motor ? motor->animator.get() : nullptr;
    return animator && animator->isInitialized() ? animator : nullptr;
}

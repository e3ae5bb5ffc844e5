/*
 * Moves a rigid-body capsule in physics steps. UpdateMotor reads the vertical velocity and the
 * ground, then fits the capsule and advances jump, air control, roll and stamina; the controller
 * calls speed, movement and rotation afterwards, and these build on that state. MoveCharacter
 * writes the velocity on the ground and AirControl writes it in the air or during a jump, so the
 * two do not compete. Init has to come first, because it records the standing capsule shape that
 * crouching, rolling and standing up are measured against.
 */
#pragma once
// Member definitions of vThirdPersonMotor; include only where a chain is instantiated.
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/character/vCharacterImpl.h"
#include "kits/third_person/character/vThirdPersonMotor.h"

namespace vMotorDetail {

inline constexpr float kMinCapsuleRadius = 0.05f;
inline constexpr float kMovingInput = 0.1f;  // input below this counts as standing still
// Clearance beyond the standing height that CanExitCrouch asks for.
inline constexpr float kHeadRoomMargin = 0.05f;
inline constexpr float kGroundSnap = 0.05f;  // a grounded character further above the ground is pulled down

// The result is not renormalised, so a tilted vector comes out shorter; callers that need a pure
// direction normalise it themselves.
inline engine::Vector3 Level(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace vMotorDetail

template <class Base>
void vThirdPersonMotor<Base>::Start() {
    Base::Start();
    Init();
}

template <class Base>
void vThirdPersonMotor<Base>::Init() {
    FindComponents();
    // Clamping needs the capsule to have been found, and it comes before the defaults, stamina and
    // capsule shape are taken so that these start from corrected values.
    ClampSettings();
    freeSpeed.RememberDefaults();
    strafeSpeed.RememberDefaults();
    SetStamina(maxStamina);
    currentStaminaRecoveryDelay = 0;
    heightReached = this->transform().position().y;
    // What comes before this works without the components; the rest reads or changes the body and
    // the capsule.
    if (!CheckReady()) return;
    engine::CapsuleCollider& capsule = *_capsuleCollider;
    colliderCenterDefault = capsule.center();
    colliderRadiusDefault = capsule.radius();
    colliderHeightDefault = capsule.height();
    // Keeps collisions from tipping the capsule over; turning is left to RotateToDirection and
    // BeginRoll.
    _rigidbody->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // Two materials are swapped by SetSlippery: one grips, so that a standing character holds its
    // place, and one asks for no friction, so that ground and walls do not brake a moving or
    // airborne one.
    frictionPhysics_ = std::make_shared<engine::PhysicsMaterial>("frictionPhysics");
    frictionPhysics_->dynamicFriction = 1.0f;
    frictionPhysics_->staticFriction = 1.0f;
    frictionPhysics_->frictionCombine = engine::PhysicsMaterialCombine::Maximum;
    slippyPhysics_ = std::make_shared<engine::PhysicsMaterial>("slippyPhysics");
    slippyPhysics_->dynamicFriction = 0.0f;
    slippyPhysics_->staticFriction = 0.0f;
    slippyPhysics_->frictionCombine = engine::PhysicsMaterialCombine::Minimum;
    slippery_ = true;  // so that the next line puts the standing material on
    SetSlippery(false);
}

template <class Base>
void vThirdPersonMotor<Base>::FindComponents() {
    engine::SceneObject& self = this->gameObject();
    // References that are already set are kept. The animator may sit on a child object, while the
    // body and capsule are looked for on this object.
    if (!this->animator) this->animator = self.template GetComponentInChildren<engine::Animator>(true);
    if (!_rigidbody) _rigidbody = self.template GetComponent<engine::RigidBody>();
    if (!_capsuleCollider) _capsuleCollider = self.template GetComponent<engine::CapsuleCollider>();
}

template <class Base>
bool vThirdPersonMotor<Base>::IsMotorReady() const {
    return _rigidbody && _capsuleCollider && this->animator;
}

// The result is false in every case, so CheckReady can hand it straight to its caller.
template <class Base>
bool vThirdPersonMotor<Base>::ReportNotReady() {
    if (!reportedMissing_) {
        reportedMissing_ = true;
        engine::Log::Error(
            "{}: the third-person motor needs a RigidBody, a CapsuleCollider and an Animator{}{}{}; "
            "the character stays still",
            this->gameObject().name(), _rigidbody ? "" : " (no RigidBody)",
            _capsuleCollider ? "" : " (no CapsuleCollider)", this->animator ? "" : " (no Animator)");
    }
    return false;
}

// The order matters: maxStamina is corrected before costs are compared with it, and
// groundMaxDistance before groundCheckRange. With a minimum of 0.6, a maximum of 0.5 and a range
// of 0.55, the maximum becomes 0.6 and then the range does too.
template <class Base>
void vThirdPersonMotor<Base>::ClampSettings() {
    const std::string& owner = this->gameObject().name();
    freeSpeed.ClampToValid(owner, "freeSpeed");
    strafeSpeed.ClampToValid(owner, "strafeSpeed");
    auto nonNegative = [&](float& value, const char* field) {
        // Written as a test for valid values, so a NaN also ends up as 0.
        if (value >= 0) return;
        engine::Log::Warning("{}: {} {} is negative, using 0", owner, field, value);
        value = 0;
    };
    nonNegative(jumpTimer, "jumpTimer");
    nonNegative(jumpHeight, "jumpHeight");
    nonNegative(jumpStandingDelay, "jumpStandingDelay");
    nonNegative(airSpeed, "airSpeed");
    nonNegative(airSmooth, "airSmooth");
    nonNegative(groundMinDistance, "groundMinDistance");
    nonNegative(rollSpeed, "rollSpeed");
    nonNegative(rollDuration, "rollDuration");
    nonNegative(fallDamage, "fallDamage");
    nonNegative(maxStamina, "maxStamina");
    nonNegative(staminaRecovery, "staminaRecovery");
    nonNegative(staminaRecoveryDelay, "staminaRecoveryDelay");
    nonNegative(sprintStamina, "sprintStamina");
    nonNegative(jumpStamina, "jumpStamina");
    nonNegative(rollStamina, "rollStamina");
    // A jump or roll that costs more than the maximum could not be paid in full even with full
    // stamina.
    auto notAboveMaximum = [&](float& cost, const char* field) {
        if (cost <= maxStamina) return;
        engine::Log::Warning("{}: {} {} is above maxStamina {}, using {}", owner, field, cost, maxStamina, maxStamina);
        cost = maxStamina;
    };
    notAboveMaximum(jumpStamina, "jumpStamina");
    notAboveMaximum(rollStamina, "rollStamina");
    if (groundMaxDistance < groundMinDistance) {
        engine::Log::Warning("{}: groundMaxDistance {} is below groundMinDistance {}, using {}", owner,
                             groundMaxDistance, groundMinDistance, groundMinDistance);
        groundMaxDistance = groundMinDistance;
    }
    if (groundCheckRange < groundMaxDistance) {
        engine::Log::Warning("{}: groundCheckRange {} is below groundMaxDistance {}, using {}", owner, groundCheckRange,
                             groundMaxDistance, groundMaxDistance);
        groundCheckRange = groundMaxDistance;
    }
    if (crouchHeightFactor <= 0 || crouchHeightFactor > 1) {
        engine::Log::Warning("{}: crouchHeightFactor {} is outside 0..1, using 0.6", owner, crouchHeightFactor);
        crouchHeightFactor = 0.6f;
    }
    if (engine::CapsuleCollider* capsule = _capsuleCollider.get()) {
        // The radius is corrected first because the smallest height follows from it: radius 0.02
        // and height 0.08 become 0.05 and then 0.1.
        if (capsule->radius() < vMotorDetail::kMinCapsuleRadius) {
            engine::Log::Warning("{}: capsule radius {} is too small, using {}", owner, capsule->radius(),
                                 vMotorDetail::kMinCapsuleRadius);
            capsule->SetRadius(vMotorDetail::kMinCapsuleRadius);
        }
        if (capsule->height() < 2 * capsule->radius()) {
            engine::Log::Warning("{}: capsule height {} is below its diameter, using {}", owner, capsule->height(),
                                 2 * capsule->radius());
            capsule->SetHeight(2 * capsule->radius());
        }
    }
}

template <class Base>
void vThirdPersonMotor<Base>::UpdateMotor() {
    if (!CheckReady()) return;
    // Read before CheckGround, which uses it to decide whether the character stays grounded and
    // how hard it lands.
    verticalVelocity = _rigidbody->velocity().y;
    CheckGround();
    ControlCapsuleHeight();
    ControlJumpBehaviour();
    AirControl();
    // Runs after ControlCapsuleHeight, so the capsule is still low when a roll ends and
    // CanExitCrouch can measure the missing height. The next step raises it if there is room.
    ControlRollBehaviour();
    ControlSprintStamina();
    StaminaRecovery();
}

template <class Base>
void vThirdPersonMotor<Base>::CheckGroundDistance() {
    if (!CheckReady()) return;
    const engine::CapsuleCollider& capsule = *_capsuleCollider;
    const engine::Transform& self = this->transform();
    const engine::Vector3 feet = self.position();
    const engine::Vector3 origin = self.TransformPoint(capsule.center());
    // Narrower than the capsule, so that a wall touching its side is not taken for ground.
    const float castRadius = capsule.radius() * 0.9f;
    // The sweep starts inside the own capsule, which a first-hit sweep leaves out.
    const float feetOffset = (origin.y - feet.y) - castRadius;
    engine::RaycastHit hit;
    if (engine::Physics::SphereCast(origin, castRadius, engine::Vector3::down, hit, feetOffset + groundCheckRange,
                                    groundLayer, engine::QueryTriggerInteraction::Ignore)) {
        // The sweep length is turned into a distance below the feet. With the centre 1 above the
        // feet and a radius of 0.3, the sphere is 0.27 wide and feetOffset is 0.73; ground 0.2
        // below the feet is hit after 0.93, which gives 0.2. Ground above the feet counts as 0.
        groundDistance = engine::Mathf::Max(hit.distance - feetOffset, 0.0f);
        groundHit = hit;
    } else {
        // With nothing in range the full range stands for the distance, and the emptied hit makes
        // GroundAngle return 0 and MoveCharacter assume level ground.
        groundDistance = groundCheckRange;
        groundHit = engine::RaycastHit{};
    }
}

template <class Base>
void vThirdPersonMotor<Base>::CheckGround() {
    if (disableCheckGround || !CheckReady()) return;
    CheckGroundDistance();
    const float height = this->transform().position().y;
    // Right after take-off the ground is still within groundMinDistance, so without this return
    // the jump would count as a landing at once. During the standing delay isGrounded simply keeps
    // its value.
    if (jumpCounter > 0 || jumpStandingTimer > 0) {  // rising: the ground is left behind
        heightReached = engine::Mathf::Max(heightReached, height);
        return;
    }
    const bool wasGrounded = isGrounded;
    // Staying grounded is easier than landing, which stops flicker on bumps and steps. With the
    // defaults, a walker 0.4 above the ground stays grounded, while a falling character at 0.4 is
    // still airborne.
    const bool staysGrounded = wasGrounded && groundDistance <= groundMaxDistance && verticalVelocity <= 0.5f;
    isGrounded = groundDistance <= groundMinDistance || staysGrounded;
    if (!isGrounded) {
        isSliding = false;
        heightReached = engine::Mathf::Max(heightReached, height);
        fallVelocity_ = verticalVelocity;
        return;
    }
    // The landing is judged before heightReached and fallVelocity_ are reset below, because
    // CheckFallDamage measures the fall with them.
    if (!wasGrounded) {
        isJumping = false;
        CheckFallDamage();
    }
    heightReached = height;
    fallVelocity_ = 0;
    // Sliding asks for close contact; a character held grounded only by the larger distance does
    // not slide.
    isSliding = useSlide && GroundAngle() > slopeLimit && groundDistance <= groundMinDistance;
}

template <class Base>
void vThirdPersonMotor<Base>::CheckFallDamage() {
    // Contact may already have stopped the body in the landing step, so the speed of the last
    // airborne step counts as well.
    const float landingVelocity = engine::Mathf::Min(verticalVelocity, fallVelocity_);
    if (fallDamage <= 0 || customAction || landingVelocity > fallMinVerticalVelocity) return;
    // The fall must be both fast and long enough. With the defaults, dropping from 10 to 1.5 at a
    // velocity of -12 leaves an excess of 2.5 metres and costs 25 health.
    const float excess = heightReached - this->transform().position().y - fallMinHeight;
    if (excess <= 0) return;
    // Passes through the rolling check in TakeDamage, so a landing during a roll can go unharmed.
    TakeDamage(vDamage(engine::Mathf::TruncateToInt(excess * fallDamage), true));
}

template <class Base>
void vThirdPersonMotor<Base>::ControlCapsuleHeight() {
    if (!CheckReady()) return;
    engine::CapsuleCollider& capsule = *_capsuleCollider;
    const bool low = isCrouching || isRolling;
    // A standing height of 1.8 with a factor of 0.6 gives 1.08; the centre then drops by 0.36,
    // from 0.9 to 0.54, and the bottom stays at 0.
    const float height = low ? colliderHeightDefault * crouchHeightFactor : colliderHeightDefault;
    if (engine::Mathf::Approximately(capsule.height(), height)) return;
    // The feet stay where they are: the centre moves by half the change.
    const float drop = (colliderHeightDefault - height) * 0.5f;
    capsule.SetHeight(engine::Mathf::Max(height, 2 * capsule.radius()));
    capsule.SetCenter({colliderCenterDefault.x, colliderCenterDefault.y - drop, colliderCenterDefault.z});
}

// The two timers run one after the other. The rise counter waits while the standing delay runs, so
// a standing jump still gets its full jumpTimer after the lift: with the defaults, ground checks
// resume about 0.55 seconds after the request.
template <class Base>
void vThirdPersonMotor<Base>::ControlJumpBehaviour() {
    const float step = engine::Time::deltaTime();
    if (jumpStandingTimer > 0) {
        jumpStandingTimer -= step;
        if (jumpStandingTimer <= 0) {
            jumpStandingTimer = 0;
            ApplyJumpVelocity();
        }
        return;
    }
    if (jumpCounter > 0) {
        jumpCounter -= step;
        if (jumpCounter <= 0) {
            jumpCounter = 0;
            isJumping = false;
        }
    }
}

template <class Base>
void vThirdPersonMotor<Base>::AirControl() {
    if (!CheckReady() || (isGrounded && !isJumping) || jumpStandingTimer > 0) return;
    if (this->ragdolled || this->isDead) return;
    engine::RigidBody& body = *_rigidbody;
    const engine::Vector3 velocity = body.velocity();
    engine::Vector3 horizontal = vMotorDetail::Level(velocity);
    // Without steering the horizontal velocity is left alone, so momentum carries through the
    // jump. With an airSmooth of 6 and a step of 0.02, steering closes 12% of the gap to the
    // wanted velocity per step.
    const bool steering = !lockMovement && !customAction && vMotorDetail::Level(moveDirection).sqrMagnitude() > 0.0001f;
    if (steering)
        horizontal = engine::Vector3::Lerp(horizontal, vMotorDetail::Level(moveDirection) * airSpeed,
                                           airSmooth * engine::Time::deltaTime());
    // Only the part of the velocity that points into the obstacle is removed, so the character
    // does not hang on a wall and can still move along it or away.
    if (!JumpFwdCondition()) {
        const engine::Vector3 ahead = vMotorDetail::Level(this->transform().forward()).normalized();
        const float into = engine::Vector3::Dot(horizontal, ahead);
        if (into > 0) horizontal -= ahead * into;
    }
    body.SetVelocity({horizontal.x, velocity.y, horizontal.z});
}

template <class Base>
bool vThirdPersonMotor<Base>::JumpFwdCondition() const {
    const engine::CapsuleCollider* capsule = _capsuleCollider.get();
    if (!capsule) return true;
    const engine::Transform& self = this->transform();
    const engine::Vector3 feet = self.position();
    const float radius = capsule->radius();
    // The sweep covers the upper body only. For height 1.8 and radius 0.3 the sphere centres lie
    // at 0.9 and 1.5, so obstacles lower than 0.63 do not stop the push.
    const engine::Vector3 low = feet + engine::Vector3::up * (capsule->height() * 0.5f);
    const engine::Vector3 high =
        feet + engine::Vector3::up * engine::Mathf::Max(capsule->height() - radius, capsule->height() * 0.5f);
    const engine::Vector3 ahead = vMotorDetail::Level(self.forward()).normalized();
    return !engine::Physics::CapsuleCast(low, high, radius * 0.9f, ahead, 0.3f, groundLayer,
                                         engine::QueryTriggerInteraction::Ignore);
}

template <class Base>
void vThirdPersonMotor<Base>::ControlRollBehaviour() {
    if (!isRolling) return;
    // CanRollAgain reads this timer too: with the defaults, a new roll may start during the last
    // 0.2 seconds of the current one, and BeginRoll then sets the timer back to 0.
    rollTimer += engine::Time::deltaTime();
    if (rollTimer < rollDuration) return;
    isRolling = false;
    rollTimer = 0;
    // A roll that ends under something low ends crouched.
    if (!CanExitCrouch()) isCrouching = true;
}

template <class Base>
void vThirdPersonMotor<Base>::ControlSprintStamina() {
    if (!isSprinting) return;
    const bool moving = vMotorDetail::Level(input).magnitude() > vMotorDetail::kMovingInput;
    if (!moving || isCrouching || currentStamina <= 0) {
        isSprinting = false;
        return;
    }
    // In the air the sprint is kept but costs nothing.
    if (!isGrounded) return;
    // The default of 30 per second takes 0.6 in a step of 0.02. Renewing the delay on each of
    // these steps makes its full length count from the last one.
    ReduceStamina(sprintStamina, true);
    currentStaminaRecoveryDelay = staminaRecoveryDelay;
    if (currentStamina <= 0) isSprinting = false;
}

template <class Base>
void vThirdPersonMotor<Base>::MoveCharacter(const engine::Vector3& direction) {
    if (!CheckReady() || !isGrounded || isJumping) return;
    if (isSliding) {
        SlideDownSlope();
        return;
    }
    engine::Vector3 desired;
    // A roll keeps its own direction and speed and does not look at lockMovement or customAction,
    // which hold back ordinary movement.
    if (isRolling) {
        desired = rollDirection * rollSpeed;
    } else if (!lockMovement && !customAction && !this->ragdolled && !this->isDead) {
        desired = engine::Vector3::ClampMagnitude(vMotorDetail::Level(direction), 1.0f) * moveSpeed;
    }
    const float speed = desired.magnitude();
    const engine::Vector3 normal = groundHit.collider ? groundHit.normal : engine::Vector3::up;
    // Projecting onto a slope shortens the vector, so its length is restored: 4 m/s up a 30 degree
    // slope shrinks to about 3.46 and is scaled back to 4.
    engine::Vector3 along = engine::Vector3::ProjectOnPlane(desired, normal).normalized() * speed;
    // Follows the ground down small steps instead of leaving it.
    const float step = engine::Time::deltaTime();
    // A gap of 0.1 with a step of 0.02 asks for at least 5 m/s downward, enough to close it in one
    // step. The minimum keeps a descent that is already steeper, and the test on step avoids a
    // division by zero.
    if (groundDistance > vMotorDetail::kGroundSnap && step > 0)
        along.y = engine::Mathf::Min(along.y, -groundDistance / step);
    SetSlippery(speed > 0.01f);
    _rigidbody->SetVelocity(along);
}

template <class Base>
void vThirdPersonMotor<Base>::SlideDownSlope() {
    const engine::Vector3 normal = groundHit.normal;
    // The three directions are the ground normal, the steepest way down and the level line across
    // the slope. Input counts only along that last one, so the player can steer a slide but not
    // climb against it.
    const engine::Vector3 down = engine::Vector3::ProjectOnPlane(engine::Vector3::down, normal).normalized();
    const engine::Vector3 side = engine::Vector3::Cross(normal, down).normalized();
    const float sideways = engine::Vector3::Dot(vMotorDetail::Level(moveDirection), side);
    SetSlippery(true);
    _rigidbody->SetVelocity(down * slideDownVelocity + side * (sideways * slideSidewaysVelocity));
}

template <class Base>
void vThirdPersonMotor<Base>::SetControllerMoveSpeed(const vMovementSpeed& speed) {
    // Later choices win: crouching over sprinting, and sprinting over walking or running.
    float target = speed.walkByDefault ? speed.walkSpeed : speed.runningSpeed;
    if (isSprinting) target = speed.sprintSpeed;
    if (isCrouching) target = speed.crouchSpeed;
    const float step = engine::Time::deltaTime();
    // With a smoothing of 6 and a step of 0.02, a start from 0 toward 4 reaches 0.48 in the first
    // step. A smoothing of 0 takes the target at once, since a blend by 0 would not move at all.
    moveSpeed = speed.movementSmooth > 0 ? engine::Mathf::Lerp(moveSpeed, target, speed.movementSmooth * step) : target;
}

template <class Base>
void vThirdPersonMotor<Base>::RotateToDirection(engine::Vector3 direction) {
    RotateToDirection(direction, CurrentSpeed().rotationSpeed);
}

template <class Base>
void vThirdPersonMotor<Base>::RotateToDirection(engine::Vector3 direction, float rotationSpeed) {
    direction = vMotorDetail::Level(direction);
    // A direction with almost no level part gives no heading to turn to, so the rotation stays as
    // it is.
    if (direction.sqrMagnitude() < 1e-6f || !_rigidbody) return;
    const engine::Quaternion target = engine::Quaternion::LookRotation(direction.normalized());
    // Each step turns by a share of the remaining angle, so the turn slows toward its end. A speed
    // of 10 with a step of 0.02 covers 20%: 90 degrees left become 72, then 57.6.
    const engine::Quaternion turned =
        engine::Quaternion::Slerp(this->transform().rotation(), target, rotationSpeed * engine::Time::deltaTime());
    _rigidbody->MoveRotation(turned);
}

template <class Base>
bool vThirdPersonMotor<Base>::CanExitCrouch() {
    const engine::CapsuleCollider* capsule = _capsuleCollider.get();
    if (!capsule) return true;
    const float height = capsule->height();
    const float radius = capsule->radius();
    const float needed = colliderHeightDefault - height;
    // A capsule at standing height needs no more room. This also answers for a crouch whose
    // capsule has not been lowered yet.
    if (needed <= 0) return true;
    // From the top of the low capsule, as far up as standing needs.
    const engine::Vector3 top = this->transform().position() + engine::Vector3::up * (height - radius);
    engine::RaycastHit hit;
    // The extra tenth of the radius makes up for the narrower sphere. From 1.08 to 1.8 with radius
    // 0.3, the sphere starts at 0.78 and travels 0.8, so its top reaches 1.85, the standing height
    // plus the margin.
    return !engine::Physics::SphereCast(top, radius * 0.9f, engine::Vector3::up, hit,
                                        needed + radius * 0.1f + vMotorDetail::kHeadRoomMargin, autoCrouchLayer,
                                        engine::QueryTriggerInteraction::Ignore);
}

// The motor's methods change stamina through here, which keeps it within 0 and maxStamina. The new
// value is stored before the event, and a change that the clamp cancels raises none.
template <class Base>
void vThirdPersonMotor<Base>::SetStamina(float value) {
    const float clamped = engine::Mathf::Clamp(value, 0.0f, maxStamina);
    if (clamped == currentStamina) return;
    currentStamina = clamped;
    onChangeStamina.Invoke(currentStamina);
}

template <class Base>
void vThirdPersonMotor<Base>::ReduceStamina(float value, bool accumulative) {
    const float amount = accumulative ? value * engine::Time::fixedDeltaTime() : value;
    // Stopping at empty stamina means onStaminaEnd is raised on reaching 0 and not again for
    // further costs.
    if (amount <= 0 || currentStamina <= 0) return;
    SetStamina(currentStamina - amount);
    if (currentStamina <= 0) onStaminaEnd.Invoke();
}

template <class Base>
void vThirdPersonMotor<Base>::ChangeStamina(int value) {
    // The value is the new stamina, not an amount to add.
    SetStamina(static_cast<float>(value));
}

template <class Base>
void vThirdPersonMotor<Base>::ChangeMaxStamina(int value) {
    maxStamina = static_cast<float>(engine::Mathf::Max(value, 0));
    onChangeMaxStamina.Invoke(maxStamina);
    // Comes after maxStamina has changed, so the clamp in SetStamina uses the new limit. Raising
    // the maximum does not refill stamina.
    if (currentStamina > maxStamina) SetStamina(maxStamina);
}

template <class Base>
void vThirdPersonMotor<Base>::StaminaRecovery() {
    // The step in which the delay runs out still recovers nothing. After that the amount is added
    // per step: the default 1.2 at 50 steps a second makes 60 per second.
    if (currentStaminaRecoveryDelay > 0) {
        currentStaminaRecoveryDelay -= engine::Time::deltaTime();
        return;
    }
    if (currentStamina < maxStamina) SetStamina(currentStamina + staminaRecovery);
}

template <class Base>
bool vThirdPersonMotor<Base>::IgnoreDamageRolling() const {
    return isRolling && noDamageWhileRolling;
}

template <class Base>
bool vThirdPersonMotor<Base>::IgnoreDamageActiveRagdollRolling() const {
    return isRolling && noActiveRagdollWhileRolling;
}

template <class Base>
void vThirdPersonMotor<Base>::TakeDamage(vDamage damage) {
    if (IgnoreDamageRolling()) {
        // The character's intake is skipped here, so a ragdoll request that the roll does not
        // ignore has to be raised directly.
        if (damage.activeRagdoll && !IgnoreDamageActiveRagdollRolling()) this->onActiveRagdoll.Invoke(damage);
        return;
    }
    // Reached in a roll when only the ragdoll is ignored: the damage still counts. The parameter
    // is a copy, so the caller's damage keeps its flag.
    if (damage.activeRagdoll && IgnoreDamageActiveRagdollRolling()) damage.activeRagdoll = false;
    Base::TakeDamage(damage);
}

template <class Base>
void vThirdPersonMotor<Base>::CheckHealth() {
    // Remembered before the base updates isDead, so the clearing below happens only on the change
    // from alive to dead.
    const bool wasDead = this->isDead;
    Base::CheckHealth();
    if (wasDead || !this->isDead) return;
    isSprinting = false;
    isCrouching = false;
    isRolling = false;
    input = engine::Vector3::zero;
}

template <class Base>
float vThirdPersonMotor<Base>::GroundAngle() const {
    return groundHit.collider ? engine::Vector3::Angle(groundHit.normal, engine::Vector3::up) : 0.0f;
}

template <class Base>
float vThirdPersonMotor<Base>::NormalizeAngle(float angle) {
    // fmod keeps the sign of its input: -450 gives -90, which becomes 270, and 720 gives 0.
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped;
}

template <class Base>
void vThirdPersonMotor<Base>::BeginJump(bool standingStart) {
    isJumping = true;
    jumpCounter = jumpTimer;
    if (standingStart && jumpStandingDelay > 0) {
        // The character stays grounded during the delay, but isJumping already keeps MoveCharacter
        // from setting its velocity.
        jumpStandingTimer = jumpStandingDelay;
        return;
    }
    ApplyJumpVelocity();
}

template <class Base>
void vThirdPersonMotor<Base>::ApplyJumpVelocity() {
    if (!CheckReady()) return;
    engine::RigidBody& body = *_rigidbody;
    const float gravity = engine::Mathf::Abs(engine::Physics::gravity().y);
    // From v² = 2gh: a gravity of 9.81 and a height of 4 give about 8.86 m/s.
    const float lift = std::sqrt(2.0f * gravity * jumpHeight);
    // Adding the lift lets an existing rise or fall change the height reached; replacing the
    // vertical velocity does not.
    if (jumpWithRigidbodyForce) {
        body.AddForce(engine::Vector3::up * lift, engine::ForceMode::VelocityChange);
    } else {
        engine::Vector3 velocity = body.velocity();
        velocity.y = lift;
        body.SetVelocity(velocity);
    }
    // Has to be cleared here, because CheckGround leaves it alone while the jump counter runs. The
    // fall height is measured afresh from the take-off point.
    isGrounded = false;
    heightReached = this->transform().position().y;
    SetSlippery(true);
}

template <class Base>
void vThirdPersonMotor<Base>::BeginRoll() {
    isRolling = true;
    rollTimer = 0;
    // Fixed for the whole roll, so later input does not bend it. Without input the roll follows
    // the character's facing.
    rollDirection = vMotorDetail::Level(moveDirection).normalized();
    if (rollDirection.sqrMagnitude() == 0)
        rollDirection = vMotorDetail::Level(this->transform().forward()).normalized();
    // Turned at once, since ControlRotationType does not rotate a rolling character.
    if (_rigidbody) _rigidbody->SetRotation(engine::Quaternion::LookRotation(rollDirection));
}

template <class Base>
void vThirdPersonMotor<Base>::SetSlippery(bool slippery) {
    // Callers ask on every step, so the material is assigned only on a change, and not before Init
    // has created it.
    if (slippery == slippery_ || !_capsuleCollider || !frictionPhysics_) return;
    slippery_ = slippery;
    _capsuleCollider->SetSharedMaterial(slippery ? slippyPhysics_ : frictionPhysics_);
}

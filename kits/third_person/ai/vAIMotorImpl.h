/*
 * Moves and animates an AI body from one local-space vector, input, which the layers above write.
 * Update runs UpdateAI, which probes the ground and passes the state to the animator;
 * OnAnimatorMove reads input and isGrounded to choose between the animation's root motion and a
 * velocity set by ControlSpeed. Init has to find the body, capsule and animator first, or UpdateAI
 * stops at its readiness check. CheckHealth handles the step from alive to dead: it halts the
 * body, starts the death animation, the ragdoll or both, and may remove the components.
 */
#pragma once
// Member definitions of vAIMotor; include only where an AI chain is instantiated.
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/ai/vAIMotor.h"
#include "kits/third_person/character/vCharacterImpl.h"
#include "kits/third_person/character/vRagdoll.h"

namespace vAIDetail {

inline constexpr float kMovingInput = 0.1f;  // input below this counts as standing still
inline constexpr int kDeadState = engine::AnimatorHash("Dead");

// Height is dropped so that a slope or step changes neither heading nor distance: (3, 2, 4)
// becomes (3, 0, 4), of length 5.
inline engine::Vector3 Level(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace vAIDetail

template <class Base>
void vAIMotor<Base>::Start() {
    Base::Start();
    // Init is virtual, so the setup of the derived layers runs from here too.
    Init();
}

// Fills only references that are still unset, so components assigned beforehand are kept.
template <class Base>
void vAIMotor<Base>::Init() {
    engine::SceneObject& self = this->gameObject();
    if (!this->animator) this->animator = self.template GetComponentInChildren<engine::Animator>(true);
    if (!_rigidbody) _rigidbody = self.template GetComponent<engine::RigidBody>();
    if (!_capsuleCollider) _capsuleCollider = self.template GetComponent<engine::CapsuleCollider>();
    freeSpeed.ClampToValid(self.name(), "freeSpeed");
    strafeSpeed.ClampToValid(self.name(), "strafeSpeed");
    // CheckGround needs a band from min to max that is not inverted.
    if (groundMaxDistance < groundMinDistance) groundMaxDistance = groundMinDistance;
    // Physics contacts must not tip or spin the capsule; facing is set by RotateTo and root
    // motion.
    if (engine::RigidBody* body = _rigidbody.get()) body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    animatorStateInfos.animator = this->animator;
    if (animatorStateInfos.HasAnimator()) animatorStateInfos.RegisterListener();
}

template <class Base>
void vAIMotor<Base>::OnEnable() {
    Base::OnEnable();
    // OnDisable removed the listener, so each later enabling registers it again; before the first
    // Init there may be no animator here yet, and Init then registers it.
    if (animatorStateInfos.HasAnimator()) animatorStateInfos.RegisterListener();
}

template <class Base>
void vAIMotor<Base>::OnDisable() {
    animatorStateInfos.RemoveListener();
    // Stops the horizontal motion but keeps the fall speed, so an AI disabled in mid-air goes on
    // falling.
    if (engine::RigidBody* body = _rigidbody.get()) body->SetVelocity({0.0f, body->velocity().y, 0.0f});
    Base::OnDisable();
}

template <class Base>
bool vAIMotor<Base>::IsMotorReady() const {
    return _rigidbody && _capsuleCollider && this->animator;
}

template <class Base>
void vAIMotor<Base>::Update() {
    Base::Update();
    UpdateAI();
}

template <class Base>
void vAIMotor<Base>::UpdateAI() {
    if (!IsMotorReady()) {
        // The flag keeps this error from being logged again on every frame.
        if (!reportedMissing_)
            engine::Log::Error(
                "{}: the AI motor needs a RigidBody, a CapsuleCollider and an Animator; the AI stays still",
                this->gameObject().name());
        reportedMissing_ = true;
        return;
    }
    CheckGround();
    // Without a listener the tag can't be read, so customAction keeps its last value.
    if (animatorStateInfos.isListening()) customAction = animatorStateInfos.HasTag("CustomAction");
    UpdateAnimator();
}

// The ray starts one radius above the feet, and that radius is taken off the hit distance: with
// radius 0.3, a hit at 0.35 gives a groundDistance of 0.05.
template <class Base>
void vAIMotor<Base>::CheckGround() {
    const engine::CapsuleCollider& capsule = *_capsuleCollider;
    const float radius = capsule.radius();
    const engine::Vector3 origin = this->transform().position() + engine::Vector3::up * radius;
    engine::RaycastHit hit;
    // Value for a miss: beyond groundMaxDistance by the radius, so the AI counts as off the
    // ground.
    groundDistance = groundMaxDistance + radius;
    if (engine::Physics::Raycast(origin, engine::Vector3::down, hit, radius + groundMaxDistance + 1.0f, groundLayer,
                                 engine::QueryTriggerInteraction::Ignore))
        groundDistance = engine::Mathf::Max(hit.distance - radius, 0.0f);
    // Two thresholds stop flicker on uneven ground: landing needs groundMinDistance, while an AI
    // already grounded stays so up to groundMaxDistance.
    isGrounded = groundDistance <= groundMinDistance || (isGrounded && groundDistance <= groundMaxDistance);
}

template <class Base>
float vAIMotor<Base>::InputMagnitude() const {
    // The larger axis is used when strafing, so a diagonal (1, 0, 1) gives 1 and not 1.41, which
    // would select the sprint speed.
    if (isStrafing) return engine::Mathf::Max(engine::Mathf::Abs(input.x), engine::Mathf::Abs(input.z));
    return vAIDetail::Level(input).magnitude();
}

template <class Base>
void vAIMotor<Base>::OnAnimatorMove() {
    engine::Animator* animator = this->animator.get();
    if (!animator || !isGrounded || this->ragdolled || !_rigidbody) return;
    engine::RigidBody& body = *_rigidbody;
    // Standing still or in a custom action, the animation alone places the body; leftover velocity
    // would push it off the root pose, and a kinematic body is not given one.
    if (customAction || vAIDetail::Level(input).magnitude() < vAIDetail::kMovingInput) {
        if (!body.isKinematic()) body.SetVelocity(engine::Vector3::zero);
        this->transform().SetPositionAndRotation(animator->rootPosition(), animator->rootRotation());
        moveSpeed = 0;
        return;
    }
    // The animation drives the position but input is present; rotation follows it only when that
    // is locked too.
    if (lockMovement) {
        body.SetPosition(animator->rootPosition());
        if (lockRotation) this->transform().SetRotation(animator->rootRotation());
        return;
    }
    if (lockRotation) body.SetRotation(animator->rootRotation());
    const vMovementSpeed& speed = CurrentSpeed();
    const float magnitude = InputMagnitude();
    // The steps match the magnitudes 0.5, 1.0 and 1.5 that the control layer puts into input, so
    // both must change together.
    ControlSpeed(magnitude <= 0.5f ? speed.walkSpeed : magnitude <= 1.0f ? speed.runningSpeed : speed.sprintSpeed);
    if (isCrouching) ControlSpeed(speed.crouchSpeed);
}

template <class Base>
void vAIMotor<Base>::ControlSpeed(float velocity) {
    engine::RigidBody* body = _rigidbody.get();
    if (!body) return;
    const float smooth = CurrentSpeed().movementSmooth;
    // Closes a share of the gap per call: with smooth 6 and a 0.02 s frame, 12 percent of it. A
    // smooth of zero or less jumps straight to the wanted speed.
    moveSpeed = smooth > 0 ? engine::Mathf::Lerp(moveSpeed, velocity, smooth * engine::Time::deltaTime()) : velocity;
    const engine::Vector3 direction = vAIDetail::Level(this->transform().TransformDirection(input)).normalized();
    engine::Vector3 next = direction * moveSpeed;
    // Gravity's share of the velocity is kept; only the level part is replaced.
    next.y = body->velocity().y;
    body->SetVelocity(next);
}

template <class Base>
void vAIMotor<Base>::RotateTo(const engine::Vector3& direction) {
    const engine::Vector3 level = vAIDetail::Level(direction);
    // A direction shorter than about a millimetre has no usable heading, so the AI keeps its
    // facing.
    if (level.sqrMagnitude() < 1e-6f || lockRotation) return;
    const engine::Quaternion target = engine::Quaternion::LookRotation(level.normalized());
    const engine::Quaternion turned = engine::Quaternion::Slerp(
        this->transform().rotation(), target, CurrentSpeed().rotationSpeed * engine::Time::deltaTime());
    this->transform().SetRotation(turned);  // at once: the root-motion step that follows reads it
}

template <class Base>
void vAIMotor<Base>::UpdateAnimator() {
    engine::Animator* animator = this->animator.get();
    if (!animator || !animator->isInitialized()) return;
    // The parameter table is refreshed against this animator before anything is written through
    // it.
    parameters_.Refresh(*animator);
    WriteParameters(*animator);
}

template <class Base>
void vAIMotor<Base>::WriteParameters(engine::Animator& animator) {
    using P = vAnimatorParameters;
    const float damp = CurrentSpeed().animationSmooth;
    parameters_.WriteBool(animator, P::IsDead, this->isDead);
    parameters_.WriteBool(animator, P::IsGrounded, isGrounded);
    parameters_.WriteBool(animator, P::IsStrafing, isStrafing);
    parameters_.WriteBool(animator, P::IsCrouching, isCrouching);
    parameters_.WriteDampedFloat(animator, P::InputHorizontal, input.x, damp);
    parameters_.WriteDampedFloat(animator, P::InputVertical, input.z, damp);
    parameters_.WriteDampedFloat(animator, P::InputMagnitude, InputMagnitude(), damp);
}

template <class Base>
void vAIMotor<Base>::CheckHealth() {
    const bool wasDead = this->isDead;
    Base::CheckHealth();
    // Everything below runs once, on the call in which isDead turns true.
    if (wasDead || !this->isDead) return;
    // Cleared before UpdateAnimator, so the last parameters written aim at a standstill.
    input = engine::Vector3::zero;
    moveSpeed = 0;
    if (engine::RigidBody* body = _rigidbody.get()) body->SetVelocity({0.0f, body->velocity().y, 0.0f});
    engine::Animator* animator = this->animator.get();
    if (animator && animator->isInitialized()) {
        UpdateAnimator();  // "isDead" before the ragdoll may switch the animator off
        // A controller without this state on layer 0 skips the fade; isDead has been written to it
        // all the same.
        if (deathBy != vDeathBy::Ragdoll && animator->HasState(0, vAIDetail::kDeadState))
            animator->CrossFadeInFixedTime(vAIDetail::kDeadState, 0.2f, 0);
    }
    // A deathBy that is neither Animation nor Ragdoll gets both: the fade above and the ragdoll
    // here.
    if (deathBy != vDeathBy::Animation && !this->ragdolled) {
        vDamage fall(0, true);
        fall.activeRagdoll = true;
        this->onActiveRagdoll.Invoke(fall);
    }
    if (removeComponentsAfterDie) RemoveComponents();
}

template <class Base>
void vAIMotor<Base>::RemoveComponents() {
    engine::World& world = this->gameObject().world();
    if (engine::CapsuleCollider* capsule = _capsuleCollider.get()) world.Destroy(*capsule);
    if (engine::RigidBody* body = _rigidbody.get()) world.Destroy(*body);
    // This component goes last, as the lines above still read its members.
    world.Destroy(*this);
}

template <class Base>
void vAIMotor<Base>::ResetRagdoll() {
    if (vRagdoll* ragdoll = this->gameObject().template GetComponent<vRagdoll>()) ragdoll->ResetRagdoll();
    // Cleared even without a vRagdoll, since OnAnimatorMove does nothing while the flag is set.
    this->ragdolled = false;
}

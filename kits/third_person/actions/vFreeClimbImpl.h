/*
 * Runs the climb as a two-state machine on dragInfo.inDrag. Update handles the buttons and reads
 * the axes, PhysicsUpdate finds the wall again each step and sets the body's velocity, and OnIK
 * puts the hands on the recorded point. CanEnterClimb fills the drag record that EnterClimb then
 * relies on, so it has to run first. TakeCharacter and GiveCharacterBack are a pair around the
 * climb, and every way out goes through ExitClimb.
 */
#pragma once
// Member definitions of vFreeClimb; include only where a climb is instantiated.
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/actions/vFreeClimb.h"
#include "kits/third_person/character/vAnimatorParameters.h"

namespace vClimbDetail {

inline engine::Vector3 Level(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }
inline constexpr float kGroundProbe = 0.15f;  // how far below the feet the ground ends a downward climb

}  // namespace vClimbDetail

template <class Input>
void vFreeClimb<Input>::Start() {
    // An input assigned beforehand is kept.
    if (!tpInput) tpInput = this->gameObject().template GetComponent<Input>();
}

template <class Input>
typename Input::ControllerType* vFreeClimb<Input>::Controller() const {
    Input* owner = tpInput.get();
    return owner ? owner->cc.get() : nullptr;
}

template <class Input>
void vFreeClimb<Input>::Update() {
    auto* controller = Controller();
    if (!controller) return;
    if (!dragInfo.inDrag) {
        // The order matters: the check stores the wall that EnterClimb turns the character to.
        if (enterInput.GetButtonDown() && CanEnterClimb()) EnterClimb();
        return;
    }
    if (exitInput.GetButtonDown()) {
        ExitClimb();
        return;
    }
    // Limits a diagonal to length 1, so (1, 1) becomes about (0.71, 0.71) and climbs no faster
    // than one axis alone.
    input =
        engine::Vector2::ClampMagnitude({tpInput->horizontalInput.GetAxis(), tpInput->verticalInput.GetAxis()}, 1.0f);
    engine::Animator* animator = controller->animator.get();
    if (!animator || !animator->isInitialized()) return;
    // The animator gets the smoothed input that the climb moves with; a parameter it lacks is
    // skipped.
    if (animator->HasParameter(vAnimatorParameters::Name(vAnimatorParameters::InputHorizontal)))
        animator->SetFloat(vAnimatorParameters::Hash(vAnimatorParameters::InputHorizontal), oldInput.x);
    if (animator->HasParameter(vAnimatorParameters::Name(vAnimatorParameters::InputVertical)))
        animator->SetFloat(vAnimatorParameters::Hash(vAnimatorParameters::InputVertical), oldInput.y);
}

template <class Input>
bool vFreeClimb<Input>::CanEnterClimb() {
    const auto* controller = Controller();
    if (!controller || dragInfo.inDrag || !controller->IsMotorReady() || tpInput->lockInput) return false;
    if (controller->isDead || controller->ragdolled || controller->customAction || controller->isRolling ||
        controller->isJumping)
        return false;
    engine::RaycastHit wall;
    if (!FindWall(this->transform().TransformPoint(controller->_capsuleCollider->center()), wall)) return false;
    // Written only once all checks have passed, so a refused climb leaves the record as it was.
    dragInfo.position = wall.point;
    dragInfo.normal = wall.normal;
    return true;
}

template <class Input>
bool vFreeClimb<Input>::FindWall(const engine::Vector3& origin, engine::RaycastHit& hit) const {
    const auto* controller = Controller();
    if (!controller || !controller->_capsuleCollider) return false;
    const engine::Vector3 facing = vClimbDetail::Level(this->transform().forward()).normalized();
    // Looking straight up or down leaves no level direction to cast along.
    if (facing.sqrMagnitude() == 0) return false;
    // The ray starts inside the capsule, so its radius is added: 0.3 with the default 0.6 reaches
    // 0.9 m from the origin.
    const float reach = controller->_capsuleCollider->radius() + wallDetectDistance;
    if (!engine::Physics::Raycast(origin, facing, hit, reach, climbLayer, engine::QueryTriggerInteraction::Ignore))
        return false;
    const float angle = engine::Vector3::Angle(hit.normal, engine::Vector3::up);
    // The default of 60 accepts normals from 60 to 120 degrees off up, which leaves out floors,
    // gentle slopes and ceilings.
    return angle >= minWallAngle && angle <= 180.0f - minWallAngle;
}

template <class Input>
void vFreeClimb<Input>::EnterClimb() {
    auto* controller = Controller();
    // Entering twice would save the climb's own locks as the values to give back.
    if (!controller || dragInfo.inDrag) return;
    dragInfo.inDrag = true;
    TakeCharacter(*controller);
    controller->isGrounded = false;
    controller->isSprinting = false;
    controller->isCrouching = false;
    if (engine::RigidBody* body = controller->_rigidbody.get()) body->SetVelocity(engine::Vector3::zero);
    input = engine::Vector2::zero;
    FaceWall();
}

template <class Input>
void vFreeClimb<Input>::TakeCharacter(typename Input::ControllerType& controller) {
    // Saved before the locks are set below; the other way round the character would stay locked
    // after the climb.
    savedLockMovement_ = controller.lockMovement;
    savedLockRotation_ = controller.lockRotation;
    savedDisableAnimations_ = controller.disableAnimations;
    controller.lockMovement = true;
    controller.lockRotation = true;
    controller.disableAnimations = true;
    controller.disableCheckGround = true;
    if (engine::RigidBody* body = controller._rigidbody.get()) {
        savedUseGravity_ = body->useGravity();
        body->SetUseGravity(false);
    }
    tpInput->SetLockBasicInput(true);
}

template <class Input>
void vFreeClimb<Input>::GiveCharacterBack(typename Input::ControllerType& controller) {
    controller.lockMovement = savedLockMovement_;
    controller.lockRotation = savedLockRotation_;
    controller.disableAnimations = savedDisableAnimations_;
    controller.disableCheckGround = false;
    if (engine::RigidBody* body = controller._rigidbody.get()) body->SetUseGravity(savedUseGravity_);
    tpInput->SetLockBasicInput(false);
}

template <class Input>
void vFreeClimb<Input>::ExitClimb() {
    // Makes repeated calls harmless: the saved values are given back once per climb, so a disable
    // outside a climb doesn't put old ones back.
    if (!dragInfo.inDrag) return;
    dragInfo.inDrag = false;
    input = engine::Vector2::zero;
    if (auto* controller = Controller()) GiveCharacterBack(*controller);
}

template <class Input>
void vFreeClimb<Input>::OnDisable() {
    ExitClimb();
}

template <class Input>
void vFreeClimb<Input>::PhysicsUpdate() {
    if (!dragInfo.inDrag) return;
    auto* controller = Controller();
    if (!controller || !controller->IsMotorReady() || controller->isDead || controller->ragdolled) {
        ExitClimb();
        return;
    }
    const float step = engine::Time::deltaTime();
    // At 8 per second a 0.02 s step closes 0.16 of the gap: from 0 toward 1 the input goes to
    // 0.16, then to about 0.29.
    oldInput = engine::Vector2::Lerp(oldInput, input, climbSmooth * step);
    const engine::CapsuleCollider& capsule = *controller->_capsuleCollider;
    const engine::Vector3 chest = this->transform().TransformPoint(capsule.center());
    engine::RaycastHit wall;
    if (!FindWall(chest, wall)) {
        // Losing the wall while moving up may mean the chest has passed the edge. The record still
        // holds the last wall point, which ClimbOntoTop measures from.
        if (!(oldInput.y > 0 && ClimbOntoTop())) ExitClimb();
        return;
    }
    dragInfo.position = wall.point;
    dragInfo.normal = wall.normal;
    engine::RaycastHit head;
    // The centre of the capsule's upper round end: for height 1.8 and radius 0.3 it lies 0.6 above
    // the chest.
    const engine::Vector3 headPoint = chest + engine::Vector3::up * (capsule.height() * 0.5f - capsule.radius());
    // Wall at the chest but none at the head means the edge is near. If there is nowhere to stand,
    // the climb goes on.
    if (input.y > 0 && !FindWall(headPoint, head) && ClimbOntoTop()) return;
    if (input.y < 0 && GroundBelowFeet()) {
        ExitClimb();
        return;
    }
    FaceWall();
    const engine::Vector3 facing = vClimbDetail::Level(-dragInfo.normal).normalized();
    const engine::Vector3 along = engine::Vector3::Cross(engine::Vector3::up, facing);
    // Positive when too far from the wall, negative when too close. At distance 0.5 with radius
    // 0.3 and wallGap 0.05 it is 0.15; closing that in a 0.02 s step would need 7.5 m/s, so the
    // clamp allows 1.5.
    const float gap = wall.distance - (capsule.radius() + wallGap);
    const float approach = step > 0 ? engine::Mathf::Clamp(gap / step, -climbSpeed, climbSpeed) : 0.0f;
    // Replaces the whole velocity, so with no input left and the gap right the character hangs
    // still.
    controller->_rigidbody->SetVelocity(along * (oldInput.x * climbSpeed) +
                                        engine::Vector3::up * (oldInput.y * climbSpeed) + facing * approach);
}

template <class Input>
void vFreeClimb<Input>::FaceWall() {
    const engine::Vector3 facing = vClimbDetail::Level(-dragInfo.normal).normalized();
    if (facing.sqrMagnitude() > 0) this->transform().SetRotation(engine::Quaternion::LookRotation(facing));
}

template <class Input>
bool vFreeClimb<Input>::ClimbOntoTop() {
    auto* controller = Controller();
    if (!controller || !controller->IsMotorReady()) return false;
    const engine::CapsuleCollider& capsule = *controller->_capsuleCollider;
    const engine::Vector3 facing = vClimbDetail::Level(-dragInfo.normal).normalized();
    const float height = capsule.height();
    const float radius = capsule.radius();
    const engine::Vector3 feet = this->transform().position();
    // A point past the edge, one radius higher than the head. With height 1.8 and radius 0.3 it is
    // 2.1 above the feet and 0.65 in from the wall point; the ray down is 2.1 long too, so it ends
    // level with the feet.
    const engine::Vector3 above = engine::Vector3(dragInfo.position.x, feet.y + height + radius, dragInfo.position.z) +
                                  facing * (2 * radius + wallGap);
    engine::RaycastHit top;
    if (!engine::Physics::Raycast(above, engine::Vector3::down, top, height + radius, controller->groundLayer,
                                  engine::QueryTriggerInteraction::Ignore))
        return false;
    if (engine::Vector3::Angle(top.normal, engine::Vector3::up) > controller->slopeLimit) return false;
    // Let go only after both checks, so a false result leaves the climb running. The velocity is
    // cleared below so that the upward climb doesn't carry on from the top.
    ExitClimb();
    this->transform().SetPosition(top.point);
    controller->_rigidbody->SetVelocity(engine::Vector3::zero);
    return true;
}

template <class Input>
bool vFreeClimb<Input>::GroundBelowFeet() const {
    const auto* controller = Controller();
    if (!controller) return false;
    // Starts 0.1 above the feet and reaches 0.25 down, which finds ground up to 0.15 below them.
    const engine::Vector3 origin = this->transform().position() + engine::Vector3::up * 0.1f;
    return engine::Physics::Raycast(origin, engine::Vector3::down, 0.1f + vClimbDetail::kGroundProbe,
                                    controller->groundLayer, engine::QueryTriggerInteraction::Ignore);
}

template <class Input>
void vFreeClimb<Input>::OnIK(int /*layerIndex*/) {
    const auto* controller = Controller();
    engine::Animator* animator = controller ? controller->animator.get() : nullptr;
    if (!animator) return;
    const float weight = dragInfo.inDrag ? 1.0f : 0.0f;
    if (dragInfo.inDrag) {
        const engine::Vector3 facing = vClimbDetail::Level(-dragInfo.normal).normalized();
        const engine::Vector3 side = engine::Vector3::Cross(engine::Vector3::up, facing);
        const engine::Vector3 grip = dragInfo.position + engine::Vector3::up * handRaise;
        // The side vector points to the climber's right, so the left hand takes the minus.
        animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, grip - side * handSpread);
        animator->SetIKPosition(engine::AvatarIKGoal::RightHand, grip + side * handSpread);
    }
    // Set outside a climb too, so the hands come off the wall once it ends.
    animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, weight);
    animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, weight);
}

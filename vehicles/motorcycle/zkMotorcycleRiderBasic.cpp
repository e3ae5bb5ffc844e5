/*
 * Carries a hero onto a motorbike, steers the bike while the hero sits on it and takes the hero
 * off again, filling in the steps the base state machine leaves open. EnterEntry copies the base's
 * vcInput into vcBikeInput, stops the hero's capsule colliding with that bike and either starts an
 * animation or puts the hero straight on the seat. During an animation the two Evaluate methods
 * blend the animator's root motion toward the seat or the get-off point. Once seated,
 * PhysicsUpdate runs the input and OnIK holds the hands and feet. ExitEntry mirrors the entry, and
 * MeetBikeAgain turns the collision back on.
 */
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"

#include <cmath>

#include "abilities/core/zkThirdPersonController.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"
#include "vehicles/motorcycle/zkVehicleGetOnOff.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using State = zkMotorcycleRider::MotorcycleRidingState;

namespace {

// The axes are a stick's or keys': -1..1, whatever a device or a script sends.
float Axis(float value) { return std::isnan(value) ? 0.0f : Mathf::Clamp(value, -1.0f, 1.0f); }

// The hero's own pitch and roll with the yaw of `facing`.
Quaternion UprightToward(const engine::Transform& hero, const engine::Transform& facing) {
    const Vector3 own = hero.eulerAngles();
    // With the hero at pitch 5, yaw 10 and roll 0 and the target at yaw 90, the result is 5, 90,
    // 0, so a leaning bike does not tilt the hero.
    return Quaternion::Euler(own.x, facing.eulerAngles().y, own.z);
}

// A hand or foot on its target with the weight (position and rotation alike); 0 leaves it free.
void PlaceLimb(engine::Animator& animator, engine::AvatarIKGoal goal, const engine::Transform* target, float weight) {
    // The weights are written even at 0, so a hand that lets go of the grip is freed instead of
    // keeping its earlier weight.
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
    if (weight > 0 && target) {
        animator.SetIKPosition(goal, target->position());
        animator.SetIKRotation(goal, target->rotation());
    }
}

}  // namespace

engine::Animator* zkMotorcycleRiderBasic::HeroAnimator() const {
    const zkThirdPersonController* controller = Controller();
    return controller ? controller->animator.get() : nullptr;
}

engine::Collider* zkMotorcycleRiderBasic::BikeCollider() const {
    return vcBikeInput ? vcBikeInput->gameObject().GetComponent<engine::Collider>() : nullptr;
}

// Picks by state first, then by the entry point's side and distance, so the state must already be
// Enter or Exit when this is asked. In the other states, or without an entry point, it gives null
// and callers start no animation.
const AnimationHash* zkMotorcycleRiderBasic::ActionAnimation() const {
    const EntryPoint* point = entryPoint();
    if (!point) return nullptr;
    const bool left = point->side == EntrySide::Left;
    if (RiderState() == State::Exit) {
        if (!point->useAnimation) return &getOffDummyAnimation;
        return left ? &getOffLeftAnimation : &getOffRightAnimation;
    }
    if (RiderState() == State::Enter) {
        if (!point->useAnimation) return &getOnDummyAnimation;
        if (point->isNearGetOn) return left ? &getOnNearLeftAnimation : &getOnNearRightAnimation;
        return left ? &getOnFarLeftAnimation : &getOnFarRightAnimation;
    }
    return nullptr;
}

bool zkMotorcycleRiderBasic::InActionAnimation() const {
    const AnimationHash* animation = ActionAnimation();
    const engine::Animator* animator = HeroAnimator();
    return animation && animator && animator->GetCurrentAnimatorStateInfo(0).shortNameHash == animation->animationHash;
}

engine::Routine zkMotorcycleRiderBasic::StartRider() {
    // The base part must finish first, since it decides availability. If the rider did not become
    // available, the animation names stay as they were.
    co_await zkMotorcycleRider::StartRider();
    if (!IsAvailable()) co_return;
    getOnNearLeftAnimation = AnimationHash(GETON_L_NEAR);
    getOnNearRightAnimation = AnimationHash(GETON_R_NEAR);
    getOnFarLeftAnimation = AnimationHash(GETON_L_FAR);
    getOnFarRightAnimation = AnimationHash(GETON_R_FAR);
    getOffLeftAnimation = AnimationHash(GETOFF_L);
    getOffRightAnimation = AnimationHash(GETOFF_R);
    getOnDummyAnimation = AnimationHash(GETON_DUMMY);
    getOffDummyAnimation = AnimationHash(GETOFF_DUMMY);
}

void zkMotorcycleRiderBasic::Update() {
    if (!IsAvailable()) return;
    EnterInput();
    ExitInput();
    if (!isOnAction || !vcBikeInput) return;
    // The field is shared with PhysicsUpdate, which writes the fixed step into it, so it holds the
    // time of whichever ran last.
    deltaTime = engine::Time::deltaTime();
    SetRiderCapsuleCollider();
}

void zkMotorcycleRiderBasic::PhysicsUpdate() {
    if (!IsAvailable() || !isOnAction || !vcBikeInput) return;
    deltaTime = engine::Time::fixedDeltaTime();
    InputHandle();
    UpdateAnimator(deltaTime);
}

void zkMotorcycleRiderBasic::MoveInput() {
    // While locked, the input vector keeps its last values and nothing is sent to the bike from
    // here.
    if (lockMoveInput || !vcBikeInput) return;
    input.x = Axis(horizontalInput.GetAxisRaw());
    input.z = Axis(verticallInput.GetAxisRaw());
    vcBikeInput->MoveInput(input);
}

void zkMotorcycleRiderBasic::OnIK(int /*layerIndex*/) {
    if (!IsAvailable() || !isOnAction || RiderState() != State::Riding || !vcBikeInput || !vcBikeInput->vc) return;
    engine::Animator* animator = HeroAnimator();
    if (!animator) return;
    const zkMotorcycle& bike = *vcBikeInput->vc;
    // A grip without a target counts as not held, so that hand gets weight 0. A missing foot
    // target is treated differently below: that foot's weights are left untouched.
    const bool leftOnGrip = bike.ikLeftHand && !LeftHandFree();
    const bool rightOnGrip = bike.ikRightHand && !RightHandFree();
    PlaceLimb(*animator, engine::AvatarIKGoal::LeftHand, bike.ikLeftHand.get(), leftOnGrip ? 1.0f : 0.0f);
    PlaceLimb(*animator, engine::AvatarIKGoal::RightHand, bike.ikRightHand.get(), rightOnGrip ? 1.0f : 0.0f);
    const float feet = FeetOnPegs() ? 1.0f : 0.0f;
    if (bike.ikLeftFoot) PlaceLimb(*animator, engine::AvatarIKGoal::LeftFoot, bike.ikLeftFoot.get(), feet);
    if (bike.ikRightFoot) PlaceLimb(*animator, engine::AvatarIKGoal::RightFoot, bike.ikRightFoot.get(), feet);
}

void zkMotorcycleRiderBasic::EnterEntry(EntryPoint& chosen) {
    zkMotorcycleRider::EnterEntry(chosen);
    // Must come before BikeCollider and after the base call, because BikeCollider looks the
    // collider up through this reference.
    vcBikeInput = vcInput;
    const zkThirdPersonController* controller = Controller();
    engine::Collider* bikeCollider = BikeCollider();
    if (controller && controller->_capsuleCollider && bikeCollider)
        engine::Physics::IgnoreCollision(*controller->_capsuleCollider, *bikeCollider);
    engine::Animator* animator = HeroAnimator();
    if (chosen.useAnimation) {
        SetIsPlayingAnimation(true);
        if (const AnimationHash* animation = ActionAnimation(); animation && animator)
            animator->CrossFadeInFixedTime(animation->animationState, 0.25f);
        OnStartGetOn.Invoke();
        return;
    }
    if (chosen.seat) {
        // Without an animation the hero jumps to the seat. The animator's root and the transform
        // are both set, so the two agree before getting on finishes in this same call.
        if (animator) animator->SetRootPosition(chosen.seat->position());
        transform().SetPositionAndRotation(chosen.seat->position(), chosen.seat->rotation());
    }
    if (animator) animator->CrossFadeInFixedTime(getOnDummyAnimation.animationState, 0);
    FinishEnterExitAction();
}

void zkMotorcycleRiderBasic::ExitEntry(bool ragdolled) {
    // Read before the base call, which may change the state. It is also true while getting on is
    // still under way. With None or Exit there is nothing to start here, so a repeated call does
    // not restart the animation.
    const bool seated = RiderState() != State::None && RiderState() != State::Exit;
    zkMotorcycleRider::ExitEntry(ragdolled);
    if (!seated || ragdolled) return;
    const EntryPoint* point = entryPoint();
    if (point && point->useAnimation) {
        SetIsPlayingAnimation(true);
        engine::Animator* animator = HeroAnimator();
        if (const AnimationHash* animation = ActionAnimation(); animation && animator)
            animator->CrossFadeInFixedTime(animation->animationState, 0.25f);
        OnStartGetOff.Invoke();
        return;
    }
    // The jump uses the entry point's own transform, while an animated get-off is matched to
    // exitWorldPoint.
    if (point && point->point) transform().SetPositionAndRotation(point->point->position(), point->point->rotation());
    FinishEnterExitAction();
}

// The curves give the blend weights at animation time t, separately for the ground plane and for
// height. With a root x of 2, a target x of 6 and a weight of 0.25, the hero is carried toward x =
// 3.
void zkMotorcycleRiderBasic::EvaluateToTargetPosition(float t) {
    const bool entering = RiderState() == State::Enter;
    const EntryPoint* point = entryPoint();
    const engine::Animator* animator = HeroAnimator();
    if ((!entering && RiderState() != State::Exit) || !point || !point->seat || !animator) return;
    float a, b;
    Vector3 target;
    if (entering) {
        a = point->matchGetInXZCurve.Evaluate(t);
        b = point->matchGetInYCurve.Evaluate(t);
        const engine::Transform* bike = vcBikeInput ? &vcBikeInput->transform() : nullptr;
        // Worked out again on every call, so the target follows a bike that moves during the
        // get-on. The seat's local position is taken in the space of the bike input's transform,
        // which matches the seat when it is a direct child of it.
        target = bike ? bike->TransformPoint(point->seat->localPosition()) : point->seat->position();
    } else {
        a = point->matchGetOutXZCurve.Evaluate(t);
        b = point->matchGetOutYCurve.Evaluate(t);
        target = exitWorldPoint;
    }
    Vector3 p = animator->rootPosition();
    if (a < 1) {
        // Marks that blending has begun. The first call with a weight of 1 or more then lands
        // exactly on the target and clears the flag; later calls leave these axes to the
        // animation.
        finishMatchXZPosition = true;
        p.x = Mathf::Lerp(p.x, target.x, a);
        p.z = Mathf::Lerp(p.z, target.z, a);
    } else if (finishMatchXZPosition) {
        finishMatchXZPosition = false;
        p.x = target.x;
        p.z = target.z;
    }
    if (b < 1) {
        p.y = Mathf::Lerp(p.y, target.y, b);
        // Adds height in proportion to the get-on distance: a curve value of 0.8 at proportion 0.5
        // lifts the hero by 0.4, and at proportion 0 by nothing.
        if (entering) p.y += farGetInYCurve.Evaluate(t) * enterDistanceProportion;
        finishMatchYPosition = true;
    } else if (finishMatchYPosition) {
        finishMatchYPosition = false;
        p.y = target.y;
    }
    // Getting on is given up where something stands in its way; getting off stops short of it.
    if (!CarryTo(p) && entering) GiveUpGetOn();
}

void zkMotorcycleRiderBasic::EvaluateToTargetRotation(float t) {
    const bool entering = RiderState() == State::Enter;
    const EntryPoint* point = entryPoint();
    const engine::Animator* animator = HeroAnimator();
    if (!point || !animator) return;
    const engine::Transform* facing = entering ? point->seat.get() : point->point.get();
    if (!facing) return;
    Quaternion r = animator->rootRotation();
    // With the threshold at 0.4, t = 0.2 turns a get-on toward the seat's place, while t = 0.7
    // turns it to the seat's own yaw. The blend weight is t itself, so the pull grows as the
    // animation runs.
    if (t < towardVehicleRotationThreshold) {
        Quaternion goal;
        if (entering) {
            Vector3 toSeat = facing->position() - transform().position();
            // Dropping the height difference keeps the hero from pitching down or up at the seat.
            toSeat.y = 0;
            goal = Quaternion::LookRotation(toSeat);
        } else {
            goal = UprightToward(transform(), *facing);
        }
        r = Quaternion::Slerp(r, goal, t);
    } else if (t < 1) {
        r = Quaternion::Slerp(r, UprightToward(transform(), *facing), t);
        // The exact snap at t = 1 or later happens once, and needs a call in this middle phase
        // first.
        finishMatchRotation = true;
    } else if (finishMatchRotation) {
        finishMatchRotation = false;
        r = UprightToward(transform(), *facing);
    }
    transform().SetRotation(r);
}

void zkMotorcycleRiderBasic::EnterActionState() {
    zkMotorcycleRider::EnterActionState();
    zkMotorcycle* bike = vcInput ? vcInput->vc.get() : nullptr;
    if (!bike) return;
    bike->EnterActionState(this);
    // An impulse equal to the mass changes the speed by 1 m/s whatever the bike weighs, here
    // downward along the bike's own axis: 200 kg gets 200 N s.
    if (engine::RigidBody* body = bike->rb.get())
        body->AddForce(-bike->transform().up() * body->mass(), engine::ForceMode::Impulse);
}

void zkMotorcycleRiderBasic::ExitActionState(bool byRagdoll) {
    zkMotorcycleRider::ExitActionState(byRagdoll);
    // Reads vcBikeInput, so telling the bike does not depend on what the base call did with
    // vcInput.
    zkMotorcycle* bike = vcBikeInput ? vcBikeInput->vc.get() : nullptr;
    if (bike) bike->ExitActionState(byRagdoll);
    MeetBikeAgain();
}

void zkMotorcycleRiderBasic::GiveUpGetOn() {
    zkMotorcycleRider::GiveUpGetOn();
    // The entry had already turned the collision off, so it is restored here as well, although the
    // seat was never reached.
    MeetBikeAgain();
}

// Undoes the IgnoreCollision of EnterEntry for the bike vcBikeInput refers to. It must run before
// that reference moves to another bike, or the earlier pair would stay ignored.
void zkMotorcycleRiderBasic::MeetBikeAgain() {
    const zkThirdPersonController* controller = Controller();
    engine::Collider* bikeCollider = BikeCollider();
    if (controller && controller->_capsuleCollider && bikeCollider)
        engine::Physics::IgnoreCollision(*controller->_capsuleCollider, *bikeCollider, false);
}

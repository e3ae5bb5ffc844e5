// The rider on its way in and out: the animations matched to the door, the seat and the exit point,
// and the hands and feet on the vehicle.
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "vehicles/riding/VehicleRiderAnimator.h"
#include "vehicles/riding/zkVehicleAssistant.h"
#include "vehicles/riding/zkVehicleRider.h"

using engine::AvatarIKGoal;
using engine::Quaternion;
using engine::Vector3;

// Runs after the animator's update, so the clip time read here belongs to the current frame.
void zkVehicleRider::LateUpdate() {
    if (!IsAvailable() || !tpInput || !tpInput->enabled() || !isOnAction) return;
    engine::Animator* animator = CharacterAnimator();
    if (!animator || !Seat()) return;
    // Only the lower end is limited. Times past 1 stay as they are, so MatchWalk still sees them
    // as past its 0.9 mark; the callers clamp where they need 0 to 1.
    const float t = engine::Mathf::Max(0.0f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    // Read once, so a state changed by MatchEnter doesn't also trigger the exit branch in the same
    // frame.
    const VehicleRidingState state = VehicleRiderState();
    if (state == VehicleRidingState::Enter) MatchEnter(*animator, t);
    if (state == VehicleRidingState::Exit) MatchExit(*animator, t);
}

void zkVehicleRider::OnRootMotion() {
    // Target matching moves the character itself while it boards or leaves, whatever the animator's
    // own root-motion setting.
    engine::Animator* animator = CharacterAnimator();
    // Outside a match the transform is left alone, which matters on multi-seat vehicles, where the
    // spline overload of MatchTarget writes the pose itself.
    if (!isOnAction || !animator || !animator->isMatchingTarget()) return;
    tr->SetPositionAndRotation(animator->rootPosition(), animator->rootRotation());
}

// Handles the walk to or from the door and returns true as long as its clip plays, which tells the
// caller to wait. At t = 0.5 the root is being matched to the target; at t = 0.93 the character is
// put exactly on it and the next clip is blended in.
bool zkVehicleRider::MatchWalk(engine::Animator& animator, const zkMatchTarget* walk, std::string_view next, float t) {
    if (!walk || !walk->matchTarget || !Playing(walk->animation)) return false;
    Seat()->isPlayingAnimation = true;
    if (t < 0.9f) {
        MatchTarget(animator, walk->matchTarget->position(), walk->matchTarget->rotation(), engine::AvatarTarget::Root,
                    t, weightMask, walk->matchTime.start, walk->matchTime.end);
        return true;
    }
    tr->SetPositionAndRotation(walk->matchTarget->position(), Quaternion::LookRotation(walk->matchTarget->forward()));
    // Without the transition test the blend would start again every frame from 0.9 onwards and
    // never complete.
    if (!next.empty() && !animator.IsInTransition(0)) animator.CrossFadeInFixedTime(next, 0.25f);
    // Starts the wait for the next clip, so that a clip that never plays can't keep the rider here
    // for good.
    ArmAnimationDeadline(next);
    return true;
}

// Goes through three stages, one per frame at most: the walk, the seat's enter clip, then being
// seated.
void zkVehicleRider::MatchEnter(engine::Animator& animator, float t) {
    VehicleEntrySeat& seat = *Seat();
    const std::string_view enter = VehicleRiderAnimator::Name(seat.enterAnimation);
    if (MatchWalk(animator, EnterMatchTarget(), enter, t)) return;
    if (Playing(enter)) {
        seat.isPlayingAnimation = true;
        const float clamped = engine::Mathf::Clamp01(t);
        if (IsMultiSeat())
            MatchTarget(true, clamped);
        else if (seat.seat)
            MatchTarget(animator, seat.seat->position(), seat.seat->rotation(), engine::AvatarTarget::Root, clamped,
                        weightMask, seat.enterMatchTime.start, seat.enterMatchTime.end);
        return;
    }
    // The flag means a clip has been playing; reaching this line means it no longer is, so
    // boarding is done. The deadline covers a clip that never began.
    if (seat.isPlayingAnimation || AnimationDeadlinePassed()) {
        seat.isPlayingAnimation = false;
        EnterActionState();
    }
}

void zkVehicleRider::MatchExit(engine::Animator& animator, float t) {
    VehicleEntrySeat& seat = *Seat();
    const std::string_view exit = VehicleRiderAnimator::Name(seat.exitAnimation);
    if (MatchWalk(animator, ExitMatchTarget(), exit, t)) return;
    if (Playing(exit)) {
        seat.isPlayingAnimation = true;
        const float clamped = engine::Mathf::Clamp01(t);
        if (IsMultiSeat())
            MatchTarget(false, clamped);
        else
            MatchTarget(animator, exitPosition, exitRotation, engine::AvatarTarget::Root, clamped, weightMask,
                        seat.exitMatchTime.start, seat.exitMatchTime.end);
        return;
    }
    // Kept before the flag is cleared, because it decides below whether the character still has to
    // be moved.
    const bool ended = seat.isPlayingAnimation;
    if (!ended && !AnimationDeadlinePassed()) return;
    seat.isPlayingAnimation = false;
    // An exit animation that never played has not carried the character out: it is put where the
    // animation would have left it.
    if (!ended) {
        // Time 1 on the way out reads the spline at 1 - 1 = 0, its outer end.
        if (IsMultiSeat())
            MatchTarget(false, 1);
        else
            tr->SetPositionAndRotation(exitPosition, exitRotation);
    }
    ExitActionState(false);
}

void zkVehicleRider::MatchTarget(engine::Animator& animator, const Vector3& position, const Quaternion& rotation,
                                 engine::AvatarTarget target, float normalizedTime,
                                 const engine::MatchTargetWeightMask& mask, float startTime, float endTime) {
    // With an end time of 0.6 nothing more is requested at 0.7, as the window has passed. Matching
    // also waits for a blend to finish, since the clip time is not settled until then.
    if (normalizedTime > endTime || animator.IsInTransition(0)) return;
    animator.MatchTarget(position, rotation, target, mask, startTime, endTime);
}

void zkVehicleRider::MatchTarget(bool enter, float normalizedTime) {
    const VehicleEntrySeat* seat = Seat();
    if (!seat || !vehicleAssistant || !vehicleAssistant->tr) return;
    const engine::Transform& vehicle = *vehicleAssistant->tr;
    const Vector3 position = vehicle.TransformPoint(seat->spline.GetPoint(enter ? normalizedTime : 1 - normalizedTime));
    const Vector3 euler = tr->eulerAngles();
    const engine::AnimationCurve& turn = enter ? seat->enterRotationCurve : seat->exitRotationCurve;
    // The curve holds an offset to the vehicle's heading: a vehicle at 90 and a curve value of -30
    // give 60. Pitch and roll stay the character's own.
    const float yaw = vehicle.eulerAngles().y + turn.Evaluate(normalizedTime);
    tr->SetPositionAndRotation(position, Quaternion::Euler(euler.x, yaw, euler.z));
}

// ---- hands and feet

void zkVehicleRider::OnIK(int) {
    engine::Animator* animator = CharacterAnimator();
    if (!IsAvailable() || !isOnAction || !vehicleAssistant || !vehicleEntry || !animator) return;
    OnIKHands(*animator);
    OnIKFeet(*animator);
}

namespace {

void Place(engine::Animator& animator, AvatarIKGoal goal, const engine::Transform& at) {
    animator.SetIKPositionWeight(goal, 1);
    animator.SetIKRotationWeight(goal, 1);
    animator.SetIKPosition(goal, at.position());
    animator.SetIKRotation(goal, at.rotation());
}

// Weight zero leaves the limb to the animation.
void Release(engine::Animator& animator, AvatarIKGoal goal) {
    animator.SetIKPositionWeight(goal, 0);
    animator.SetIKRotationWeight(goal, 0);
}

}  // namespace

void zkVehicleRider::OnIKHands(engine::Animator& animator) {
    const VehicleEntrySeat* seat = Seat();
    const bool occupied = seat && seat->seatState == VehicleSeatState::Occupied;
    const bool drives = vehicleEntry && vehicleEntry->canDrive;
    // A passenger on a seat with a left-hand point falls through both branches, and the weights
    // stay as they were.
    if (!occupied || !seat->ikLeftHand)
        Release(animator, AvatarIKGoal::LeftHand);
    else if (drives)
        Place(animator, AvatarIKGoal::LeftHand, *seat->ikLeftHand);
    const VehicleRidingState state = VehicleRiderState();
    // The right hand is let go during a gear change so that the shifting animation can move it. It
    // needs no driver, but a hand holding a weapon is not placed.
    if (!occupied || !seat->ikRightHand || state == VehicleRidingState::GearUp || state == VehicleRidingState::GearDown)
        Release(animator, AvatarIKGoal::RightHand);
    else if (!HasWeapon())
        Place(animator, AvatarIKGoal::RightHand, *seat->ikRightHand);
}

// Unlike the hands, the feet depend only on the seat being occupied and having the points.
void zkVehicleRider::OnIKFeet(engine::Animator& animator) {
    const VehicleEntrySeat* seat = Seat();
    const bool occupied = seat && seat->seatState == VehicleSeatState::Occupied;
    if (occupied && seat->ikLeftFoot)
        Place(animator, AvatarIKGoal::LeftFoot, *seat->ikLeftFoot);
    else
        Release(animator, AvatarIKGoal::LeftFoot);
    if (occupied && seat->ikRightFoot)
        Place(animator, AvatarIKGoal::RightFoot, *seat->ikRightFoot);
    else
        Release(animator, AvatarIKGoal::RightFoot);
}

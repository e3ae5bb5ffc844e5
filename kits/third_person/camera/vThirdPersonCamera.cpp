/*
 * Each physics step carries the camera from the target's position to a final place: blend the
 * state, follow the target, settle yaw and pitch, build a pivot beside the target, then back away
 * from it until something blocks. Player input, auto-follow and the lock target all act on the
 * same mouseX and mouseY, which ClampMouse keeps finite and within limits. State changes only set
 * lerpState, unless asked to be immediate, and CameraMovement does the blending. Init must run
 * before PhysicsUpdate has any effect, and snapNext_ makes one step skip the smoothing.
 */
#include "kits/third_person/camera/vThirdPersonCamera.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Degrees into -180..180.
float SignedAngle(float degrees) { return Mathf::DeltaAngle(0.0f, degrees); }

// A turn of more than a full circle in one frame means nothing but a broken device or script.
constexpr float kMaxTurnPerFrame = 360.0f;  // degrees

// NaN counts as no turn, and an infinite value is cut to 360 degrees, so neither reaches the
// stored angles.
float BoundedTurn(float degrees) {
    return std::isnan(degrees) ? 0.0f : Mathf::Clamp(degrees, -kMaxTurnPerFrame, kMaxTurnPerFrame);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    // The comparison takes both ends, so names of different length are unequal. The casts are
    // needed because std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The state of that name; a name that differs only in case is taken when no exact one exists.
const vThirdPersonCameraState* FindState(const vThirdPersonCameraListData& list, std::string_view name) {
    if (const auto* exact = list.Find(name)) return exact;
    for (const auto& state : list.tpCameraStates)
        if (SameNameIgnoringCase(state.Name, name)) return &state;
    return nullptr;
}

}  // namespace

void vThirdPersonCamera::Start() { Init(); }

void vThirdPersonCamera::Init() {
    auto& states = CameraStateList.tpCameraStates;
    if (states.empty()) {
        engine::Log::Warning("{}: the camera state list is empty, using a default state", gameObject().name());
        states.emplace_back();
    }
    // Done before any state is copied, so currentState and lerpState both start from the corrected
    // values.
    for (auto& state : states) state.ClampToValid(gameObject().name());
    const vThirdPersonCameraState* start = FindState(CameraStateList, currentStateName);
    if (!start) start = &states.front();
    currentState = *start;
    lerpState = *start;
    currentStateName = start->Name;
    // The name actually found, not the one configured, so a later ChangeState compares against the
    // state really in use.
    requestedState_ = start->Name;
    distance = currentState.defaultDistance;
    if (!currentTarget) currentTarget = mainTarget;
    if (engine::Transform* target = currentTarget.get()) mouseX = target->eulerAngles().y;
    snapNext_ = true;
    initialized_ = true;
    CameraMovement();
}

void vThirdPersonCamera::PhysicsUpdate() {
    if (initialized_) CameraMovement();
}

// Without a target it returns before snapNext_ is cleared, so a pending snap waits for the first
// step that has one.
void vThirdPersonCamera::CameraMovement() {
    engine::Transform* target = currentTarget.get();
    if (!target) return;
    const float step = engine::Time::deltaTime();
    // At the default rate of 6 and a step of 0.02 s, each step covers 0.12 of the remaining
    // difference.
    const float blend = snapNext_ || smoothBetweenState <= 0 ? 1.0f : smoothBetweenState * step;
    currentState.BlendTowards(lerpState, blend);
    distance = Mathf::Lerp(distance, currentState.defaultDistance, blend);

    const Vector3 targetPosition = target->position();
    followPosition_ = snapNext_ || currentState.smooth <= 0
                          ? targetPosition
                          : Vector3::Lerp(followPosition_, targetPosition, currentState.smooth * step);

    if (lockCamera)
        mouseX = target->eulerAngles().y;
    else if (autoBehindTarget)
        AutoBehindTarget(*target, step);
    ClampMouse();

    // Built from yaw alone, so looking up or down does not shift the shoulder offset.
    const Quaternion level = Quaternion::Euler(0.0f, mouseX + offsetMouse.x, 0.0f);
    const Vector3 pivot = followPosition_ + Vector3::up * PivotHeight(followPosition_) +
                          level * Vector3::right * (currentState.right * sideSign_) +
                          level * Vector3::forward * currentState.forward;
    // Needs the finished pivot, and must precede TargetRotation, which reads the angles it
    // changes.
    if (lockTarget_) FollowLockTarget(pivot, step);

    const Quaternion wanted = TargetRotation();
    rotation_ = snapNext_ || smoothCameraRotation <= 0
                    ? wanted
                    : Quaternion::Slerp(rotation_, wanted, smoothCameraRotation * step);
    const Vector3 back = rotation_ * Vector3::back;
    Place(pivot + back * ClippedDistance(pivot, back), rotation_, step);
    // Cleared last, because the steps above and Place all read it.
    snapNext_ = false;
}

void vThirdPersonCamera::Place(const Vector3& position, const Quaternion& rotation, float step) {
    engine::Transform& self = transform();
    const Vector3 placed = startSmooth && !snapNext_ && startSmoothFactor > 0
                               ? Vector3::Lerp(self.position(), position, startSmoothFactor * step)
                               : position;
    self.SetPositionAndRotation(placed, rotation);
}

// The angles stay finite whatever reached them: a non-finite one (from scene data such as
// offsetMouse, or a lock target at an absurd place) starts again from 0.
void vThirdPersonCamera::ClampMouse() {
    if (!std::isfinite(mouseX)) mouseX = 0;
    if (!std::isfinite(mouseY)) mouseY = 0;
    mouseY = Mathf::Clamp(mouseY, currentState.yMinLimit, currentState.yMaxLimit);
    const bool turnsFreely = currentState.xMinLimit <= -360.0f && currentState.xMaxLimit >= 360.0f;
    if (turnsFreely) {
        // The sign is kept: 370 becomes 10 and -370 becomes -10.
        mouseX = std::fmod(mouseX, 360.0f);  // the yaw winds round, it does not grow
        return;
    }
    // The limits are compared with signed angles: a yaw of 350 counts as -10 and so stays inside
    // limits of -30 to 30.
    mouseX = Mathf::Clamp(SignedAngle(mouseX), currentState.xMinLimit, currentState.xMaxLimit);
}

// The offsets are added after clamping, so the limits hold the player's angles and not the final
// rotation.
Quaternion vThirdPersonCamera::TargetRotation() const {
    const Vector3& offset = currentState.rotationOffSet;
    return Quaternion::Euler(mouseY + offsetMouse.y + offset.x, mouseX + offsetMouse.x + offset.y, offset.z);
}

// Sweeps a sphere upward from one radius above the target. With height 1.8 and radius 0.4 the
// sweep is 1.4 long; a ceiling met after 1.0 gives a pivot height of 1.4.
float vThirdPersonCamera::PivotHeight(const Vector3& targetPosition) const {
    const float height = currentState.height;
    const float radius = checkHeightRadius;
    if (radius <= 0 || height <= radius) return height;
    engine::RaycastHit hit;
    // Starts touching the target's own capsule and the ground under it, which the sweep leaves out.
    if (!engine::Physics::SphereCast(targetPosition + Vector3::up * radius, radius, Vector3::up, hit, height - radius,
                                     cullingLayer, engine::QueryTriggerInteraction::Ignore))
        return height;
    return radius + hit.distance;
}

// Returns a shortened value but leaves distance alone, so the camera goes back to its full
// distance once the obstacle is gone. cullingMinDist is the least it returns after a hit.
float vThirdPersonCamera::ClippedDistance(const Vector3& pivot, const Vector3& back) const {
    if (distance <= 0) return 0;
    engine::RaycastHit hit;
    if (clipPlaneMargin <= 0 || !engine::Physics::SphereCast(pivot, clipPlaneMargin, back, hit, distance, cullingLayer,
                                                             engine::QueryTriggerInteraction::Ignore))
        return distance;
    return Mathf::Max(hit.distance, cullingMinDist);
}

// Spends the delay first, then swings the yaw the short way round. RotateCamera sets idleTime_
// back to 0, which starts the delay again.
void vThirdPersonCamera::AutoBehindTarget(const engine::Transform& target, float step) {
    if (idleTime_ < behindTargetDelay) {
        idleTime_ += step;
        return;
    }
    mouseX = Mathf::LerpAngle(mouseX, target.eulerAngles().y, behindTargetSmoothRotation * step);
}

void vThirdPersonCamera::FollowLockTarget(const Vector3& pivot, float step) {
    const Vector3 toTarget = lockTarget_->position() + Vector3::up * lockTargetHeightOffset_ - pivot;
    // Within a millimetre of the pivot there is no usable direction to look in, so the angles stay
    // as they are.
    if (toTarget.sqrMagnitude() < 1e-6f) return;
    const Vector3 look = Quaternion::LookRotation(toTarget).eulerAngles();
    const float t = lockTargetSpeed_ > 0 ? lockTargetSpeed_ * step : 1.0f;
    mouseX = Mathf::LerpAngle(mouseX, look.y, t);
    mouseY = Mathf::LerpAngle(mouseY, SignedAngle(look.x), t);
    ClampMouse();
}

// Takes the target's yaw and snaps, so the camera does not glide across the scene to a new
// character. Null is accepted and leaves the camera where it stands.
void vThirdPersonCamera::SetMainTarget(engine::Transform* target) {
    mainTarget = target;
    currentTarget = target;
    if (target) mouseX = target->eulerAngles().y;
    snapNext_ = true;
}

// Keeps mainTarget and asks for no snap, so the camera glides over when the state has smoothing.
void vThirdPersonCamera::SetTarget(engine::Transform* target) { currentTarget = target; }

bool vThirdPersonCamera::ChangeState(std::string_view stateName, bool hasSmooth) {
    // Repeating the last request ends here, so callers may ask every frame: an unknown name is
    // logged the first time and afterwards just returns false.
    if (stateName == requestedState_) return FindState(CameraStateList, stateName) != nullptr;
    requestedState_ = stateName;
    const vThirdPersonCameraState* state = FindState(CameraStateList, stateName);
    if (!state) {
        engine::Log::Warning("{}: the camera has no state \"{}\"", gameObject().name(), stateName);
        return false;
    }
    if (state->Name == currentStateName) return true;
    currentStateName = state->Name;
    lerpState = *state;
    // distance has its own blend, so an immediate change must set it along with the state.
    if (!hasSmooth) {
        currentState = *state;
        distance = state->defaultDistance;
    }
    return true;
}

void vThirdPersonCamera::RotateCamera(float x, float y) {
    if (x == 0 && y == 0) return;
    // Comes before the lockCamera test, so turning input restarts the delay even while the camera
    // is locked.
    idleTime_ = 0;
    if (lockCamera) return;
    mouseX += BoundedTurn(x * currentState.xMouseSensitivity);
    mouseY -= BoundedTurn(y * currentState.yMouseSensitivity);
    ClampMouse();
}

// Both states get the new distance; otherwise the blend would pull currentState back to the old
// one. The live distance then glides there. From 2.5, a scroll of 1 at zoomSpeed 1 asks for 1.5,
// within the state's limits. The list entry is untouched, so entering the state again restores its
// own distance.
void vThirdPersonCamera::Zoom(float scroll) {
    if (!currentState.useZoom) return;
    const float zoomed = Mathf::Clamp(lerpState.defaultDistance - scroll * zoomSpeed, currentState.minDistance,
                                      currentState.maxDistance);
    lerpState.defaultDistance = zoomed;
    currentState.defaultDistance = zoomed;
}

// A speed of 0 or less turns the camera onto the target in a single step.
void vThirdPersonCamera::SetLockTarget(engine::Transform* target, float heightOffset, float speed) {
    lockTarget_ = target;
    lockTargetHeightOffset_ = heightOffset;
    lockTargetSpeed_ = speed;
}

void vThirdPersonCamera::RemoveLockTarget() { lockTarget_.Reset(); }

// Mirrors the state's right offset, and the sign outlasts state changes.
void vThirdPersonCamera::SwitchRight() { sideSign_ = -sideSign_; }

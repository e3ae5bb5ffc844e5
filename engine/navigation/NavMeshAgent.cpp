/*
 * Walks a scene object along a planned path over the navigation area. SetDestination plans into
 * path_ and SetPath starts the walk at its first corner ahead; each Advance then skips reached
 * corners, picks a speed, steps toward the current corner and snaps the step back onto the area.
 * Positions are handled at the foot, which lies baseOffset below the transform. The agent must be
 * on the area to walk, and both SetDestination and Advance try to place it there when it isn't.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

namespace {
// How far a destination may lie from the walkable area and still be reached (at its nearest point).
constexpr float kDestinationReach = 1000.0f;
// A distance: corners closer than this horizontally count as reached, and so does the end when no
// more than this is left.
constexpr float kArrived = 1e-3f;
// Braking never slows an agent below this, so that it always arrives.
constexpr float kCreepSpeed = 0.05f;
// Room kept for the path's corners, so that replanning a walk seldom needs more.
constexpr std::size_t kCornersReserved = 64;

// Drops the height, so corner tests and facing ignore slopes.
Vector3 Level(const Vector3& v) { return {v.x, 0.0f, v.z}; }
}  // namespace

// A copy has the settings, not the walk.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      speed(other.speed),
      angularSpeed(other.angularSpeed),
      acceleration(other.acceleration),
      stoppingDistance(other.stoppingDistance),
      autoBraking(other.autoBraking),
      radius(other.radius),
      baseOffset(other.baseOffset),
      height(other.height),
      updatePosition(other.updatePosition),
      updateRotation(other.updateRotation),
      areaMask(other.areaMask) {}

NavMeshAgent::~NavMeshAgent() {
    // The world may be gone already, hence the null test; registered_ is false after OnDisable,
    // which has done the removal.
    if (NavigationWorld* world = NavigationWorld::Existing(); world && registered_) world->Remove(*this);
}

void NavMeshAgent::OnEnable() {
    path_.corners_.reserve(kCornersReserved);
    NavigationWorld::Get().Add(*this);
    registered_ = true;
    // The result may be ignored: an agent that finds no ground here is tried again by Advance and
    // SetDestination.
    PlaceOnNavMesh(FootPosition());
}

void NavMeshAgent::OnDisable() {
    if (NavigationWorld* world = NavigationWorld::Existing()) world->Remove(*this);
    registered_ = false;
    ResetPath();
    onNavMesh_ = false;
}

Vector3 NavMeshAgent::FootPosition() const { return transform().position() - Vector3::up * baseOffset; }

bool NavMeshAgent::PlaceOnNavMesh(const Vector3& position) {
    NavMeshHit hit;
    // The agent's height is also the search distance, so a taller agent may start further from the
    // ground.
    onNavMesh_ = NavMesh::SamplePosition(position, hit, std::max(height, 0.0f), areaMask);
    if (!onNavMesh_) return false;
    nextPosition_ = hit.position;
    // When something else moves the body, only nextPosition_ changes and the transform stays put.
    if (updatePosition) transform().SetPosition(hit.position + Vector3::up * baseOffset);
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!onNavMesh_ && !PlaceOnNavMesh(FootPosition())) {
        Log::Warning("NavMeshAgent of \"{}\" is not on the navigation area; it cannot walk.", gameObject().name());
        return false;
    }
    // The plan is written straight into path_, so SetPath gets its own path and only resets the
    // walk.
    if (CalculatePath(target, path_)) return SetPath(path_);
    ResetPath();  // the plan failed, the old walk with it
    // The plan samples both ends; only a failed one is told apart, the destination first.
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(target, hit, kDestinationReach, areaMask)) {
        Log::Warning("NavMeshAgent of \"{}\": no walkable point near {}.", gameObject().name(), target.ToString());
        return false;
    }
    // The destination was fine, so the start must have failed. Clearing the flag makes the next
    // Advance or SetDestination place the agent again.
    onNavMesh_ = false;
    Log::Warning("NavMeshAgent of \"{}\" is not on the navigation area; it cannot walk.", gameObject().name());
    return false;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) {
    // Negative height and radius count as zero. Passing path_ here overwrites the corners of the
    // walk in progress.
    path.status_ =
        NavigationWorld::Get().CalculatePath(FootPosition(), std::max(height, 0.0f), target, kDestinationReach,
                                             areaMask, std::max(radius, 0.0f), path.corners_);
    return path.status_ != NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    // A partial path is accepted and leads to its last corner, which then becomes the destination.
    if (path.status() == NavMeshPathStatus::PathInvalid || path.corners().empty()) return false;
    if (&path != &path_) {
        path_.corners_ = path.corners_;  // into the storage the agent already holds
        path_.status_ = path.status_;
    }
    // Corner 0 is where the path starts, so the walk aims at corner 1; a path of one corner has
    // only that to aim at.
    corner_ = path_.corners_.size() > 1 ? 1 : 0;
    destination_ = path_.corners_.back();
    hasPath_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    const std::vector<Vector3>& corners = path_.corners();
    if (!hasPath_ || corner_ >= corners.size()) return 0.0f;
    // From the foot to the current corner, then along the remaining legs: 3 to the corner and 4
    // beyond it give 7.
    float distance = Vector3::Distance(FootPosition(), corners[corner_]);
    for (std::size_t i = corner_ + 1; i < corners.size(); ++i)
        distance += Vector3::Distance(corners[i - 1], corners[i]);
    return distance;
}

Vector3 NavMeshAgent::steeringTarget() const {
    const std::vector<Vector3>& corners = path_.corners();
    // Without a path this is the agent's own position, so a caller sees no distance to go.
    return hasPath_ && corner_ < corners.size() ? corners[corner_] : FootPosition();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    isStopped_ = stopped;
    // The path and corner are kept, so clearing the flag resumes the same walk from standstill.
    if (stopped) velocity_ = desiredVelocity_ = Vector3::zero;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // The old path began elsewhere, so it goes first, even if the placing then fails.
    ResetPath();
    return PlaceOnNavMesh(position);
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    path_.ClearCorners();
    corner_ = 0;
    velocity_ = desiredVelocity_ = Vector3::zero;
}

void NavMeshAgent::SkipReachedCorners(const Vector3& from) {
    const std::vector<Vector3>& corners = path_.corners();
    // May pass several corners in one call, when they lie close together.
    while (corner_ + 1 < corners.size()) {  // the last corner is the end: braking handles it
        const Vector3& corner = corners[corner_];
        bool reached = Level(corner - from).sqrMagnitude() <= kArrived * kArrived;
        // A body that something else moves may overshoot a corner: past it along the way in, it
        // turns for the next one (beyond a convex corner that way lies outside the hole it rounds).
        if (!reached && !updatePosition && corner_ > 0)
            reached = Vector3::Dot(Level(from - corner), Level(corner - corners[corner_ - 1])) > 0;
        // With the previous corner at x = 0, this one at 5 and the body at 5.2, the overshoot test
        // gives 0.2 * 5 = 1, so the walk moves on.
        if (!reached) return;
        ++corner_;
    }
}

void NavMeshAgent::Stand(const Vector3& at) {
    velocity_ = desiredVelocity_ = Vector3::zero;
    nextPosition_ = at;
}

void NavMeshAgent::Advance(float deltaTime) {
    if (!onNavMesh_ && !PlaceOnNavMesh(FootPosition())) return;
    const Vector3 from = FootPosition();
    if (!hasPath_ || isStopped_) return Stand(from);
    // Has to run before the distances are taken, or the agent would steer at a corner it already
    // stands on.
    SkipReachedCorners(from);
    // Measured along the path, not straight to the end, so a destination behind a wall doesn't
    // stop the agent early.
    const float left = remainingDistance() - std::max(stoppingDistance, 0.0f);
    const Vector3 toCorner = steeringTarget() - from;
    const float cornerDistance = toCorner.magnitude();
    // The second test also guards the division by cornerDistance below.
    if (left <= kArrived || cornerDistance <= 1e-6f) return Stand(from);
    float desired = std::max(speed, 0.0f);
    // sqrt(2 * a * d) is the speed from which a deceleration of a stops within d: with 8 and 1
    // left that is 4, with 0.25 left it is 2.
    if (autoBraking)
        desired = std::max(std::min(desired, std::sqrt(2.0f * std::max(acceleration, 0.0f) * left)), kCreepSpeed);
    const Vector3 direction = toCorner / cornerDistance;
    desiredVelocity_ = direction * desired;
    // Speeding up and slowing down are both limited by acceleration, starting from the speed
    // really reached in the last step.
    const float current = Mathf::MoveTowards(velocity_.magnitude(), desired, std::max(acceleration, 0.0f) * deltaTime);
    // The step ends at the corner or the stopping distance at the latest, so a path corner is
    // never cut; leftover time isn't carried into the next leg.
    Vector3 next = from + direction * std::min({current * deltaTime, cornerDistance, left});
    NavMeshHit hit;
    NavigationWorld* world = NavigationWorld::Existing();
    // Puts the straight step back on the surface, which also follows its height; if nothing is
    // found the straight step stands.
    if (world && world->SampleNear(next, hit, std::max(height, 0.0f), areaMask, lastPolygon_)) next = hit.position;
    // Taken from the distance moved after snapping, so it can differ from desiredVelocity_.
    // deltaTime must not be zero.
    velocity_ = (next - from) / deltaTime;
    nextPosition_ = next;
    if (updatePosition) transform().SetPosition(next + Vector3::up * baseOffset);
    if (updateRotation) FaceAlong(direction, deltaTime);
}

void NavMeshAgent::FaceAlong(const Vector3& direction, float deltaTime) {
    const Vector3 flat = Level(direction);
    // A purely vertical direction has no heading, so the rotation stays as it is.
    if (flat.sqrMagnitude() < 1e-8f) return;
    const Quaternion target = Quaternion::LookRotation(flat);
    // Turns about the vertical only as far as angularSpeed allows in this step, so the body may
    // still be turning while it already walks the new leg.
    transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), target, angularSpeed * deltaTime));
}

}  // namespace engine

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
constexpr float kArrived = 1e-3f;
// Braking never slows an agent below this, so that it always arrives.
constexpr float kCreepSpeed = 0.05f;
}  // namespace

// A copy has the settings, not the walk.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      speed(other.speed),
      angularSpeed(other.angularSpeed),
      acceleration(other.acceleration),
      stoppingDistance(other.stoppingDistance),
      autoBraking(other.autoBraking),
      baseOffset(other.baseOffset),
      height(other.height),
      updateRotation(other.updateRotation),
      areaMask(other.areaMask) {}

NavMeshAgent::~NavMeshAgent() {
    if (NavigationWorld* world = NavigationWorld::Existing(); world && registered_) world->Remove(*this);
}

void NavMeshAgent::OnEnable() {
    NavigationWorld::Get().Add(*this);
    registered_ = true;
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
    onNavMesh_ = NavMesh::SamplePosition(position, hit, std::max(height, 0.0f), areaMask);
    if (onNavMesh_) transform().SetPosition(hit.position + Vector3::up * baseOffset);
    return onNavMesh_;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!onNavMesh_ && !PlaceOnNavMesh(FootPosition())) {
        Log::Warning("NavMeshAgent of \"{}\" is not on the navigation area; it cannot walk.", gameObject().name());
        return false;
    }
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(target, hit, kDestinationReach, areaMask)) {
        Log::Warning("NavMeshAgent of \"{}\": no walkable point near {}.", gameObject().name(), target.ToString());
        return false;
    }
    destination_ = hit.position;
    hasPath_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? Vector3::Distance(FootPosition(), destination_) : 0.0f;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) velocity_ = Vector3::zero;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    ResetPath();
    return PlaceOnNavMesh(position);
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = Vector3::zero;
}

void NavMeshAgent::Advance(float deltaTime) {
    if (!onNavMesh_ && !PlaceOnNavMesh(FootPosition())) return;
    if (!hasPath_ || isStopped_) {
        velocity_ = Vector3::zero;
        return;
    }
    const Vector3 from = FootPosition();
    const Vector3 toTarget = destination_ - from;
    const float left = toTarget.magnitude() - std::max(stoppingDistance, 0.0f);
    if (left <= kArrived) {
        velocity_ = Vector3::zero;
        return;
    }
    float desired = std::max(speed, 0.0f);
    if (autoBraking)
        desired = std::max(std::min(desired, std::sqrt(2.0f * std::max(acceleration, 0.0f) * left)), kCreepSpeed);
    const float current = Mathf::MoveTowards(velocity_.magnitude(), desired, std::max(acceleration, 0.0f) * deltaTime);
    const Vector3 direction = toTarget.normalized();
    Vector3 next = from + direction * std::min(current * deltaTime, left);
    NavMeshHit hit;
    if (NavMesh::SamplePosition(next, hit, std::max(height, 0.0f), areaMask)) next = hit.position;
    velocity_ = (next - from) / deltaTime;
    transform().SetPosition(next + Vector3::up * baseOffset);
    if (updateRotation) FaceAlong(direction, deltaTime);
}

void NavMeshAgent::FaceAlong(const Vector3& direction, float deltaTime) {
    const Vector3 flat{direction.x, 0.0f, direction.z};
    if (flat.sqrMagnitude() < 1e-8f) return;
    const Quaternion target = Quaternion::LookRotation(flat);
    transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), target, angularSpeed * deltaTime));
}

}  // namespace engine

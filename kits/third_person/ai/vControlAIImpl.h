/*
 * Decides where an AI goes and whom it targets, and turns that into the input vector the motor
 * consumes. On each UpdateAI the motor runs first, then the target is checked, a timed look around
 * may pick a new one, the behaviour calls MoveTo or Stop, and UpdateMovement converts the stored
 * destination into input. The motor therefore animates with the input of the previous update.
 * MoveTo only records a wish; path planning happens later in RepathIfDue, so behaviours can call
 * it every frame.
 */
#pragma once
// Member definitions of vControlAI; include only where an AI chain is instantiated.
#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "kits/third_person/ai/vAICompanion.h"
#include "kits/third_person/ai/vAIMotorImpl.h"
#include "kits/third_person/ai/vControlAI.h"
#include "kits/third_person/ai/vWaypointArea.h"
#include "kits/third_person/health/vHealthController.h"

namespace vAIDetail {

inline constexpr float kTargetHeight = 1.0f;  // the point of a target looked and aimed at, above its feet
// A far destination may move farther before the walk is planned again: by this share of the way to
// it (the first corners of the plan hardly change), and by repathDistance at least.
inline constexpr float kRepathShareOfDistance = 0.1f;

// The object that takes damage for a collider or transform: the nearest health controller above it.
inline engine::Transform* HealthOwner(const engine::SceneObject& object) {
    vHealthController* health = object.GetComponentInParent<vHealthController>();
    return health ? &health->transform() : nullptr;
}

}  // namespace vAIDetail

// The motor's Init runs first; the agent and companion are then looked up on the same object.
template <class Base>
void vControlAI<Base>::Init() {
    Base::Init();
    engine::SceneObject& self = this->gameObject();
    if (!navMeshAgent) navMeshAgent = self.template GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) {
        // If the agent also wrote the transform, it would compete with the motor's velocity and
        // root motion.
        agent->updatePosition = false;  // the motor moves the body; the agent plans and steers
        agent->updateRotation = false;
    }
    companion_ = self.template GetComponent<vAICompanion>();
    // Spread the looks around of many AIs over the frames.
    detectTimer_ = detectionFrequency * static_cast<float>(self.creationIndex() % 8) / 8.0f;
}

// These values meet the motor's limits of 0.5 for walking and 1.0 for running; 1.5 lies above both
// and selects sprinting.
template <class Base>
float vControlAI<Base>::Magnitude(vAIMovementSpeed speed) {
    switch (speed) {
        case vAIMovementSpeed::Walking:
            return 0.5f;
        case vAIMovementSpeed::Running:
            return 1.0f;
        case vAIMovementSpeed::Sprinting:
            return 1.5f;
        default:
            return 0.0f;
    }
}

template <class Base>
void vControlAI<Base>::UpdateAI() {
    Base::UpdateAI();
    // The base call returns early when a component is absent, but that doesn't end this method, so
    // readiness is tested again.
    if (!this->IsMotorReady() || this->isDead) return;
    if (currentTarget.transform) {
        const vHealthController* health = currentTarget.health.get();
        // A target without a health component can be lost only by distance.
        if ((health && health->isDead) || TargetDistance() > lostTargetDistance)
            RemoveCurrentTarget();
        else
            currentTarget.lastKnownPosition = currentTarget.transform->position();
    }
    detectTimer_ -= engine::Time::deltaTime();
    if (detectTimer_ <= 0) {
        // Adding to the remainder keeps the average rate: a timer at -0.01 becomes 0.19 with a
        // frequency of 0.2. At least one frame's time is added, so a slow frame or a tiny
        // frequency builds up no backlog of looks.
        detectTimer_ += engine::Mathf::Max(detectionFrequency, engine::Time::deltaTime());
        if (!currentTarget.transform) FindTarget();
    }
    // A ragdolled AI makes no decisions, but UpdateMovement still runs, to clear its input.
    if (!this->ragdolled) UpdateBehaviour();
    UpdateMovement();
}

template <class Base>
engine::Vector3 vControlAI<Base>::TargetPoint() const {
    const engine::Transform* target = currentTarget.transform.get();
    return target ? target->position() + engine::Vector3::up * vAIDetail::kTargetHeight
                  : currentTarget.lastKnownPosition;
}

template <class Base>
float vControlAI<Base>::TargetDistance() const {
    const engine::Transform* target = currentTarget.transform.get();
    // Infinity makes a missing target fail every "near enough" test.
    return target ? engine::Vector3::Distance(this->transform().position(), target->position())
                  : engine::Mathf::Infinity;
}

// The checks that need no line of sight: not itself, a wanted tag, not dead. TakeDamage uses them
// alone, so an AI can turn on someone it can't see.
template <class Base>
bool vControlAI<Base>::Looks(engine::Transform& candidate) const {
    const engine::SceneObject& object = candidate.gameObject();
    if (&object == &this->gameObject()) return false;
    if (std::find(detectionTags.begin(), detectionTags.end(), object.tag()) == detectionTags.end()) return false;
    const vHealthController* health = object.GetComponent<vHealthController>();
    return !health || !health->isDead;
}

// The cheap tests of tag, distance and angle come before the physics query.
template <class Base>
bool vControlAI<Base>::CanSeeTarget(engine::Transform& target) const {
    if (!Looks(target)) return false;
    const engine::Transform& self = this->transform();
    const engine::Vector3 eye = self.position() + engine::Vector3::up * eyeHeight;
    const engine::Vector3 point = target.position() + engine::Vector3::up * vAIDetail::kTargetHeight;
    const float distance = engine::Vector3::Distance(self.position(), target.position());
    if (distance > maxDetectDistance) return false;
    const engine::Vector3 toward = vAIDetail::Level(target.position() - self.position());
    // Half the field of view lies on each side: 100 degrees allows 50 to the left and 50 to the
    // right. Both vectors are level, so a height difference doesn't narrow the view.
    if (distance > minDetectDistance &&
        engine::Vector3::Angle(vAIDetail::Level(self.forward()), toward) > fieldOfView * 0.5f)
        return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(eye, point, hit, obstacles, engine::QueryTriggerInteraction::Ignore)) return true;
    const engine::Transform* met = hit.transform.get();
    // The target's own collider may be on an obstacle layer and stop the line first; that still
    // counts as seen.
    return met && met->IsChildOf(target);
}

template <class Base>
void vControlAI<Base>::FindTarget() {
    const engine::Vector3 position = this->transform().position();
    // The results go into the fixed array seen_, so at most 16 colliders are considered in one
    // look.
    const int count =
        engine::Physics::OverlapSphereNonAlloc(position + engine::Vector3::up * eyeHeight, maxDetectDistance, seen_,
                                               detectionLayer, engine::QueryTriggerInteraction::Ignore);
    engine::Transform* nearest = nullptr;
    float nearestDistance = engine::Mathf::Infinity;
    for (int i = 0; i < count; ++i) {
        engine::Transform* candidate = vAIDetail::HealthOwner(seen_[static_cast<std::size_t>(i)]->gameObject());
        // A body can have several colliders that lead to the same owner; colliders without a
        // health controller above them are passed over.
        if (!candidate || candidate == nearest) continue;
        const float distance = engine::Vector3::Distance(position, candidate->position());
        // Distance is compared first, so the line of sight is tested only for candidates that
        // would become the nearest.
        if (distance >= nearestDistance || !CanSeeTarget(*candidate)) continue;
        nearest = candidate;
        nearestDistance = distance;
    }
    if (nearest) SetCurrentTarget(nearest);
}

template <class Base>
void vControlAI<Base>::TakeDamage(vDamage damage) {
    Base::TakeDamage(damage);
    // The base call may have killed the AI, so isDead is read after it. An existing target is
    // kept, whoever strikes.
    if (this->isDead || currentTarget.transform || !damage.sender) return;
    engine::Transform* attacker = vAIDetail::HealthOwner(damage.sender->gameObject());
    // A sender beyond lostTargetDistance is dropped again by the next UpdateAI.
    if (attacker && Looks(*attacker)) SetCurrentTarget(attacker);
}

template <class Base>
void vControlAI<Base>::UpdateBehaviour() {
    engine::Vector3 leaderPoint;
    vAIMovementSpeed pace = vAIMovementSpeed::Walking;
    // An AI with a companion component never patrols: when there is nothing to follow it stands
    // still.
    if (const vAICompanion* companion = companion_.get()) {
        if (companion->FollowDestination(this->transform().position(), leaderPoint, pace))
            MoveTo(leaderPoint, pace);
        else
            Stop();
        return;
    }
    UpdatePatrol();
}

template <class Base>
void vControlAI<Base>::UpdatePatrol() {
    const vWaypointArea* area = waypointArea.get();
    const int count = area ? area->ValidPointCount() : 0;
    if (count == 0) return Stop();
    // The number of valid points can shrink between updates, or the area can be replaced.
    if (waypointIndex_ >= count) waypointIndex_ = 0;
    const vWaypoint* waypoint = area->GetValidPoint(waypointIndex_);
    // MoveTo has to come before isInDestination, which judges the destination stored here.
    MoveTo(waypoint->position(), patrolSpeed);
    if (!isInDestination()) {
        // Reloaded on every update of the walk, so the full stay is left on arrival.
        stayTimer_ = waypoint->timeToStay;
        return;
    }
    this->input = engine::Vector3::zero;
    stayTimer_ -= engine::Time::deltaTime();
    // After the last point the round starts again: with 3 points, index 2 goes to 0.
    if (stayTimer_ <= 0) waypointIndex_ = (waypointIndex_ + 1) % count;
}

template <class Base>
void vControlAI<Base>::MoveTo(const engine::Vector3& destination, vAIMovementSpeed speed) {
    destination_ = destination;
    movementSpeed_ = speed;
    // Idle stores the destination but starts no walk.
    moving_ = speed != vAIMovementSpeed::Idle;
}

// The plan is kept, so a later MoveTo to about the same place can go on with it.
template <class Base>
void vControlAI<Base>::Stop() {
    moving_ = false;
    this->input = engine::Vector3::zero;
}

// An AI with no walk under way counts as having arrived.
template <class Base>
bool vControlAI<Base>::isInDestination() const {
    return !moving_ || remainingDistance() <= stopDistance;
}

template <class Base>
float vControlAI<Base>::remainingDistance() const {
    const engine::NavMeshAgent* agent = navMeshAgent.get();
    // The plan may be for where the destination was (until it is planned again): the rest of the
    // plan and the destination's move since.
    if (useNavMeshAgent && agent && planned_ && agent->hasPath())
        return agent->remainingDistance() + vAIDetail::Level(destination_ - plannedDestination_).magnitude();
    return vAIDetail::Level(destination_ - this->transform().position()).magnitude();
}

// The caller must have checked that the agent exists and is on the navigation mesh. A missing plan
// is made at once; an existing one is replaced only when the destination has moved far enough and
// updatePathTime has passed.
template <class Base>
void vControlAI<Base>::RepathIfDue() {
    engine::NavMeshAgent& agent = *navMeshAgent;
    pathTimer_ -= engine::Time::deltaTime();
    const float away = vAIDetail::Level(plannedDestination_ - this->transform().position()).magnitude();
    // With repathDistance 0.5, a destination 20 m away may move 2 m before a new plan, and one 3 m
    // away 0.5 m.
    const float allowed = engine::Mathf::Max(repathDistance, vAIDetail::kRepathShareOfDistance * away);
    const bool moved = (destination_ - plannedDestination_).sqrMagnitude() > allowed * allowed;
    if (planned_ && agent.hasPath() && !(moved && pathTimer_ <= 0)) return;
    // A refused destination leaves planned_ false, so the next update tries again and the AI
    // meanwhile walks straight.
    planned_ = agent.SetDestination(destination_);
    plannedDestination_ = destination_;
    pathTimer_ = updatePathTime;
}

template <class Base>
void vControlAI<Base>::UpdateMovement() {
    if (!moving_ || this->isDead || this->ragdolled) {
        this->input = engine::Vector3::zero;
        return;
    }
    const engine::Transform& self = this->transform();
    engine::Vector3 toward = destination_ - self.position();
    engine::NavMeshAgent* agent = navMeshAgent.get();
    if (useNavMeshAgent && agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) {
        RepathIfDue();
        // Steers at the next corner of the path; without a plan, toward stays the straight line to
        // the destination.
        if (planned_) toward = agent->steeringTarget() - self.position();
    } else {
        // Makes remainingDistance measure the straight line, and forces a new plan once the agent
        // can be used again.
        planned_ = false;
    }
    if (isInDestination()) {
        this->input = engine::Vector3::zero;
        return;
    }
    const engine::Vector3 direction = vAIDetail::Level(toward).normalized();
    // Turning comes before the conversion to local space below, so input matches the new facing.
    // While strafing, the facing is left to others.
    if (!this->isStrafing) this->RotateTo(direction);
    // Strafing at a run with the goal directly to the right gives (1, 0, 0); facing the goal gives
    // (0, 0, 1).
    this->input = vAIDetail::Level(self.InverseTransformDirection(direction)).normalized() * Magnitude(movementSpeed_);
}

template <class Base>
void vControlAI<Base>::SetWaypointArea(vWaypointArea* area) {
    waypointArea = area;
    waypointIndex_ = 0;
}

template <class Base>
vWaypointArea* vControlAI<Base>::GetWaypointArea() const {
    return waypointArea.get();
}

template <class Base>
engine::Transform* vControlAI<Base>::CurrentTarget() const {
    return currentTarget.transform.get();
}

template <class Base>
void vControlAI<Base>::SetCurrentTarget(engine::Transform* target) {
    currentTarget.transform = target;
    // The health is kept with the target, so UpdateAI needs no component search each frame.
    currentTarget.health = target ? target->gameObject().template GetComponent<vHealthController>() : nullptr;
    currentTarget.lastKnownPosition = target ? target->position() : this->transform().position();
}

template <class Base>
void vControlAI<Base>::RemoveCurrentTarget() {
    currentTarget = vAITarget{};
    // TargetPoint falls back on this position when there is no target, so it must not stay at the
    // world origin.
    currentTarget.lastKnownPosition = this->transform().position();
    // Ends a chase toward the old target; the behaviour sets the next walk.
    Stop();
}

template <class Base>
void vControlAI<Base>::ResetBehaviour() {
    // Virtual, so a combat layer also leaves combat here.
    RemoveCurrentTarget();
    waypointIndex_ = 0;
    stayTimer_ = 0;
    // The agent's path is dropped below, so the next walk has to plan anew.
    planned_ = false;
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->ResetPath();
}

template <class Base>
void vControlAI<Base>::CheckHealth() {
    const bool wasDead = this->isDead;
    Base::CheckHealth();
    if (wasDead || !this->isDead) return;
    moving_ = false;
    // The base call may already have run RemoveComponents, so the agent is fetched only now.
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->ResetPath();
}

// The agent goes first, because the base version ends by destroying this component.
template <class Base>
void vControlAI<Base>::RemoveComponents() {
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) this->gameObject().world().Destroy(*agent);
    Base::RemoveComponents();
}

/*
 * Drives the tram from stop to stop by giving its navigation agent one destination at a time.
 * Start finds the agent and sends it to the first stop, Update picks the next on arrival, and the
 * trigger handlers hold and release the tram. Destinations are set only in MoveToNextWaypoint,
 * which does nothing while isMoving is false.
 */
#include "modes/rides/TramNavMeshMovement.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"

namespace {

// The agent brakes to a stop at its stopping distance, which a float may read a hair beyond.
constexpr float kArrivedWithin = 0.01f;  // m

}  // namespace

void TramNavMeshMovement::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    if (!agent) {
        engine::Log::Warning("TramNavMeshMovement on {}: no navigation agent on the tram; it stays where it is.",
                             gameObject().name());
        return;
    }
    agent->speed = speed;
    if (!HasLine()) {
        engine::Log::Error("TramNavMeshMovement on {}: a line needs at least two waypoints; the tram stays where it is.",
                           gameObject().name());
        return;
    }
    MoveToNextWaypoint();
}

void TramNavMeshMovement::Update() {
    if (!HasLine() || !agent) return;
    // The remaining distance means little until the path is worked out, so a pending path is ruled
    // out first.
    if (agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance + kArrivedWithin) return;
    const int last = static_cast<int>(waypoints.size()) - 1;
    // The turn is made before the step, which keeps the index within the list. With three stops,
    // index 2 turns to -1 and gives 1, then 0, where +1 gives 1 again.
    if (currentIndex >= last)
        direction = -1;
    else if (currentIndex <= 0)
        direction = 1;
    currentIndex += direction;
    MoveToNextWaypoint();
}

void TramNavMeshMovement::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) StopTram();
}

void TramNavMeshMovement::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) ResumeTram();
}

void TramNavMeshMovement::StopTram() {
    isMoving = false;
    if (agent) agent->SetIsStopped(true);
}

void TramNavMeshMovement::ResumeTram() {
    if (isMoving) return;
    isMoving = true;
    if (agent) agent->SetIsStopped(false);
    MoveToNextWaypoint();
}

void TramNavMeshMovement::MoveToNextWaypoint() {
    if (!isMoving || waypoints.empty() || !agent) return;
    agent->SetDestination(waypoints[static_cast<std::size_t>(currentIndex)]);
}

#pragma once
// A tram that shuttles along a line of waypoints on the walkable area (0, 1, ... last, last - 1, ... 0,
// 1 ...), driven by the navigation agent on its object, and halts while the player stands in its trigger.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class NavMeshAgent;
}

class TramNavMeshMovement : public engine::Behaviour {
    ENGINE_COMPONENT(TramNavMeshMovement)
public:
    std::vector<engine::Vector3> waypoints;  // the line's stops, in order
    float speed = 3.5f;                      // m/s
    int currentIndex = 0;                    // the stop the tram heads for
    int direction = 1;                       // +1 along the list, -1 back
    bool isMoving = true;                    // false while the player holds the tram
    engine::Ref<engine::NavMeshAgent> agent;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StopTram();
    void ResumeTram();

private:
    bool HasLine() const { return waypoints.size() >= 2; }
    void MoveToNextWaypoint();
};

#pragma once
// Stand-in for the third-person controller package: patrol waypoints and the areas that group them.
// A waypoint is a scene object of its own; an AI given an area walks its valid waypoints in order,
// stays at each for the waypoint's time, and starts again from the first.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

class vWaypoint : public vBehaviour {
    ENGINE_COMPONENT(vWaypoint)
public:
    bool isValid = true;
    float timeToStay = 0;  // seconds an AI waits here before it goes on

    engine::Vector3 position() const;
};

class vWaypointArea : public vBehaviour {
    ENGINE_COMPONENT(vWaypointArea)
public:
    std::vector<engine::Ref<vWaypoint>> waypoints;

    // The waypoint at `index` among the valid ones that still exist, or null.
    vWaypoint* GetValidPoint(int index) const;
    int ValidPointCount() const;
    bool Contains(const vWaypoint& waypoint) const;
};

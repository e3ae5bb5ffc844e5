/*
 * Looks up an area's waypoints afresh on each call, so validity changes take effect at once and
 * can shift the indices.
 */
#include "kits/third_person/ai/vWaypointArea.h"

#include "engine/core/Transform.h"

engine::Vector3 vWaypoint::position() const { return transform().position(); }

// The index counts down on valid points only: with B invalid among A, B, C, index 1 gives C. A
// negative index or one past the end gives null.
vWaypoint* vWaypointArea::GetValidPoint(int index) const {
    for (const engine::Ref<vWaypoint>& waypoint : waypoints) {
        vWaypoint* point = waypoint.get();
        if (!point || !point->isValid) continue;
        if (index-- == 0) return point;
    }
    return nullptr;
}

int vWaypointArea::ValidPointCount() const {
    int count = 0;
    for (const engine::Ref<vWaypoint>& waypoint : waypoints)
        if (waypoint && waypoint->isValid) ++count;
    return count;
}

bool vWaypointArea::Contains(const vWaypoint& waypoint) const {
    for (const engine::Ref<vWaypoint>& point : waypoints)
        if (point.get() == &waypoint) return true;
    return false;
}

#pragma once
// A walk over the navigation area as a line of corners, from the start to the end. The corner list
// keeps its storage between calculations, so that a path recalculated every frame allocates nothing
// once it has held its longest walk.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  // reaches the destination
    PathPartial,   // ends at the reachable point nearest the destination
    PathInvalid,   // no path: an end is off the navigation area
};

class NavMeshPath {
public:
    NavMeshPathStatus status() const { return status_; }
    const std::vector<Vector3>& corners() const { return corners_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavigationWorld;
    friend class NavMeshAgent;
    friend class NavMesh;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine

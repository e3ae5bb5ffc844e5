#pragma once
// The walkable area of the scene: the triangles of every enabled NavMeshSurface, each with an area
// index (0 to 31) that area masks select.
#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    int mask = 0;  // the area bit of the triangle found
    bool hit = false;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest walkable point within maxDistance of sourcePosition, on a triangle whose area is in
    // areaMask. Ties go to the surface enabled first.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
};

}  // namespace engine

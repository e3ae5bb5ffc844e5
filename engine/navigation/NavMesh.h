#pragma once
// The walkable area of the scene: the triangles of every enabled NavMeshSurface, each with an area
// index (0 to 31) that area masks select.
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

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
    // How far the ends of a path asked for by position may lie from the walkable area.
    static constexpr float kPathEndReach = 2.0f;

    // The nearest walkable point within maxDistance of sourcePosition, on a triangle whose area is in
    // areaMask. Ties go to the surface enabled first.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // The shortest walk between the walkable points nearest the two positions (each within
    // kPathEndReach), around holes and borders, turning at their very corners (an agent's own paths
    // keep its radius from them). False, with an invalid path, when an end is off the area; a
    // target that cannot be reached gives a partial path to the nearest reachable point.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
};

}  // namespace engine

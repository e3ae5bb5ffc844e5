#pragma once
// Exact tests of one query against one collider: rays (analytic for the primitives, the mesh's tree
// for meshes), sweeps (in closed form for spheres and capsules, by conservative advancement on
// distance for boxes) and overlaps.
#include "engine/physics/internal/Records.h"

namespace engine::detail {

struct ContactResult {
    bool startedInside = false;  // sweeps only: the shape touched the collider where it started
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
    int triangleIndex = -1;
    Vector3 barycentric;  // mesh rays: the hit point's weights on the triangle's corners
};

// A ray from origin along the unit direction. Misses when it starts inside the collider (and, for
// meshes, when it meets a triangle from behind).
bool RayTest(const ColliderRecord& target, const Vector3& origin, const Vector3& direction, float maxDistance,
             ContactResult& result);
// The query shape swept along the unit direction.
bool SweepTest(const WorldShape& cast, const Vector3& direction, float maxDistance, const ColliderRecord& target,
               ContactResult& result);
bool OverlapTest(const WorldShape& query, const ColliderRecord& target);

}  // namespace engine::detail

/*
 * Answers containment, overlap, distance and ray queries on an axis-aligned box, working from its
 * lowest and highest corners. Comparisons include the faces, so a point on a face is contained and
 * boxes that only touch intersect.
 */
#include "engine/math/Bounds.h"

#include <utility>

#include "engine/math/Ray.h"

namespace engine {

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

// Two opposite corners are enough: a box that holds both holds everything between them.
void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max();
    const Vector3 otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y), Mathf::Clamp(point.z, lo.z, hi.z)};
}

// A point inside the box is its own closest point, so the result is 0.
float Bounds::SqrDistance(const Vector3& point) const { return (point - ClosestPoint(point)).sqrMagnitude(); }

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: the ray is inside the box between the latest entry and the earliest exit over the axes.
    distance = 0.0f;
    float entry = Mathf::NegativeInfinity;
    float exit = Mathf::Infinity;
    const Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // Nearly parallel to this pair of faces: dividing would be useless, and the origin alone
        // decides whether the ray lies between them.
        if (Mathf::Abs(direction) < 1e-8f) {
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float near = (lo[axis] - origin) / direction;
        float far = (hi[axis] - origin) / direction;
        // A negative direction meets the high face first: from origin 5 with direction -1, the
        // slab 0..2 gives 5 and 3, swapped to 3 and 5.
        if (near > far) std::swap(near, far);
        entry = Mathf::Max(entry, near);
        exit = Mathf::Min(exit, far);
        if (entry > exit) return false;
    }
    // The exit lies behind the origin, so the whole box does.
    if (exit < 0.0f) return false;
    // An origin inside the box has a negative entry, reported as 0. The distance counts in lengths
    // of the direction vector.
    distance = Mathf::Max(entry, 0.0f);
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

}  // namespace engine

/*
 * Tests one ray, swept shape or resting shape against one collider, picking the method by the
 * kinds of shape involved; wheels are never hit. Rays against boxes, capsules and spheres are
 * solved directly, while rays against meshes go through Bullet's triangle raycast in mesh space.
 * Sweeps of spheres and capsules use the round sweep functions, and other shapes advance in steps
 * sized by the measured gap. For mesh sweeps and overlaps the tree proposes triangles in mesh
 * space, MeshFrame carries their corners to the world, and the exact test runs there. Directions
 * must have unit length, because the parameters solved for are used as distances.
 */
#include "engine/physics/internal/Narrowphase.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/internal/MeshTree.h"
#include "engine/physics/internal/RoundSweep.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace engine::detail {

namespace {

// How far short of a contact a sweep stops to read the contact.
constexpr float kStandOff = 1e-3f;
// The most steps one box sweep may take; a sweep that uses them all reports no hit.
constexpr int kSweepIterations = 64;

// Ray against a sphere; false when the origin is inside or the sphere is behind.
bool RaySphere(const Vector3& center, float radius, const Vector3& origin, const Vector3& direction, float& t) {
    const Vector3 m = origin - center;
    // Negative inside the sphere and zero on its surface, so an origin exactly on the surface is a
    // miss too.
    const float c = m.sqrMagnitude() - radius * radius;
    if (c <= 0.0f) return false;
    const float b = Vector3::Dot(m, direction);
    // The origin is outside by now, so a ray whose direction leads away from the centre can't
    // reach the sphere.
    if (b > 0.0f) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    // The smaller root is the entry point. With the centre 5 ahead and radius 1, b is -5, c is 24
    // and the discriminant is 1, so t is 5 - 1 = 4.
    t = -b - std::sqrt(discriminant);
    return true;
}

// Slab test in the box's own axes: the ray is inside the box where its spans between the three
// pairs of faces overlap. The rotation keeps lengths, so distances found in box space hold in the
// world. For half extents of 1 and a ray from x = -3 along +x, the x span is 2 to 4, which gives
// distance 2 and normal -x.
bool RayBox(const WorldShape& box, const Vector3& origin, const Vector3& direction, float maxDistance,
            ContactResult& result) {
    const bool unturned = box.Unturned();
    const Quaternion inverse = Quaternion::Inverse(box.rotation);
    const Vector3 o = unturned ? origin - box.center : inverse * (origin - box.center);
    const Vector3 d = unturned ? direction : inverse * direction;
    // Starting the exit at maxDistance makes a box that lies beyond the reach fail the same enter
    // > exit check as a ray that passes beside it.
    float enter = 0.0f, exit = maxDistance;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float h = box.halfExtents[axis];
        // A ray parallel to these faces never crosses them, so it misses if it starts outside the
        // slab and is otherwise unlimited by this axis. Skipping the axis also avoids dividing by
        // almost zero.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (std::fabs(o[axis]) > h) return false;
            continue;
        }
        float near = (-h - o[axis]) / d[axis];
        float far = (h - o[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        // The last face plane to be crossed is the one the ray enters by, so its axis gives the
        // normal. The comparison is strict, so an origin lying on the entry face leaves enterAxis
        // at -1 and counts as a miss.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    if (enterAxis < 0) return false;  // the origin is inside
    Vector3 localNormal;
    localNormal[enterAxis] = d[enterAxis] > 0 ? -1.0f : 1.0f;
    result.distance = enter;
    result.point = origin + direction * enter;
    result.normal = unturned ? localNormal : box.rotation * localNormal;
    return true;
}

// Tests the cylindrical side first, then a sphere at each end, and keeps the nearest entry. The
// result is written only on a hit.
bool RayCapsule(const WorldShape& capsule, const Vector3& origin, const Vector3& direction, float maxDistance,
                ContactResult& result) {
    const Vector3 a = capsule.SegmentStart(), b = capsule.SegmentEnd();
    const float r = capsule.radius;
    if ((ClosestPointOnSegment(a, b, origin) - origin).sqrMagnitude() <= r * r) return false;
    float best = maxDistance;
    bool hit = false;
    Vector3 normal;
    const Vector3 ab = b - a;
    const float lengthSq = ab.sqrMagnitude();
    if (lengthSq > 1e-12f) {
        const Vector3 ao = origin - a;
        // Taking out the parts along the capsule's axis reduces the side to a circle in the plane
        // across it. For a segment from (0, -1, 0) to (0, 1, 0), radius 0.5 and a ray from (-3, 0,
        // 0) along +x, qa is 1, qb is -6 and qc is 8.75, so t is (6 - 1) / 2 = 2.5.
        const Vector3 dPerp = direction - ab * (Vector3::Dot(direction, ab) / lengthSq);
        const Vector3 mPerp = ao - ab * (Vector3::Dot(ao, ab) / lengthSq);
        const float qa = dPerp.sqrMagnitude();
        const float qb = 2.0f * Vector3::Dot(dPerp, mPerp);
        const float qc = mPerp.sqrMagnitude() - r * r;
        const float discriminant = qb * qb - 4.0f * qa * qc;
        // A ray along the axis has qa near zero and no side entry to solve for; the end spheres
        // decide it.
        if (qa > 1e-12f && discriminant >= 0.0f) {
            const float t = (-qb - std::sqrt(discriminant)) / (2.0f * qa);
            const float s = Vector3::Dot(ao + direction * t, ab) / lengthSq;
            // The quadratic describes an endless cylinder, so the hit counts only where s places
            // it between the two segment ends. Past them the end spheres take over.
            if (t >= 0.0f && t <= best && s >= 0.0f && s <= 1.0f) {
                best = t;
                hit = true;
                normal = (mPerp + dPerp * t).normalized();
            }
        }
    }
    // Whole spheres can be tested although only their outer halves belong to the surface: the
    // inner halves lie within the cylinder, so a ray reaching them from outside has already met
    // the side.
    for (const Vector3& cap : {a, b}) {
        float t = 0.0f;
        if (RaySphere(cap, r, origin, direction, t) && t <= best) {
            best = t;
            hit = true;
            normal = (origin + direction * t - cap).normalized();
        }
    }
    if (!hit) return false;
    result.distance = best;
    result.point = origin + direction * best;
    result.normal = normal;
    return true;
}

// Mesh space: the tree's own coordinates, before the transform's scale, rotation and position.
struct MeshFrame {
    // The axes are rotated once here so that ToWorld, which runs for three corners of each
    // triangle tested, needs only sums and products.
    explicit MeshFrame(const WorldShape& shape)
        : position(shape.center),
          rotation(shape.rotation),
          inverse(Quaternion::Inverse(shape.rotation)),
          scale(shape.scale),
          axes{shape.rotation * Vector3::right, shape.rotation * Vector3::up, shape.rotation * Vector3::forward} {}
    // Undoes ToWorld in reverse order: position, then rotation, then scale.
    Vector3 ToLocal(const Vector3& world) const {
        const Vector3 v = inverse * (world - position);
        return {Divide(v.x, scale.x), Divide(v.y, scale.y), Divide(v.z, scale.z)};
    }
    // The result is deliberately not normalized. Its length carries the scale, so the same t means
    // the same world distance in both spaces: at scale 2 a unit direction becomes 0.5 long, and t
    // = 4 covers 2 mesh units, which are 4 in the world.
    Vector3 DirectionToLocal(const Vector3& world) const {
        const Vector3 v = inverse * world;
        return {Divide(v.x, scale.x), Divide(v.y, scale.y), Divide(v.z, scale.z)};
    }
    Vector3 ToWorld(const Vector3& local) const {
        return position + axes[0] * (local.x * scale.x) + axes[1] * (local.y * scale.y) + axes[2] * (local.z * scale.z);
    }
    // Normals divide by the scale where points multiply by it, which keeps them perpendicular to a
    // stretched surface. With scale (2, 1, 1), a normal along (1, 1, 0) turns to (0.5, 1, 0)
    // before it is normalized.
    Vector3 NormalToWorld(const btVector3& local) const {
        const Vector3 n = FromBullet(local);
        return (rotation * Vector3(Divide(n.x, scale.x), Divide(n.y, scale.y), Divide(n.z, scale.z))).normalized();
    }
    // The half extents, in mesh space, of the local box around a world box of half extents e.
    Vector3 LocalHalfExtents(const Vector3& e) const {
        Vector3 half;
        for (int i = 0; i < 3; ++i) {
            const Vector3& axis = axes[i];
            // Projects the world box onto this mesh axis, taking absolute values so that the
            // farthest corner counts, and then undoes the scale. The scale's sign is dropped
            // because a half extent can't be negative.
            half[i] = Divide(std::fabs(axis.x) * e.x + std::fabs(axis.y) * e.y + std::fabs(axis.z) * e.z,
                             std::fabs(scale[i]));
        }
        return half;
    }
    // An axis scaled to nothing yields 0 instead of an infinity or NaN that would spread through
    // the tree queries.
    static float Divide(float v, float s) { return std::fabs(s) > 1e-12f ? v / s : 0.0f; }

    Vector3 position;
    Quaternion rotation;
    Quaternion inverse;
    Vector3 scale;
    Vector3 axes[3];  // the mesh's axes in the world
};

// The weights of a point of a triangle on its three corners (the triangle's own space).
Vector3 Barycentric(const TriangleMesh& mesh, int triangle, const Vector3& point) {
    const std::size_t first = static_cast<std::size_t>(triangle) * 3;
    // An index outside the mesh gives all-zero weights, which no real point has, since real
    // weights add up to 1.
    if (triangle < 0 || first + 2 >= mesh.indices.size()) return {};
    const Vector3& a = mesh.vertices[static_cast<std::size_t>(mesh.indices[first])];
    const Vector3& b = mesh.vertices[static_cast<std::size_t>(mesh.indices[first + 1])];
    const Vector3& c = mesh.vertices[static_cast<std::size_t>(mesh.indices[first + 2])];
    const Vector3 ab = b - a, ac = c - a, ap = point - a;
    const float d00 = Vector3::Dot(ab, ab), d01 = Vector3::Dot(ab, ac), d11 = Vector3::Dot(ac, ac);
    const float d20 = Vector3::Dot(ap, ab), d21 = Vector3::Dot(ap, ac);
    const float denominator = d00 * d11 - d01 * d01;
    // A triangle with no area has no unique weights, so the first corner gets all of it.
    if (std::fabs(denominator) < 1e-12f) return {1, 0, 0};
    // Solves point = a + v * ab + w * ac by Cramer's rule. For corners (0,0,0), (1,0,0), (0,1,0)
    // and the point (0.25, 0.5, 0), v is 0.25 and w is 0.5, which leaves 0.25 for the first
    // corner.
    const float v = (d11 * d20 - d01 * d21) / denominator;
    const float w = (d00 * d21 - d01 * d20) / denominator;
    return {1.0f - v - w, v, w};
}

bool RayMesh(const ColliderRecord& target, const Vector3& origin, const Vector3& direction, float maxDistance,
             ContactResult& result) {
    if (!target.mesh) return false;
    struct Callback : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        // Bullet stores the returned fraction as the new limit, so later triangles are reported
        // only if they are nearer. The last report is therefore the nearest hit.
        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangle) override {
            hitNormal = normal;
            triangleIndex = triangle;
            return fraction;
        }
        btVector3 hitNormal{0, 0, 0};
        int triangleIndex = -1;
    };
    const MeshFrame frame(target.world);
    const btVector3 from = ToBullet(frame.ToLocal(origin));
    // The far end is a real point, so maxDistance must be finite; QueryEngine::Reach turns an
    // infinite one into a length beforehand.
    const btVector3 to = ToBullet(frame.ToLocal(origin + direction * maxDistance));
    Callback callback(from, to, btTriangleRaycastCallback::kF_FilterBackfaces);
    target.mesh->tree->performRaycast(&callback, from, to);
    if (callback.triangleIndex < 0) return false;
    // Scaling and rotating keep ratios along a line, so the fraction found in mesh space also
    // holds for the world ray.
    result.distance = callback.m_hitFraction * maxDistance;
    result.point = origin + direction * result.distance;
    result.normal = frame.NormalToWorld(callback.hitNormal);
    result.triangleIndex = callback.triangleIndex;
    result.barycentric = Barycentric(*target.mesh->data, callback.triangleIndex, frame.ToLocal(result.point));
    return true;
}

bool IsRound(const WorldShape& shape) { return shape.kind == ShapeKind::Sphere || shape.kind == ShapeKind::Capsule; }

// Box sweeps, by conservative advancement: each move is as far as the shape can go before it could reach the
// plane that separates it from the target. It stops a little short, where the distance test still
// gives witness points, and the last stretch is taken along the separating plane's normal.
bool Advance(ConvexProxy& cast, const btVector3& start, const Vector3& direction, float maxDistance,
             const ConvexProxy& target, ContactResult& result) {
    float t = 0.0f;
    for (int i = 0; i < kSweepIterations; ++i) {
        cast.pose.setOrigin(start + ToBullet(direction * t));
        const Separation s = Separate(cast, target);
        // Only the first step can have t at zero, since each later one moves forward. Touching at
        // the start is flagged by startedInside and leaves the distance, point and normal at their
        // defaults.
        if (t == 0.0f && (s.overlapping || s.distance < kTouching)) {
            result = {};
            result.startedInside = true;
            return true;
        }
        if (s.overlapping) {  // slipped past the stand-off: report where it stands
            result = {};
            result.distance = t;
            result.point = FromBullet(cast.pose.getOrigin());
            result.normal = -direction;
            return true;
        }
        // How much of each unit of travel closes the gap. The normal points from the target
        // towards the cast shape, so a value at or below zero means sliding past or moving away,
        // and nothing will be hit.
        const float closing = -Vector3::Dot(direction, s.normal);
        if (closing <= 1e-6f) return false;
        // Near enough to finish by division. Head on from a gap of 1, the first step is 0.999, the
        // gap left is 0.001, and the reported distance is 0.999 + 0.001 = 1.
        if (s.distance <= 2.0f * kStandOff) {
            const float distance = t + s.distance / closing;
            if (distance > maxDistance) return false;
            result = {};
            result.distance = distance;
            result.point = s.pointOnB;
            result.normal = s.normal;
            return true;
        }
        // The gap here is over twice the stand-off, so the step is always positive. A slanted
        // approach closes the gap more slowly and takes a longer step: a gap of 1 with closing 0.5
        // gives 1.998.
        t += (s.distance - kStandOff) / closing;
        if (t > maxDistance) return false;
    }
    return false;
}

bool SweepMesh(const WorldShape& cast, const Vector3& direction, float maxDistance, const ColliderRecord& target,
               ContactResult& result) {
    if (!target.mesh) return false;
    const MeshFrame frame(target.world);
    const bool round = IsRound(cast);
    const RoundShape roundCast = round ? RoundShape::Of(cast) : RoundShape{};
    std::optional<ConvexProxy> proxy;
    if (!round) proxy.emplace(cast);
    // A copy, because Advance moves the proxy's pose and the same proxy serves every triangle;
    // each sweep has to begin from the original place.
    const btVector3 start = proxy ? proxy->pose.getOrigin() : btVector3(0, 0, 0);
    bool found = false;
    // The nearest touch (the first found of two as near), or the first triangle it starts inside.
    auto visit = [&](const MeshTree::Triangle& triangle) {
        // Once a triangle is found at the start nothing can beat it, so the rest of the visits do
        // no work.
        if (!(found && result.startedInside)) {
            const Vector3 a = frame.ToWorld(triangle.a), b = frame.ToWorld(triangle.b), c = frame.ToWorld(triangle.c);
            // After a touch, only a nearer one counts.
            const float reach = found ? std::nextafter(result.distance, 0.0f) : maxDistance;
            ContactResult candidate;
            const bool touched = round ? SweepRoundTriangle(roundCast, direction, reach, a, b, c, candidate)
                                       : Advance(*proxy, start, direction, reach,
                                                 ConvexProxy(ToBullet(a), ToBullet(b), ToBullet(c)), candidate);
            if (touched && (!found || candidate.startedInside || candidate.distance < result.distance)) {
                result = candidate;
                result.triangleIndex = triangle.index;
                found = true;
            }
        }
        // The tree drops boxes beyond the returned reach. Zero after a start inside ends the
        // search as early as the tree allows.
        return found ? (result.startedInside ? 0.0f : result.distance) : maxDistance;
    };
    target.mesh->triangles->ForEachAlong(frame.ToLocal(cast.bounds.center), frame.DirectionToLocal(direction),
                                         frame.LocalHalfExtents(cast.bounds.extents), maxDistance, visit);
    return found;
}

// The tree walk has no way to stop early, so the flag turns the remaining visits into immediate
// returns after the first overlap.
bool OverlapMesh(const WorldShape& query, const ColliderRecord& target) {
    if (!target.mesh) return false;
    const MeshFrame frame(target.world);
    const ConvexProxy proxy(query);
    bool overlapping = false;
    const Vector3 centre = frame.ToLocal(query.bounds.center), half = frame.LocalHalfExtents(query.bounds.extents);
    target.mesh->triangles->ForEachOverlapping(centre - half, centre + half, [&](const MeshTree::Triangle& triangle) {
        if (overlapping) return;
        const ConvexProxy other(ToBullet(frame.ToWorld(triangle.a)), ToBullet(frame.ToWorld(triangle.b)),
                                ToBullet(frame.ToWorld(triangle.c)));
        overlapping = Separate(proxy, other).overlapping;
    });
    return overlapping;
}

}  // namespace

// On a miss the result is left untouched. The primitives fill in only distance, point and normal,
// so callers should pass a fresh result for each test or triangleIndex and barycentric may be left
// from an earlier one.
bool RayTest(const ColliderRecord& target, const Vector3& origin, const Vector3& direction, float maxDistance,
             ContactResult& result) {
    const WorldShape& shape = target.world;
    switch (shape.kind) {
        case ShapeKind::Box:
            return RayBox(shape, origin, direction, maxDistance, result);
        case ShapeKind::Capsule:
            return RayCapsule(shape, origin, direction, maxDistance, result);
        case ShapeKind::Sphere: {
            float t = 0.0f;
            if (!RaySphere(shape.center, shape.radius, origin, direction, t) || t > maxDistance) return false;
            result.distance = t;
            result.point = origin + direction * t;
            result.normal = (result.point - shape.center).normalized();
            return true;
        }
        case ShapeKind::Mesh:
            return RayMesh(target, origin, direction, maxDistance, result);
        case ShapeKind::Wheel:
            return false;
    }
    return false;
}

// The target's kind is settled before the cast's, because a mesh needs its triangles visited
// whichever shape is moving.
bool SweepTest(const WorldShape& cast, const Vector3& direction, float maxDistance, const ColliderRecord& target,
               ContactResult& result) {
    if (target.world.kind == ShapeKind::Wheel) return false;
    if (target.world.kind == ShapeKind::Mesh) return SweepMesh(cast, direction, maxDistance, target, result);
    if (IsRound(cast)) return SweepRound(RoundShape::Of(cast), direction, maxDistance, target.world, result);
    ConvexProxy proxy(cast);
    const ConvexProxy other(target.world);
    return Advance(proxy, proxy.pose.getOrigin(), direction, maxDistance, other, result);
}

bool OverlapTest(const WorldShape& query, const ColliderRecord& target) {
    if (target.world.kind == ShapeKind::Wheel) return false;
    if (target.world.kind == ShapeKind::Mesh) return OverlapMesh(query, target);
    return Separate(ConvexProxy(query), ConvexProxy(target.world)).overlapping;
}

}  // namespace engine::detail

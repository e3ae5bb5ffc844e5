#include "engine/physics/internal/RoundSweep.h"

#include <cmath>

#include "engine/physics/internal/Closest.h"

namespace engine::detail {

namespace {

// ---- Rays against grown shapes ---------------------------------------------------------------
// Each gives the distance t in [0, maxDistance] at which a ray from o along the unit direction d
// enters the shape (0 when o is inside), or false.

bool EnterSphere(const Vector3& o, const Vector3& d, const Vector3& center, float radius, float maxDistance, float& t) {
    const Vector3 m = o - center;
    const float c = m.sqrMagnitude() - radius * radius;
    if (c <= 0.0f) {
        t = 0.0f;
        return true;
    }
    const float b = Vector3::Dot(m, d);
    if (b >= 0.0f) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    t = c / (-b + std::sqrt(discriminant));  // the nearer root, without cancellation
    return t <= maxDistance;
}

bool EnterCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float radius,
                  float maxDistance, float& t) {
    const Vector3 axis = b - a;
    const float lengthSq = axis.sqrMagnitude();
    if (lengthSq <= kTiny) return EnterSphere(o, d, a, radius, maxDistance, t);
    const Vector3 m = o - a;
    const float along = Vector3::Dot(m, axis), alongD = Vector3::Dot(d, axis);
    const Vector3 mPerp = m - axis * (along / lengthSq);
    const Vector3 dPerp = d - axis * (alongD / lengthSq);
    const float c = mPerp.sqrMagnitude() - radius * radius;
    if (c <= 0.0f) {  // inside the infinite cylinder: in the capsule, or it can only enter by the near cap
        const float s = along / lengthSq;
        if (s >= 0.0f && s <= 1.0f) {
            t = 0.0f;
            return true;
        }
        return EnterSphere(o, d, s < 0.0f ? a : b, radius, maxDistance, t);
    }
    const float qa = dPerp.sqrMagnitude();
    const float qb = Vector3::Dot(dPerp, mPerp);  // half the linear term
    if (qa <= kTiny || qb >= 0.0f) return false;  // never nearer the axis
    const float discriminant = qb * qb - qa * c;
    if (discriminant < 0.0f) return false;
    const float side = c / (-qb + std::sqrt(discriminant));
    const float s = (along + alongD * side) / lengthSq;
    if (s < 0.0f || s > 1.0f) return EnterSphere(o, d, s < 0.0f ? a : b, radius, maxDistance, t);
    if (side > maxDistance) return false;
    t = side;
    return true;
}

// The unit normal of a flat polygon's first three corners, or zero for a sliver.
Vector3 FlatNormal(const Vector3* corners) {
    const Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float area = normal.magnitude();
    return area > kTiny ? normal / area : Vector3::zero;
}

// A flat convex polygon (a triangle or a parallelogram, corners in order, of unit normal n or a
// sliver of normal zero) grown by radius: the slab over its face, then the capsules of its rims.
// onFace: the entry is over the face.
bool EnterFlat(const Vector3& o, const Vector3& d, const Vector3* corners, int count, const Vector3& normal,
               float radius, float maxDistance, float& t, bool& onFace) {
    onFace = false;
    if (normal.sqrMagnitude() > 0.0f) {
        const float height = Vector3::Dot(o - corners[0], normal);
        const float closing = Vector3::Dot(d, normal);
        float face = -1.0f;
        if (std::fabs(height) <= radius)
            face = 0.0f;
        else if (height * closing < 0.0f)
            face = (std::fabs(height) - radius) / std::fabs(closing);
        else
            return false;  // outside the slab and not closing on it: the rims lie inside the slab
        if (face > maxDistance) return false;
        const Vector3 q = o + d * face;
        bool inside = true;
        for (int i = 0; i < count && inside; ++i) {
            const Vector3& from = corners[i];
            const Vector3& to = corners[(i + 1) % count];
            inside = Vector3::Dot(Vector3::Cross(to - from, q - from), normal) >= 0.0f;
        }
        if (inside) {  // over the face: nothing of the rims comes first, they lie in the slab
            t = face;
            onFace = true;
            return true;
        }
    }
    bool found = false;
    for (int i = 0; i < count; ++i) {
        float rim = 0.0f;
        if (EnterCapsule(o, d, corners[i], corners[(i + 1) % count], radius, found ? t : maxDistance, rim) &&
            (!found || rim < t)) {
            t = rim;
            found = true;
        }
    }
    return found;
}

// A box of half extents h at the origin, grown by radius.
bool EnterRoundedBox(const Vector3& o, const Vector3& d, const Vector3& h, float radius, float maxDistance, float& t) {
    float enter = 0.0f, exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float e = h[axis] + radius;
        if (std::fabs(d[axis]) <= kTiny) {
            if (std::fabs(o[axis]) > e) return false;
            continue;
        }
        float near = (-e - o[axis]) / d[axis];
        float far = (e - o[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    // Where it enters the grown box tells the region: over a face it is a hit, past an edge or a
    // corner it is the capsule of that edge or of the corner's three edges.
    const Vector3 p = o + d * enter;
    Vector3 corner;
    int outside = 0, inside = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (p[axis] > h[axis]) {
            corner[axis] = h[axis];
            ++outside;
        } else if (p[axis] < -h[axis]) {
            corner[axis] = -h[axis];
            ++outside;
        } else {
            inside = axis;
        }
    }
    if (outside <= 1) {
        t = enter;
        return true;
    }
    if (outside == 2) {
        Vector3 a = corner, b = corner;
        a[inside] = -h[inside];
        b[inside] = h[inside];
        return EnterCapsule(o, d, a, b, radius, maxDistance, t);
    }
    bool found = false;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 other = corner;
        other[axis] = -corner[axis];
        float edge = 0.0f;
        if (EnterCapsule(o, d, corner, other, radius, found ? t : maxDistance, edge) && (!found || edge < t)) {
            t = edge;
            found = true;
        }
    }
    return found;
}

// The parallelogram of offsets that take segment a0..b0 onto segment a1..b1: a point at a0 moving
// along d comes within radius of it exactly when the segment does of a1..b1.
void Offsets(const Vector3& a0, const Vector3& b0, const Vector3& a1, const Vector3& b1, Vector3 (&corners)[4]) {
    const Vector3 span = b0 - a0;
    corners[0] = a1;
    corners[1] = b1;
    corners[2] = b1 - span;
    corners[3] = a1 - span;
}

bool EnterSegmentOnSegment(const Vector3& a0, const Vector3& b0, const Vector3& d, const Vector3& a1, const Vector3& b1,
                           float radius, float maxDistance, float& t) {
    Vector3 corners[4];
    Offsets(a0, b0, a1, b1, corners);
    bool onFace = false;
    return EnterFlat(a0, d, corners, 4, FlatNormal(corners), radius, maxDistance, t, onFace);
}

// ---- The contact at the distance found ---------------------------------------------------------

// pOnCast and qOnTarget: the closest points of the cores where the shapes touch. The normal points
// from the target to the cast; the point lies on the target's surface.
void Touch(const Vector3& pOnCast, const Vector3& qOnTarget, float targetRadius, const Vector3& direction,
           float distance, ContactResult& result) {
    Vector3 normal = pOnCast - qOnTarget;
    const float length = normal.magnitude();
    normal = length > kTiny ? normal / length : -direction;
    result = {};
    result.distance = distance;
    result.normal = normal;
    result.point = qOnTarget + normal * targetRadius;
}

// ---- Pairs ------------------------------------------------------------------------------------

bool SweepCores(const RoundShape& cast, const Vector3& d, float maxDistance, const RoundShape& target,
                ContactResult& result) {
    const float radius = cast.radius + target.radius;
    if (SegmentDistance(cast.a, cast.b, target.a, target.b) < radius + kTouching) {
        result = {};
        result.startedInside = true;
        return true;
    }
    const bool castPoint = IsPoint(cast.a, cast.b), targetPoint = IsPoint(target.a, target.b);
    float t = 0.0f;
    bool hit = false;
    if (castPoint)
        hit = EnterCapsule(cast.a, d, target.a, target.b, radius, maxDistance, t);
    else if (targetPoint)
        hit = EnterCapsule(target.a, -d, cast.a, cast.b, radius, maxDistance, t);
    else
        hit = EnterSegmentOnSegment(cast.a, cast.b, d, target.a, target.b, radius, maxDistance, t);
    if (!hit) return false;
    Vector3 p, q;
    ClosestOnSegments(cast.a + d * t, cast.b + d * t, target.a, target.b, p, q);
    Touch(p, q, target.radius, d, t, result);
    return true;
}

Vector3 ClampToBox(const Vector3& p, const Vector3& h) { return Vector3::Max(Vector3::Min(p, h), -h); }

// Whether segment a..b passes through the box of half extents h at the origin.
bool SegmentCrossesBox(const Vector3& a, const Vector3& b, const Vector3& h) {
    const Vector3 d = b - a;
    float enter = 0.0f, exit = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) <= kTiny) {
            if (std::fabs(a[axis]) > h[axis]) return false;
            continue;
        }
        float near = (-h[axis] - a[axis]) / d[axis];
        float far = (h[axis] - a[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    return true;
}

// The twelve edges of the box of half extents h: edge i runs along axis i / 4.
void BoxEdge(const Vector3& h, int edge, Vector3& from, Vector3& to) {
    const int axis = edge / 4, u = (axis + 1) % 3, v = (axis + 2) % 3;
    from[u] = to[u] = edge & 1 ? h[u] : -h[u];
    from[v] = to[v] = edge & 2 ? h[v] : -h[v];
    from[axis] = -h[axis];
    to[axis] = h[axis];
}

// In the box's own frame (centred on it, along its axes).
bool SweepBoxLocal(const RoundShape& cast, const Vector3& d, float maxDistance, const Vector3& h,
                   ContactResult& result) {
    const float r = cast.radius;
    const float reach = r + kTouching;
    const bool point = IsPoint(cast.a, cast.b);
    bool inside = (ClampToBox(cast.a, h) - cast.a).sqrMagnitude() < reach * reach;
    if (!point && !inside) {
        inside =
            (ClampToBox(cast.b, h) - cast.b).sqrMagnitude() < reach * reach || SegmentCrossesBox(cast.a, cast.b, h);
        for (int edge = 0; edge < 12 && !inside; ++edge) {
            Vector3 from, to;
            BoxEdge(h, edge, from, to);
            inside = SegmentDistance(cast.a, cast.b, from, to) < reach;
        }
    }
    if (inside) {
        result = {};
        result.startedInside = true;
        return true;
    }
    // The first touch is an end of the segment on the box, or the segment on one of its edges.
    float best = maxDistance, t = 0.0f;
    int winner = -3;  // -1, -2: an end; 0..11: an edge
    if (EnterRoundedBox(cast.a, d, h, r, best, t)) {
        best = t;
        winner = -1;
    }
    if (!point) {
        if (EnterRoundedBox(cast.b, d, h, r, best, t) && (winner == -3 || t < best)) {
            best = t;
            winner = -2;
        }
        const Vector3 middle = (cast.a + cast.b) * 0.5f;
        const float halfSpan = (cast.b - cast.a).magnitude() * 0.5f;
        for (int edge = 0; edge < 12; ++edge) {
            Vector3 from, to;
            BoxEdge(h, edge, from, to);
            const Vector3 edgeMiddle = (from + to) * 0.5f;
            const float halfEdge = h[edge / 4];
            float rough = 0.0f;  // the spheres around both must meet first
            if (!EnterSphere(middle, d, edgeMiddle, r + halfSpan + halfEdge, best, rough)) continue;
            if (EnterSegmentOnSegment(cast.a, cast.b, d, from, to, r, best, t) && (winner == -3 || t < best)) {
                best = t;
                winner = edge;
            }
        }
    }
    if (winner == -3) return false;
    const Vector3 a = cast.a + d * best, b = cast.b + d * best;
    Vector3 p, q;
    if (winner >= 0) {
        Vector3 from, to;
        BoxEdge(h, winner, from, to);
        ClosestOnSegments(a, b, from, to, p, q);
    } else {
        p = winner == -1 ? a : b;
        q = ClampToBox(p, h);
    }
    Touch(p, q, 0.0f, d, best, result);
    return true;
}

}  // namespace

RoundShape RoundShape::Of(const WorldShape& shape) {
    if (shape.kind == ShapeKind::Capsule) return {shape.SegmentStart(), shape.SegmentEnd(), shape.radius};
    return {shape.center, shape.center, shape.radius};
}

bool SweepRound(const RoundShape& cast, const Vector3& direction, float maxDistance, const WorldShape& target,
                ContactResult& result) {
    if (target.kind != ShapeKind::Box) return SweepCores(cast, direction, maxDistance, RoundShape::Of(target), result);
    if (target.Unturned()) {
        const RoundShape local{cast.a - target.center, cast.b - target.center, cast.radius};
        if (!SweepBoxLocal(local, direction, maxDistance, target.halfExtents, result)) return false;
        if (!result.startedInside) result.point += target.center;
        return true;
    }
    const Quaternion inverse = Quaternion::Inverse(target.rotation);
    const RoundShape local{inverse * (cast.a - target.center), inverse * (cast.b - target.center), cast.radius};
    if (!SweepBoxLocal(local, inverse * direction, maxDistance, target.halfExtents, result)) return false;
    if (!result.startedInside) {
        result.point = target.center + target.rotation * result.point;
        result.normal = target.rotation * result.normal;
    }
    return true;
}

bool SweepRoundTriangle(const RoundShape& cast, const Vector3& direction, float maxDistance, const Vector3& a,
                        const Vector3& b, const Vector3& c, ContactResult& result) {
    const float r = cast.radius;
    const float reach = r + kTouching;
    const bool point = IsPoint(cast.a, cast.b);
    const Vector3 corners[3] = {a, b, c};
    const Vector3 normal = FlatNormal(corners);
    // A core wholly on one side of the plane, beyond reach of it, can touch the triangle no sooner
    // than its nearer end comes within the radius of the plane.
    bool nearPlane = true;
    if (normal.sqrMagnitude() > 0.0f) {
        const float ha = Vector3::Dot(cast.a - a, normal);
        const float hb = point ? ha : Vector3::Dot(cast.b - a, normal);
        const float nearest = std::fmin(std::fabs(ha), std::fabs(hb));
        if ((ha > 0.0f) == (hb > 0.0f) && nearest >= reach) {
            nearPlane = false;
            const float closing = ha > 0.0f ? -Vector3::Dot(direction, normal) : Vector3::Dot(direction, normal);
            if (!(closing > 0.0f) || (nearest - r) / closing > maxDistance) return false;
        }
    }
    bool inside = false;
    if (nearPlane) {
        inside = (ClosestOnTriangle(cast.a, a, b, c) - cast.a).sqrMagnitude() < reach * reach;
        if (!point && !inside) {
            inside = (ClosestOnTriangle(cast.b, a, b, c) - cast.b).sqrMagnitude() < reach * reach ||
                     SegmentCrossesTriangle(cast.a, cast.b, a, b, c);
            for (int i = 0; i < 3 && !inside; ++i)
                inside = SegmentDistance(cast.a, cast.b, corners[i], corners[(i + 1) % 3]) < reach;
        }
    }
    if (inside) {
        result = {};
        result.startedInside = true;
        return true;
    }
    float best = maxDistance, t = 0.0f;
    int winner = -3;  // -1, -2: an end; 0..2: an edge
    bool onFace = false, face = false;
    if (EnterFlat(cast.a, direction, corners, 3, normal, r, best, t, face)) {
        best = t;
        winner = -1;
        onFace = face;
    }
    if (!point) {
        if (EnterFlat(cast.b, direction, corners, 3, normal, r, best, t, face) && (winner == -3 || t < best)) {
            best = t;
            winner = -2;
            onFace = face;
        }
        for (int i = 0; i < 3; ++i)
            if (EnterSegmentOnSegment(cast.a, cast.b, direction, corners[i], corners[(i + 1) % 3], r, best, t) &&
                (winner == -3 || t < best)) {
                best = t;
                winner = i;
            }
    }
    if (winner == -3) return false;
    const Vector3 ca = cast.a + direction * best, cb = cast.b + direction * best;
    Vector3 p, q;
    if (winner >= 0) {
        ClosestOnSegments(ca, cb, corners[winner], corners[(winner + 1) % 3], p, q);
    } else {
        p = winner == -1 ? ca : cb;
        // An end that met the face stands straight over its touch.
        q = onFace ? p - normal * Vector3::Dot(p - a, normal) : ClosestOnTriangle(p, a, b, c);
    }
    Touch(p, q, 0.0f, direction, best, result);
    return true;
}

}  // namespace engine::detail

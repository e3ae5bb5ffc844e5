#pragma once
// Closest points of points, segments, triangles and boxes: what the sweeps and the contacts of
// round shapes are made of (a sphere is a point grown by its radius, a capsule a segment).
#include "engine/math/Vector3.h"

namespace engine::detail {

// Squared lengths at or below this count as zero.
inline constexpr float kTiny = 1e-12f;

inline bool IsPoint(const Vector3& a, const Vector3& b) { return (b - a).sqrMagnitude() <= kTiny; }

// The closest points of segments p1..q1 and p2..q2 (either may be a point).
void ClosestOnSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& on1,
                       Vector3& on2);
float SegmentDistance(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2);
// The point of the triangle a, b, c nearest to p.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);
// Whether p lies over (or under) the face of triangle p0, p1, p2, its edges included; n is the
// triangle's normal of any length, along its winding.
bool OverFace(const Vector3& p, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& n);
// Whether segment a..b crosses the triangle's face.
bool SegmentCrossesTriangle(const Vector3& a, const Vector3& b, const Vector3& p0, const Vector3& p1,
                            const Vector3& p2);

// The closest points of segment a..b (a point when a == b) and the triangle p0, p1, p2, and their
// squared distance: 0 where they meet. Where many pairs are as close (a segment parallel to the
// face), the one nearest a is taken.
float ClosestSegmentTriangle(const Vector3& a, const Vector3& b, const Vector3& p0, const Vector3& p1,
                             const Vector3& p2, Vector3& onSegment, Vector3& onTriangle);

// The closest points of segment a..b (a point when a == b) and the box of half extents h centred at
// the origin along its axes.
struct SegmentBoxClosest {
    float distanceSq = 0.0f;  // 0 where they meet
    float along = 0.0f;       // where onSegment lies, from a (0) to b (1)
    Vector3 onSegment;
    Vector3 onBox;
    // The segment comes nearer the box nowhere else: its nearest point is one of its ends, and its
    // distance grows at once from there (never a segment that lies along a face).
    bool endOnly = false;
};
SegmentBoxClosest ClosestSegmentBox(const Vector3& a, const Vector3& b, const Vector3& h);

}  // namespace engine::detail

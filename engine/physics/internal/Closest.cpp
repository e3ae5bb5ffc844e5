#include "engine/physics/internal/Closest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// The squared distance of the point a + d t from the box of half extents h, axis by axis.
float BoxDistanceSq(const Vector3& a, const Vector3& d, const Vector3& h, float t) {
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float outside = std::fabs(a[k] + d[k] * t) - h[k];
        if (outside > 0.0f) sum += outside * outside;
    }
    return sum;
}

// The squared distance along the segment is convex and, between the parameters where the segment
// crosses the planes of the box's faces, a quadratic of its own: the least of those pieces' minima
// is the closest point, with no iteration.
void ClosestOnPieces(const Vector3& a, const Vector3& d, const Vector3& h, SegmentBoxClosest& closest) {
    float breaks[8];
    int count = 0;
    breaks[count++] = 0.0f;
    for (int k = 0; k < 3; ++k) {
        if (d[k] == 0.0f) continue;
        for (const float face : {-h[k], h[k]}) {
            const float t = (face - a[k]) / d[k];
            if (!(t > 0.0f && t < 1.0f)) continue;
            int slot = count++;  // in order, as they come
            for (; breaks[slot - 1] > t; --slot) breaks[slot] = breaks[slot - 1];
            breaks[slot] = t;
        }
    }
    breaks[count++] = 1.0f;
    closest.distanceSq = std::numeric_limits<float>::infinity();
    for (int i = 0; i + 1 < count; ++i) {
        const float t0 = breaks[i], t1 = breaks[i + 1], middle = 0.5f * (t0 + t1);
        float quadratic = 0.0f, linear = 0.0f;  // the piece: quadratic t^2 + 2 linear t + ...
        for (int k = 0; k < 3; ++k) {
            const float x = a[k] + d[k] * middle;
            if (x > h[k] || x < -h[k]) {
                quadratic += d[k] * d[k];
                linear += d[k] * (a[k] - (x > h[k] ? h[k] : -h[k]));
            }
        }
        const float t = quadratic > 0.0f ? std::clamp(-linear / quadratic, t0, t1) : t0;
        if (const float distance = BoxDistanceSq(a, d, h, t); distance < closest.distanceSq) {
            closest.distanceSq = distance;
            closest.along = t;
        }
    }
    closest.onSegment = a + d * closest.along;
    closest.onBox = Vector3::Max(Vector3::Min(closest.onSegment, h), -h);
}


// Whether `end` lies over (or under) the face of the box on axis k: within the box on the other two.
bool OverFaceOf(const Vector3& end, const Vector3& h, int k) {
    const int u = (k + 1) % 3, v = (k + 2) % 3;
    return std::fabs(end[u]) <= h[u] && std::fabs(end[v]) <= h[v];
}

// The common case of a capsule standing on a box: the whole segment beyond one face, its nearer end
// over the face. Nothing of the segment comes nearer the face's plane than that end, and it stands
// straight over its nearest point of the box.
bool NearerEndOverFace(const Vector3& a, const Vector3& b, const Vector3& h, SegmentBoxClosest& closest) {
    for (int k = 0; k < 3; ++k) {
        for (const float side : {1.0f, -1.0f}) {
            const float heightA = side * a[k] - h[k], heightB = side * b[k] - h[k];
            if (!(heightA > 0.0f && heightB > 0.0f) || heightA == heightB) continue;
            const bool nearA = heightA < heightB;
            const Vector3& end = nearA ? a : b;
            if (!OverFaceOf(end, h, k)) return false;
            closest.along = nearA ? 0.0f : 1.0f;
            closest.onSegment = end;
            closest.onBox = end;
            closest.onBox[k] = side * h[k];
            const float height = nearA ? heightA : heightB;
            closest.distanceSq = height * height;
            return true;
        }
    }
    return false;
}


// How steeply an end must leave the box (the cosine of the segment's angle with the contact's
// normal) to be the segment's one nearest point: below it, the other end is nearly as near, and the
// segment is taken to lie along the box.
constexpr float kEndOnlySlope = 1e-3f;

}  // namespace

// The closest points of segments p1..q1 and p2..q2 (either may be a point).
void ClosestOnSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& on1,
                       Vector3& on2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        // two points
    } else if (a <= kTiny) {
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denominator = a * e - b * b;
            s = denominator > kTiny * a * e ? Clamp01((b * f - c * e) / denominator) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    on1 = p1 + d1 * s;
    on2 = p2 + d2 * t;
}

float SegmentDistance(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    Vector3 on1, on2;
    ClosestOnSegments(p1, q1, p2, q2, on1, on2);
    return (on1 - on2).magnitude();
}

// The point of the triangle a, b, c nearest to p.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = va + vb + vc;
    if (std::fabs(denominator) <= kTiny) return a;  // a sliver: its corner will do
    const float v = vb / denominator, w = vc / denominator;
    return a + ab * v + ac * w;
}

bool OverFace(const Vector3& p, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& n) {
    return Vector3::Dot(Vector3::Cross(p1 - p0, p - p0), n) >= 0.0f &&
           Vector3::Dot(Vector3::Cross(p2 - p1, p - p1), n) >= 0.0f &&
           Vector3::Dot(Vector3::Cross(p0 - p2, p - p2), n) >= 0.0f;
}

// Whether segment a..b crosses the triangle's face.
bool SegmentCrossesTriangle(const Vector3& a, const Vector3& b, const Vector3& p0, const Vector3& p1,
                            const Vector3& p2) {
    const Vector3 normal = Vector3::Cross(p1 - p0, p2 - p0);
    const float ha = Vector3::Dot(a - p0, normal), hb = Vector3::Dot(b - p0, normal);
    if ((ha > 0.0f && hb > 0.0f) || (ha < 0.0f && hb < 0.0f) || ha == hb) return false;
    const Vector3 x = a + (b - a) * (ha / (ha - hb));
    const Vector3* corners[3] = {&p0, &p1, &p2};
    for (int i = 0; i < 3; ++i) {
        const Vector3& from = *corners[i];
        const Vector3& to = *corners[(i + 1) % 3];
        if (Vector3::Dot(Vector3::Cross(to - from, x - from), normal) < 0.0f) return false;
    }
    return true;
}

float ClosestSegmentTriangle(const Vector3& a, const Vector3& b, const Vector3& p0, const Vector3& p1,
                             const Vector3& p2, Vector3& onSegment, Vector3& onTriangle) {
    const Vector3 n = Vector3::Cross(p1 - p0, p2 - p0);
    const float nn = n.sqrMagnitude();
    const bool point = IsPoint(a, b);
    const Vector3* corners[3] = {&p0, &p1, &p2};
    float best = std::numeric_limits<float>::infinity();
    if (nn > kTiny) {
        const float ha = Vector3::Dot(a - p0, n), hb = Vector3::Dot(b - p0, n);
        const bool oneSide = (ha > 0.0f && hb > 0.0f) || (ha < 0.0f && hb < 0.0f);
        if (!oneSide && ha != hb) {
            const Vector3 crossing = a + (b - a) * (ha / (ha - hb));
            if (OverFace(crossing, p0, p1, p2, n)) {
                onSegment = onTriangle = crossing;
                return 0.0f;
            }
        }
        // An end over the face is nearest the face straight below it. Off one side of the plane,
        // nothing of the segment comes nearer the face than its nearer end, so that end over the face
        // settles it; else the nearest is an end over the face or a point of an edge.
        const bool nearA = std::fabs(ha) <= std::fabs(hb);
        for (int end = 0; end < (point ? 1 : 2); ++end) {
            const bool isA = (end == 0) == nearA;
            const Vector3& p = isA ? a : b;
            const float h = isA ? ha : hb;
            if (h * h / nn >= best || !OverFace(p, p0, p1, p2, n)) continue;
            best = h * h / nn;
            onSegment = p;
            onTriangle = p - n * (h / nn);
            if (end == 0 && oneSide) return best;
        }
        if (point && best < std::numeric_limits<float>::infinity()) return best;
    } else {
        // A sliver: its nearest point to each end.
        for (const Vector3* p : {&a, &b}) {
            const Vector3 q = ClosestOnTriangle(*p, p0, p1, p2);
            if (const float d = (q - *p).sqrMagnitude(); d < best) {
                best = d;
                onSegment = *p;
                onTriangle = q;
            }
            if (point) break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        Vector3 s, e;
        ClosestOnSegments(a, b, *corners[i], *corners[(i + 1) % 3], s, e);
        if (const float d = (e - s).sqrMagnitude(); d < best) {
            best = d;
            onSegment = s;
            onTriangle = e;
        }
    }
    return best;
}

SegmentBoxClosest ClosestSegmentBox(const Vector3& a, const Vector3& b, const Vector3& h) {
    const Vector3 d = b - a;
    SegmentBoxClosest closest;
    if (!NearerEndOverFace(a, b, h, closest)) ClosestOnPieces(a, d, h, closest);
    // Leaving from an end, the distance grows as fast as the segment heads away along the normal.
    const float length = d.magnitude(), distance = std::sqrt(closest.distanceSq);
    if (distance > 0.0f && length == 0.0f) {
        closest.endOnly = true;  // a point
    } else if (distance > 0.0f && (closest.along == 0.0f || closest.along == 1.0f)) {
        const float slope = Vector3::Dot(d, closest.onSegment - closest.onBox) / (length * distance);
        closest.endOnly = closest.along == 0.0f ? slope > kEndOnlySlope : slope < -kEndOnlySlope;
    }
    return closest;
}

}  // namespace engine::detail

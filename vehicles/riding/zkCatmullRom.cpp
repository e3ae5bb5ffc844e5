/*
 * Turns control points into a table of positions, tangents and normals, so that reading the curve
 * later is a plain lookup. The constructors fill the table through GenerateSplinePoints, which
 * samples segment by segment; GetPoint reads only the table and does not notice later changes to
 * the points.
 */
#include "vehicles/riding/zkCatmullRom.h"

#include <cmath>
#include <utility>

using engine::Vector3;

zkCatmullRom::zkCatmullRom() : controlPoints(POINT_COUNT, Vector3{0, 1, 0}) { GenerateSplinePoints(); }

zkCatmullRom::zkCatmullRom(std::vector<Vector3> controlPoints_, int resolution_, bool closedLoop_)
    : resolution(resolution_), closedLoop(closedLoop_), controlPoints(std::move(controlPoints_)) {
    GenerateSplinePoints();
}

void zkCatmullRom::GenerateSplinePoints() {
    splinePoints.clear();
    const int count = static_cast<int>(controlPoints.size());
    // Five points make 4 segments when open and 5 when closed; at resolution 20 that is 80 or 100
    // samples.
    const int segments = closedLoop ? count : count - 1;
    if (resolution < 1 || segments < 1) return;
    splinePoints.resize(static_cast<std::size_t>(segments) * static_cast<std::size_t>(resolution));
    // The last segment (the wrap-around one when closed) ends on its end point.
    for (int i = 0; i < segments; ++i) SampleSegment(i, i == segments - 1);
}

void zkCatmullRom::SampleSegment(int i, bool includesEnd) {
    const int count = static_cast<int>(controlPoints.size());
    const bool openStart = !closedLoop && i == 0;
    const bool openEnd = !closedLoop && i == count - 2;
    const Vector3& p1 = controlPoints[i];
    // An open end has no outer neighbour, so the end point stands in for it. When closed the index
    // wraps: for i = 0 of 5 points, (0 - 1 + 5) % 5 = 4.
    const Vector3& p0 = openStart ? p1 : controlPoints[(i - 1 + count) % count];
    const Vector3& p2 = controlPoints[(i + 1) % count];
    const Vector3& p3 = openEnd ? p2 : controlPoints[(i + 2) % count];
    const Vector3 m1 = (p2 - p0) * 0.5f;
    const Vector3 m2 = (p3 - p1) * 0.5f;
    // With a single sample per segment the end cannot be reached: it starts the segment like the others.
    const float steps =
        includesEnd && resolution > 1 ? static_cast<float>(resolution - 1) : static_cast<float>(resolution);
    for (int j = 0; j < resolution; ++j) {
        // At resolution 20 an ordinary segment stops at 19/20, as the next one supplies its end;
        // the last divides by 19 and reaches 1.
        const float t = static_cast<float>(j) / steps;
        const float t2 = t * t, t3 = t2 * t;
        Sample& sample = splinePoints[static_cast<std::size_t>(i * resolution + j)];
        sample.position = p1 * (2 * t3 - 3 * t2 + 1) + m1 * (t3 - 2 * t2 + t) + p2 * (3 * t2 - 2 * t3) + m2 * (t3 - t2);
        const Vector3 velocity =
            p1 * (6 * t2 - 6 * t) + m1 * (3 * t2 - 4 * t + 1) + p2 * (6 * t - 6 * t2) + m2 * (3 * t2 - 2 * t);
        sample.tangent = velocity.normalized();
        sample.normal = Vector3::Cross(sample.tangent, Vector3::up).normalized();
    }
}

Vector3 zkCatmullRom::GetPoint(float t) const {
    if (splinePoints.empty()) return Vector3::zero;
    const float scaled = std::trunc(t * static_cast<float>(splinePoints.size()));
    const auto last = static_cast<float>(splinePoints.size() - 1);
    // Limited before the cast, since converting an out-of-range float is undefined. With 80
    // samples, t = 0.5 gives 40 and t = 1 gives 80, cut to 79.
    const float index = !(scaled >= 0) ? 0 : (scaled > last ? last : scaled);  // not a number: the first
    return splinePoints[static_cast<std::size_t>(index)].position;
}

#pragma once
// The pack's spline: a Catmull-Rom curve through control points, kept as evenly spaced samples per
// segment. Seats of multi-seat entries move their riders along one, in the vehicle's local space.
#include <vector>

#include "engine/math/Vector3.h"

class zkCatmullRom {
public:
    struct Sample {
        engine::Vector3 position;
        engine::Vector3 tangent;  // unit direction of travel (zero where the curve stands still)
        engine::Vector3 normal;   // unit, level and to the left of the tangent (zero with it)
    };

    static constexpr int POINT_COUNT = 5;

    int resolution = 20;  // samples per segment
    bool closedLoop = false;
    std::vector<engine::Vector3> controlPoints;
    std::vector<Sample> splinePoints;

    // POINT_COUNT control points, each (0, 1, 0), sampled.
    zkCatmullRom();
    zkCatmullRom(std::vector<engine::Vector3> controlPoints_, int resolution_, bool closedLoop_);

    // Samples the curve again; call it after changing the control points or the settings. An open
    // spline of fewer than two points, or a resolution below 1, has no samples.
    void GenerateSplinePoints();

    // The sample trunc(t x sample count), limited to the last (t in 0..1; below 0, or not a number, gives the first);
    // zero without samples.
    engine::Vector3 GetPoint(float t) const;

private:
    void SampleSegment(int segment, bool includesEnd);
};

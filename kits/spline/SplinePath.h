#pragma once
// Stand-in for the spline mover package: a path through control points in its object's space, the smooth
// curve that passes through each of them in turn (Catmull-Rom), measured along its length so that a
// follower can move along it at a speed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class SplinePath : public engine::Component {
    ENGINE_COMPONENT(SplinePath)
public:
    // Measures the curve once; a path of fewer than two points is a point (or nothing) of length 0.
    void SetPoints(std::vector<engine::Vector3> points);
    const std::vector<engine::Vector3>& points() const { return points_; }

    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }  // m
    // In the world, `distance` metres along the curve from its first point (clamped to the curve).
    engine::Vector3 PositionAt(float distance) const;
    // The world direction the curve runs in there; forward when the path has no length.
    engine::Vector3 DirectionAt(float distance) const;

private:
    // The curve in the object's space, in short straight pieces, with the length up to each sample.
    engine::Vector3 LocalAt(float distance, engine::Vector3* direction) const;

    std::vector<engine::Vector3> points_;
    std::vector<engine::Vector3> samples_;
    std::vector<float> lengths_;
};

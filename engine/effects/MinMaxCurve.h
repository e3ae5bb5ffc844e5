#pragma once
// A particle setting that is a constant, a range between two constants, or a curve over the system's
// cycle (0..1) times a multiplier.
#include "engine/math/AnimationCurve.h"

namespace engine {

enum class CurveMode { Constant, Curve, TwoCurves, TwoConstants };

struct MinMaxCurve {
    CurveMode mode = CurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    AnimationCurve curve;
    AnimationCurve curveMin;  // the lower curve of TwoCurves; `curve` is the upper one

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value) {}  // NOLINT: a plain number is a constant curve
    MinMaxCurve(float min, float max) : mode(CurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve upper)
        : mode(CurveMode::Curve), curveMultiplier(multiplier), curve(std::move(upper)) {}

    // The largest value at a point of the cycle.
    float Max(float cycleTime) const;
    // The middle of the range at a point of the cycle.
    float Mean(float cycleTime) const;
    // The constant of a constant curve, the upper constant of a range, the multiplier of curves.
    float multiplier() const;
    void SetMultiplier(float value);
};

}  // namespace engine

/*
 * Evaluates a setting according to its mode: constants are returned as they stand, while curves
 * are sampled at the cycle time and scaled by curveMultiplier. Max and Mean differ only in the
 * modes that hold two values. multiplier and SetMultiplier pick the same field for a given mode,
 * so a value set is the value read back.
 */
#include "engine/effects/MinMaxCurve.h"

#include <algorithm>

namespace engine {

float MinMaxCurve::Max(float cycleTime) const {
    switch (mode) {
        case CurveMode::Constant:
            return constant;
        case CurveMode::TwoConstants:
            return std::max(constantMin, constantMax);
        case CurveMode::Curve:
            return curve.Evaluate(cycleTime) * curveMultiplier;
        case CurveMode::TwoCurves:
            return std::max(curve.Evaluate(cycleTime), curveMin.Evaluate(cycleTime)) * curveMultiplier;
    }
    // Reached only if mode holds a value outside the enum.
    return 0.0f;
}

float MinMaxCurve::Mean(float cycleTime) const {
    switch (mode) {
        case CurveMode::Constant:
            return constant;
        case CurveMode::TwoConstants:
            return (constantMin + constantMax) * 0.5f;
        case CurveMode::Curve:
            return curve.Evaluate(cycleTime) * curveMultiplier;
        case CurveMode::TwoCurves:
            return (curve.Evaluate(cycleTime) + curveMin.Evaluate(cycleTime)) * 0.5f * curveMultiplier;
    }
    return 0.0f;
}

float MinMaxCurve::multiplier() const {
    switch (mode) {
        case CurveMode::Constant:
            return constant;
        case CurveMode::TwoConstants:
            return constantMax;
        case CurveMode::Curve:
        case CurveMode::TwoCurves:
            return curveMultiplier;
    }
    return 0.0f;
}

// On a range this moves only the upper constant; constantMin stays, so a range of 2 to 4 set to 10
// becomes 2 to 10.
void MinMaxCurve::SetMultiplier(float value) {
    switch (mode) {
        case CurveMode::Constant:
            constant = value;
            break;
        case CurveMode::TwoConstants:
            constantMax = value;
            break;
        case CurveMode::Curve:
        case CurveMode::TwoCurves:
            curveMultiplier = value;
            break;
    }
}

}  // namespace engine

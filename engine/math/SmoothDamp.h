#pragma once

// The critically damped spring shared by the scalar and vector SmoothDamp functions.

#include "engine/math/Mathf.h"

namespace engine::detail {

struct SmoothDampRate {
    float omega;  // the spring's natural frequency, 2 / smoothTime
    float decay;  // exp(-omega * deltaTime), by its usual polynomial approximation

    SmoothDampRate(float smoothTime, float deltaTime) : omega(2.0f / smoothTime) {
        const float x = omega * deltaTime;
        decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    }
};

// Mathf::SmoothDamp for a vector type V with Dot, ClampMagnitude and zero; the overshoot test is on the
// direction of approach.
template <class V>
V SmoothDampVector(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const SmoothDampRate rate(smoothTime, deltaTime);
    const V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
    const V reachable = current - change;
    const V temp = (velocity + rate.omega * change) * deltaTime;
    velocity = (velocity - rate.omega * temp) * rate.decay;
    const V output = reachable + (change + temp) * rate.decay;
    if (V::Dot(target - current, output - target) > 0.0f) {
        velocity = V::zero;
        return target;
    }
    return output;
}

}  // namespace engine::detail

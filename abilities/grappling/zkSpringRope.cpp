/*
 * Keeps the end point and the release mode of the rope's line.
 */
#include "abilities/grappling/zkSpringRope.h"

#include "engine/log/Log.h"

void zkSpringRope::Throw(const engine::Vector3& target) {
    if (!throwTransform) {
        engine::Log::Error("[ZRK-GrapplingRope]throwTransform must be set");
        return;
    }
    targetPosition = target;
    isOnAction = true;
    if (target.sqrMagnitude() >= 1e-10f) releaseImmediately = true;
}

void zkSpringRope::Release(bool immediate) {
    isOnAction = false;
    releaseImmediately = immediate;
    targetPosition = engine::Vector3::zero;
}

bool zkSpringRope::TargetPoint(engine::Vector3& point) const {
    // Succeeds even for the zero point, so the result does not tell whether a target is set.
    point = targetPosition;
    return true;
}

/*
 * Switches the hook's line on and off and reads its end point from the target transform at each
 * request.
 */
#include "abilities/grappling/zkHookSpringRope.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"

void zkHookSpringRope::Throw(engine::Transform* target) {
    if (!throwTransform) {
        engine::Log::Error("[ZRK-GrapplingHook]throwTransform must be set");
        return;
    }
    targetTransform = target;
    isOnAction = true;
    if (target) releaseImmediately = true;
}

void zkHookSpringRope::Release(bool immediate) {
    targetTransform.Reset();
    isOnAction = false;
    releaseImmediately = immediate;
}

bool zkHookSpringRope::TargetPoint(engine::Vector3& point) const {
    const engine::Transform* target = targetTransform.get();
    // Without a target there is no end point, and the caller's point is left untouched.
    if (!target) return false;
    point = target->position();
    return true;
}

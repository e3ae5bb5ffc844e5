/*
 * Eases the camera toward a place and a heading taken from the target's level direction, so the
 * target's pitch and bank do not swing the view.
 */
#include "hero/aircraft/FollowTargetCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

void FollowTargetCamera::PhysicsUpdate() {
    const engine::Transform* target = Target.get();
    if (!target) return;
    const float step = engine::Time::fixedDeltaTime();
    engine::Vector3 heading = target->forward();
    heading.y = 0;
    heading = heading.normalized();
    // A target pointing straight up or down has no level heading left, so world forward stands in.
    if (heading == engine::Vector3::zero) heading = engine::Vector3::forward;
    const engine::Quaternion look = engine::Quaternion::LookRotation(heading);
    engine::Transform& self = transform();
    const engine::Vector3 place = target->position() + look * Offset;
    // At 5 and a step of 0.02 s this covers a tenth of the remaining way; the clamp prevents
    // overshoot on long steps.
    self.SetPosition(self.position() + (place - self.position()) * engine::Mathf::Clamp01(PositionFolowForce * step));
    self.SetRotation(engine::Quaternion::Slerp(self.rotation(), look, RotationFolowForce * step));
}

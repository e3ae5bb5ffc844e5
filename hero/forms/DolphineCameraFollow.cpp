/*
 * Eases a camera's position and rotation toward a target late in each frame, with the position
 * step taken from ShareOfFrame so that it depends on elapsed time.
 */
#include "hero/forms/DolphineCameraFollow.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

float DolphineCameraFollow::ShareOfFrame(float seconds) const {
    const float share = engine::Mathf::Clamp01(followSpeed);
    // At followSpeed 0.1, a frame of 1/30 s covers 1 - 0.9^2 = 0.19, just what two frames of 1/60
    // s cover together.
    return 1 - std::pow(1 - share, seconds * kReferenceFrameRate);
}

void DolphineCameraFollow::LateUpdate() {
    const engine::Transform* followed = target.get();
    if (!followed) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = transform();
    const engine::Vector3 place = followed->position() - followed->forward() * distance + engine::Vector3::up * height;
    self.SetPosition(self.position() + (place - self.position()) * ShareOfFrame(dt));
    const engine::Quaternion look =
        engine::Quaternion::LookRotation(followed->forward()) * engine::Quaternion::Euler(rotationOffset);
    self.SetRotation(engine::Quaternion::Slerp(self.rotation(), look, rotationSpeed * dt));
}

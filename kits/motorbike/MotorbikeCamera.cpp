/*
 * Moves the camera a share of the way to a point behind and above its target each late phase, then
 * turns it.
 */
#include "kits/motorbike/MotorbikeCamera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MotorbikeCamera::LateUpdate() {
    const engine::Transform* followed = target.get();
    if (!followed) return;
    const engine::Vector3 wanted =
        followed->position() - followed->forward() * distance + engine::Vector3::up * height;
    // At rate 8 a 0.02 s frame closes 0.16 of the gap. The jump flag survives frames without a
    // target.
    const float share = placeAtOnce_ ? 1.0f : std::clamp(followRate * engine::Time::deltaTime(), 0.0f, 1.0f);
    placeAtOnce_ = false;
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), wanted, share));
    const engine::Transform& lookAt = riderModel ? riderModel->transform() : *followed;
    transform().LookAt(lookAt);
}

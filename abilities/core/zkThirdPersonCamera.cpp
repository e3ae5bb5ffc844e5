/*
 * Finds and keeps the scene's camera, and picks between the kit's follow step and a turn on the
 * spot.
 */
#include "abilities/core/zkThirdPersonCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

engine::RunStatic<engine::Ref<zkThirdPersonCamera>> zkThirdPersonCamera::_instance{{}};

zkThirdPersonCamera* zkThirdPersonCamera::Instance() {
    engine::Ref<zkThirdPersonCamera>& stored = _instance.get();
    // The search repeats on each call until a camera is found, and the result is null while there
    // is no world or camera.
    if (!stored && engine::World::current) stored = engine::World::current->FindObjectOfType<zkThirdPersonCamera>();
    return stored.get();
}

void zkThirdPersonCamera::PhysicsUpdate() {
    if (useRotateOnly)
        RotateOnly();
    else
        vThirdPersonCamera::PhysicsUpdate();
}

void zkThirdPersonCamera::RotateOnly() {
    const engine::Transform* target = currentTarget.get();
    if (!target) return;
    engine::Transform& self = transform();
    // The mouse angles are applied on the right, so they turn the view relative to the direction
    // of the target, not the world axes.
    const engine::Quaternion look = engine::Quaternion::LookRotation(target->position() - self.position()) *
                                    engine::Quaternion::Euler(mouseY + offsetMouse.y, mouseX + offsetMouse.x, 0);
    self.SetRotation(
        engine::Quaternion::Slerp(self.rotation(), look, smoothCameraRotation * engine::Time::deltaTime()));
}

/*
 * Splits the work between two callbacks that share currentOffset: Update reads the view keys and
 * sets the offset, and PhysicsUpdate eases the camera to that offset and turns it to the target.
 * Start finds the target's body once, for the speed that sets the chase distance.
 */
#include "hero/aircraft/FollowTargetCameraPlane.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"

void FollowTargetCameraPlane::Start() {
    currentOffset = {0, BaseHeight, -BaseDistance};
    if (Target) targetBody_ = Target->gameObject().GetComponent<engine::RigidBody>();
}

// Choosing the view already shown goes back to Chase.
void FollowTargetCameraPlane::Choose(View view) { view_ = view == view_ ? View::Chase : view; }

void FollowTargetCameraPlane::Update() {
    if (engine::Input::GetKeyDown(CockpitViewKey))
        Choose(View::Cockpit);
    else if (engine::Input::GetKeyDown(TailViewKey))
        Choose(View::Tail);
    else if (engine::Input::GetKeyDown(CinematicViewKey))
        Choose(View::Cinematic);
    switch (view_) {
        case View::Cockpit:
            currentOffset = cockpitOffset;
            break;
        case View::Tail:
            currentOffset = tailOffset;
            break;
        case View::Cinematic:
            currentOffset = cinematicOffset;
            break;
        case View::Chase:
            if (const engine::RigidBody* body = targetBody_.get()) {
                // With the defaults, 100 m/s gives 20 + 10 = 30 m, and from 300 m/s on the
                // distance stays at 50 m.
                const float zoom = BaseDistance + body->velocity().magnitude() * SpeedZoomFactor;
                currentOffset = {0, BaseHeight, -std::clamp(zoom, MinZoomDistance, MaxZoomDistance)};
            }
            break;
    }
}

void FollowTargetCameraPlane::PhysicsUpdate() {
    const engine::Transform* target = Target.get();
    if (!target) return;
    const float step = engine::Time::fixedDeltaTime();
    engine::Transform& camera = transform();
    // The full rotation is used, so the offset pitches and rolls with the target.
    const engine::Vector3 wanted = target->position() + target->rotation() * currentOffset;
    camera.SetPosition(camera.position() +
                       (wanted - camera.position()) * std::clamp(PositionFollowSpeed * step, 0.0f, 1.0f));
    // Taken after the move, so the look direction fits the camera's new place.
    const engine::Quaternion look = engine::Quaternion::LookRotation(target->position() - camera.position());
    camera.SetRotation(engine::Quaternion::Slerp(camera.rotation(), look, RotationFollowSpeed * step));
}

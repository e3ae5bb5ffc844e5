/*
 * Turns the arrow toward Target, and leaves it as it stands when there is none.
 */
#include "hero/aircraft/LookAtTargetController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

void LookAtTargetController::LateUpdate() {
    const engine::Transform* target = Target.get();
    if (!target) return;
    engine::Transform& arrow = transform();
    if (!smooth) {
        arrow.LookAt(target->position());
        return;
    }
    const engine::Quaternion look = engine::Quaternion::LookRotation(target->position() - arrow.position());
    // At damping 6 and a frame of 0.02 s it turns 0.12 of the remaining angle.
    arrow.SetRotation(engine::Quaternion::Slerp(arrow.rotation(), look, damping * engine::Time::deltaTime()));
}

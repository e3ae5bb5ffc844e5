#include "scenes/world/CourseTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "kits/car_physics/XVB_CarController.h"

namespace scenes::world {

void CourseTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::RigidBody* body = other.attachedRigidbody();
    if (!body || !body->gameObject().GetComponent<XVB_CarController>()) return;
    if (inside_.get() != body) {
        inside_ = body;
        colliders_ = 0;
        onVehicleEnter.Invoke();
    }
    ++colliders_;
}

void CourseTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.attachedRigidbody() == inside_.get() && --colliders_ <= 0) inside_.Reset();
}

}  // namespace scenes::world

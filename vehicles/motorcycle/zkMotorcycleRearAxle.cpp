/*
 * Chooses the pivot on creation, then aims it at the wheel on each UpdateRotation, provided a body
 * was already assigned at Start.
 */
#include "vehicles/motorcycle/zkMotorcycleRearAxle.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

void zkMotorcycleRearAxle::OnCreate() {
    pivot = hasPivotParent && transform().parent() ? transform().parent() : &transform();
}

void zkMotorcycleRearAxle::Start() { isOnAction = static_cast<bool>(body); }

void zkMotorcycleRearAxle::UpdateRotation() {
    if (!isOnAction || !wheelModel || !pivot) return;
    const engine::Vector3 toWheel = wheelModel->position() + offset - pivot->position();
    // Undoing the body's local rotation keeps the lean out of the arm.
    pivot->SetRotation(engine::Quaternion::LookRotation(toWheel) * engine::Quaternion::Inverse(body->localRotation()));
}

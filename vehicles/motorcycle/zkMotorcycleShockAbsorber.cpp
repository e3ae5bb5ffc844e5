/*
 * Measures the distance from pivot to wheel once at creation, then scales the pivot by how far the
 * current distance departs from it.
 */
#include "vehicles/motorcycle/zkMotorcycleShockAbsorber.h"

#include "abilities/core/ZRKTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

Vector3 zkMotorcycleShockAbsorber::WheelPoint() const {
    return wheelModel ? wheelModel->TransformPoint(offset) : Vector3::zero;
}

float zkMotorcycleShockAbsorber::WheelDistance() const {
    return pivot ? Vector3::Distance(pivot->position(), WheelPoint()) : 0.0f;
}

void zkMotorcycleShockAbsorber::OnCreate() {
    // The pivot must be chosen before measuring, since WheelDistance starts from it.
    pivot = hasPivotParent && transform().parent() ? transform().parent() : &transform();
    originDistance = WheelDistance();
}

void zkMotorcycleShockAbsorber::Start() { isOnAction = body && wheelModel; }

void zkMotorcycleShockAbsorber::UpdateScale() {
    if (!isOnAction || !pivot || originDistance <= 0) return;
    // A strut 0.5 m long at rest and 0.4 m now gets a Z scale of 0.8.
    ZRKTransform::SetLocalScaleZ(*pivot, WheelDistance() / originDistance);
    const Vector3 toWheel = wheelModel->position() + offset - pivot->position();
    pivot->SetRotation(engine::Quaternion::LookRotation(toWheel) * engine::Quaternion::Inverse(body->localRotation()));
}

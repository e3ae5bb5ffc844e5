/*
 * Turns pointer events on the touch controls into values on the virtual input axes. Pedals and
 * buttons write a full or zero amount, while the wheel and the stick work out a steering share
 * from the pointer's place relative to their own centre. The steering buttons, the wheel and the
 * stick share one steering axis. Each control remembers what it holds, so that its disable handler
 * writes only when there is something to let go.
 */
#include "kits/car_physics/XVB_UIControls.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "kits/car_physics/XVB_InputNames.h"

using engine::Mathf;

namespace {

engine::Vector2 Centre(engine::SceneObject& object) {
    const engine::Vector3 pivot = engine::RectTransform::Of(object).position();
    return {pivot.x, pivot.y};
}

}  // namespace

void XVB_UIController::OnPointerDown(engine::PointerEventData&) {
    pressed_ = true;
    Write(1.0f);
}

void XVB_UIController::OnPointerUp(engine::PointerEventData&) {
    pressed_ = false;
    Write(0.0f);
}

void XVB_UIController::OnDisable() {
    if (!pressed_) return;
    pressed_ = false;
    Write(0.0f);
}

void XVB_UIController::Write(float amount) const {
    switch (control) {
        case Control::Throttle:
            engine::VirtualInput::SetAxis(XVB_InputNames::Throttle, amount);
            break;
        case Control::Brake:
            engine::VirtualInput::SetAxis(XVB_InputNames::Brake, amount);
            break;
        // Both buttons use one axis and differ in sign: an amount of 1 steers -1 here.
        case Control::SteerLeft:
            engine::VirtualInput::SetAxis(XVB_InputNames::Steering, -amount);
            break;
        case Control::SteerRight:
            engine::VirtualInput::SetAxis(XVB_InputNames::Steering, amount);
            break;
    }
}

void XVB_UISteeringWheel::OnPointerDown(engine::PointerEventData& eventData) { grabAngle_ = PointerAngle(eventData); }

void XVB_UISteeringWheel::OnDrag(engine::PointerEventData& eventData) {
    const float angle = PointerAngle(eventData);
    // The drag is added up in steps, so the wheel can turn past half a circle. DeltaAngle takes
    // the short way round: from 170 to -170 degrees is a step of 20, not -340.
    Turn(Mathf::Clamp(wheelAngle_ + Mathf::DeltaAngle(grabAngle_, angle), -maximumSteeringAngle, maximumSteeringAngle));
    // Moves on even while the clamp holds the wheel at its limit, so dragging back turns it at
    // once.
    grabAngle_ = angle;
}

void XVB_UISteeringWheel::OnPointerUp(engine::PointerEventData&) { Turn(0.0f); }

void XVB_UISteeringWheel::OnDisable() {
    if (wheelAngle_ != 0.0f) Turn(0.0f);
}

float XVB_UISteeringWheel::PointerAngle(const engine::PointerEventData& eventData) const {
    const engine::Vector2 offset = eventData.position - Centre(gameObject());
    // atan2 grows counter-clockwise, hence the minus: a pointer straight below the centre gives
    // 90.
    return -std::atan2(offset.y, offset.x) * Mathf::Rad2Deg;
}

void XVB_UISteeringWheel::Turn(float wheelAngle) {
    wheelAngle_ = wheelAngle;
    transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -wheelAngle));
    // A wheel at 135 of 270 degrees steers 0.5; a maximum of 0 steers nothing instead of dividing
    // by it.
    const float steering = maximumSteeringAngle > 0.0f ? wheelAngle / maximumSteeringAngle : 0.0f;
    engine::VirtualInput::SetAxis(XVB_InputNames::Steering, steering);
}

void XVB_UIJoystick::OnPointerUp(engine::PointerEventData&) { Steer(0.0f); }

void XVB_UIJoystick::OnDisable() {
    if (steering_ != 0.0f) Steer(0.0f);
}

void XVB_UIJoystick::Follow(const engine::PointerEventData& eventData) {
    const float halfWidth = engine::RectTransform::Of(gameObject()).rect().width * 0.5f;
    const float offset = eventData.position.x - Centre(gameObject()).x;
    // With a width of 200, a pointer 50 left of the centre steers -0.5, and one 300 left is held
    // at -1.
    Steer(halfWidth > 0.0f ? Mathf::Clamp(offset / halfWidth, -1.0f, 1.0f) : 0.0f);
}

void XVB_UIJoystick::Steer(float steering) {
    steering_ = steering;
    engine::VirtualInput::SetAxis(XVB_InputNames::Steering, steering);
}

/*
 * Shows the touch controls that match the current control mode and, in the gyro mode, turns the
 * device's tilt into the steering axis. Each update compares the mode with the one last shown and
 * switches groups only on a difference or after enabling. The last steering written from the tilt
 * is remembered, so that it can be taken back when the mode changes or the canvas is hidden. The
 * builder at the end creates the groups in the order by which the mode picks them.
 */
#include "kits/car_physics/XVB_CarCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/car_physics/XVB_InputNames.h"
#include "kits/car_physics/XVB_UIControls.h"

using engine::Vector2;

void XVB_CarCanvas::Update() {
    const XVB_MobileController mode = XVB_Settings::Instance().mobileController;
    if (!groupsShown_ || mode != shownMode_) ShowGroupOf(mode);
    if (mode == XVB_MobileController::Gyro) SteerByTilt();
}

void XVB_CarCanvas::OnDisable() { ReleaseTilt(); }

void XVB_CarCanvas::ReleaseTilt() {
    // Zero means the tilt holds no steering at present, so an axis value written by another
    // control is left alone.
    if (tiltSteering_ == 0.0f) return;
    tiltSteering_ = 0.0f;
    engine::VirtualInput::SetAxis(XVB_InputNames::Steering, 0.0f);
}

void XVB_CarCanvas::ShowGroupOf(XVB_MobileController mode) {
    // Leaving the gyro mode has to centre the steering, since SteerByTilt no longer runs to do it
    // and the car would keep turning.
    if (mode != XVB_MobileController::Gyro) ReleaseTilt();
    // The mode's numeric value is the index into controlGroups, so the enum and the array must
    // keep the same order. Empty entries are skipped.
    const auto shown = static_cast<std::size_t>(mode);
    for (std::size_t i = 0; i < controlGroups.size(); ++i)
        if (engine::SceneObject* group = controlGroups[i].get()) group->SetActive(i == shown);
    shownMode_ = mode;
    groupsShown_ = true;
}

// Written only when it changes, so that steering set by a script is not overwritten every frame.
void XVB_CarCanvas::SteerByTilt() {
    // With a sensitivity of 2, a tilt of 0.3 steers 0.6, and from 0.5 on the steering is at full
    // lock. The comparison below uses the clamped value, so tilting further at full lock writes
    // nothing new.
    const float steering =
        engine::Mathf::Clamp(engine::Input::GetAxis(XVB_InputNames::Tilt) * gyroSensitivity, -1.0f, 1.0f);
    if (steering == tiltSteering_) return;
    tiltSteering_ = steering;
    engine::VirtualInput::SetAxis(XVB_InputNames::Steering, steering);
}

namespace {

// An element anchored at a corner of the screen: x and y from that corner, in pixels.
engine::SceneObject& Element(engine::SceneObject& parent, const char* name, const Vector2& anchor, const Vector2& at,
                             const Vector2& size) {
    engine::SceneObject& object = parent.world().CreateObject(name, &parent.transform());
    auto& rect = engine::RectTransform::Of(object);
    // Both anchors of an element sit on one point, so its size delta is its whole size. Here they
    // span the parent, so a size delta of zero makes the group fill the canvas, and corner offsets
    // inside it count from the canvas corners.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    object.AddComponent<engine::Image>();
    return object;
}

engine::SceneObject& Group(engine::SceneObject& canvas, const char* name) {
    engine::SceneObject& group = canvas.world().CreateObject(name, &canvas.transform());
    auto& rect = engine::RectTransform::Of(group);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    const Vector2 bottomRight{1, 0};
    // Each group gets its own pair of pedals, because hiding a group hides its children too.
    Element(group, "Gas", bottomRight, {-150, 200}, {180, 260}).AddComponent<XVB_UIController>().control =
        XVB_UIController::Control::Throttle;
    Element(group, "Brake", bottomRight, {-380, 160}, {180, 180}).AddComponent<XVB_UIController>().control =
        XVB_UIController::Control::Brake;
    return group;
}

}  // namespace

XVB_CarCanvas& XVB_BuildCarCanvas(engine::SceneObject& root) {
    root.AddComponent<engine::Canvas>();
    auto& canvas = root.AddComponent<XVB_CarCanvas>();
    const Vector2 bottomLeft{0, 0};

    engine::SceneObject& touch = Group(root, "TouchScreenControls");
    Element(touch, "SteerLeft", bottomLeft, {150, 160}, {180, 180}).AddComponent<XVB_UIController>().control =
        XVB_UIController::Control::SteerLeft;
    Element(touch, "SteerRight", bottomLeft, {380, 160}, {180, 180}).AddComponent<XVB_UIController>().control =
        XVB_UIController::Control::SteerRight;
    engine::SceneObject& gyro = Group(root, "GyroControls");
    engine::SceneObject& wheel = Group(root, "SteeringWheelControls");
    Element(wheel, "SteeringWheel", bottomLeft, {260, 260}, {360, 360}).AddComponent<XVB_UISteeringWheel>();
    engine::SceneObject& joystick = Group(root, "JoystickControls");
    Element(joystick, "Joystick", bottomLeft, {260, 220}, {360, 200}).AddComponent<XVB_UIJoystick>();

    // This order must follow XVB_MobileController. The first Update then leaves just the current
    // mode's group active.
    canvas.controlGroups = {&touch, &gyro, &wheel, &joystick};
    return canvas;
}

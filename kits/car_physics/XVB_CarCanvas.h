#pragma once
// Stand-in for the car-physics controller package: the car canvas, a phone driver's touch controls.
// A behaviour on the canvas object with one group of controls per mobile control mode (XVB_Settings);
// while the canvas is shown it shows the group of the current mode and hides the others, following a
// change of mode in the next frame. In the gyro mode it steers from the device's tilt. The groups
// hold the controls of XVB_UIControls.h; XVB_BuildCarCanvas lays out a complete canvas.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "kits/car_physics/XVB_Settings.h"

namespace engine {
class SceneObject;
}

class XVB_CarCanvas : public engine::Behaviour {
    ENGINE_COMPONENT(XVB_CarCanvas)
public:
    // By mode: touch screen, gyro, steering wheel, joystick.
    std::array<engine::Ref<engine::SceneObject>, 4> controlGroups;
    float gyroSensitivity = 2.0f;  // steering per unit of tilt

    void OnEnable() override { groupsShown_ = false; }
    void Update() override;
    void OnDisable() override;

private:
    void ShowGroupOf(XVB_MobileController mode);
    void SteerByTilt();
    void ReleaseTilt();

    XVB_MobileController shownMode_ = XVB_MobileController::TouchScreen;
    bool groupsShown_ = false;
    float tiltSteering_ = 0.0f;  // steering last written from the tilt
};

// A canvas under root with the four groups ("TouchScreenControls", "GyroControls",
// "SteeringWheelControls", "JoystickControls"), each with the pedals "Gas" and "Brake" at the bottom
// right and its steering at the bottom left: "SteerLeft" and "SteerRight", nothing (the tilt),
// "SteeringWheel", "Joystick".
XVB_CarCanvas& XVB_BuildCarCanvas(engine::SceneObject& root);

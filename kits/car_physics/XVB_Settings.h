#pragma once
// Stand-in for the car-physics controller package: its global settings, one set per running engine.
// Like a static field, they keep their values when a scene is replaced.
#include "engine/core/EngineModule.h"

// The on-screen controls a phone driver uses; the car canvas shows the set of the current mode.
enum class XVB_MobileController {
    TouchScreen = 0,    // steer-left and steer-right buttons
    Gyro = 1,           // the device's tilt steers
    SteeringWheel = 2,  // a wheel turned by dragging
    Joystick = 3,       // a stick dragged sideways
};

class XVB_Settings final : public engine::EngineModule {
public:
    // The running engine's settings, made with the defaults on first use.
    static XVB_Settings& Instance();

    // Cars that lie overturned and nearly still for overturnResetTime seconds are put back on their
    // wheels.
    bool autoReset = true;
    float overturnResetTime = 3.0f;  // seconds
    XVB_MobileController mobileController = XVB_MobileController::TouchScreen;

    // Takes a mode by its number (0 to 3); any other number changes nothing and returns false.
    bool SetMobileController(int index);
};

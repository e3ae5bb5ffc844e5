#pragma once
// What the vehicle camera is given for each of its modes: data assets shared between the vehicles
// that use them and the camera (the orbit's current distance is written back into its asset).
#include "abilities/core/zkBaseClasses.h"
#include "abilities/core/zkValueTypes.h"
#include "engine/math/Vector3.h"

enum class VehicleCameraMode { None = 0, Inside = 1, Outside = 2, Orbit = 3 };

// Which engine callback runs a camera mode's step.
enum class zkUpdateMode { PhysicsStep = 0, Frame = 1, LateFrame = 2 };

struct zkCameraRotationLimit {
    zkFloatOrigin horizontal{90, 90};    // degrees of yaw either side (origin)
    zkFloatMinMax vertical{-75, 75, 0};  // degrees of pitch
    float rotationSpeed = 3;             // share of the way to the look per second
};

class zkCameraModeData : public zkDataAsset {
public:
    bool useMode = true;  // the view button may switch to this mode
    zkCameraRotationLimit rotationLimit;
    zkUpdateMode updateMode = zkUpdateMode::LateFrame;
};

// Looking round from the seat, the head moving a little toward the look.
class zkInsideModeData : public zkCameraModeData {
public:
    float positioningSpeed = 10;  // share of the way to the head offset per second
    float xMoveLookRange = 1.2f;  // m the head moves sideways at the yaw limit
    float xMoveLookDeadRange = 0.25f;
    float yMaxMoveLookRange = 30;  // the upward head move at the pitch limit
    float yMoveLookDeadRange = 25;
};

// A fixed pivot outside the vehicle, turned by the look.
class zkOutsideModeData : public zkCameraModeData {};

// A free orbit round the vehicle at a zoomable distance.
class zkOrbitModeData : public zkCameraModeData {
public:
    engine::Vector3 mainTargetOffset{0, 1, 0};  // m, world, above the vehicle's origin
    zkFloatMinMax distance{2, 12, 0};           // m; current is the distance in use
    float zoomSpeed = 10;                       // m per unit of the zoom axis
    float followSpeed = 5;                      // share of the way to the orbit point per second
};

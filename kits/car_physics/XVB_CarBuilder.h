#pragma once
// Stand-in for the car-physics controller package: its car recipe. Puts a drivable car on a root
// object: the body, a box for the shell, four wheel colliders on children "FrontLeftWheel",
// "FrontRightWheel", "RearLeftWheel" and "RearRightWheel" (the front pair steers and is driven) and
// the controller with its defaults. The root stands at the height of the wheel tops: set on a road
// with its origin XVB_CarSpec::RestHeight() above it, it rests on its springs at once.
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}
class XVB_CarController;

struct XVB_CarSpec {
    float mass = 1500.0f;                         // kg
    engine::Vector3 shellSize{1.8f, 1.3f, 4.3f};  // m: width, height, length of the box
    float groundClearance = 0.15f;                // m under the shell at rest
    float centreOfMassHeight = 0.5f;              // m above the road at rest
    float wheelbase = 2.6f;                       // m between the axles
    float track = 1.55f;                          // m between the wheels of an axle
    float wheelRadius = 0.33f;                    // m
    float wheelMass = 20.0f;                      // kg
    float suspensionDistance = 0.2f;              // m of travel
    float spring = 35000.0f;                      // N/m
    float damper = 4500.0f;                       // N s/m

    // Where the root stands above the road when the car rests on its springs (half way down).
    float RestHeight() const { return wheelRadius + suspensionDistance * 0.5f; }
};

XVB_CarController& XVB_BuildCar(engine::SceneObject& root, const XVB_CarSpec& spec = {});

#pragma once
// Stand-in for the road-traffic package: its car recipe. Puts a traffic car on a root object: the
// root carries the TrafficVehicle and a kinematic RigidBody; under it a "Model" object, and under
// that a "Shell" with the box collider. Root, model and shell are tagged kTrafficCarTag, so that
// code that meets the shell finds the car from the collider, its parent or its grandparent. The
// root's origin is on the road, under the car's middle.
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}
class TrafficVehicle;

inline constexpr const char* kTrafficCarTag = "TrafficCar";

struct TrafficCarSpec {
    engine::Vector3 size{1.8f, 1.5f, 4.5f};  // m: width, height, length of the shell
    float mass = 1200.0f;                    // kg, for when the car is thrown
};

TrafficVehicle& BuildTrafficCar(engine::SceneObject& root, const TrafficCarSpec& spec = {});

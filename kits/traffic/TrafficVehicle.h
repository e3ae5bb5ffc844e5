#pragma once
// Stand-in for the road-traffic package: the vehicle component, on the root of every traffic car.
// Its object is "the traffic car": code that meets one of the car's colliders finds it on or above
// the collider. The traffic moves the car by writing its root's pose (see TrafficManager).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TrafficManager;

class TrafficVehicle : public engine::Component {
    ENGINE_COMPONENT(TrafficVehicle)
public:
    TrafficVehicle() = default;
    // A copy belongs to no traffic until a manager adds it.
    TrafficVehicle(const TrafficVehicle& other) : engine::Component(other), length(other.length) {}

    float length = 4.5f;  // m, bumper to bumper: how close the cars before and behind it come

private:
    friend class TrafficManager;
    engine::Ref<TrafficManager> manager_;  // the traffic that owns the car, while one does
    int index_ = -1;                       // its place among that traffic's cars
};

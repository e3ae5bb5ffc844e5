/*
 * Assembles a working car in one call: the root gets the body, shell and controller, and the
 * wheels become its children. Heights given above the road are turned into root-local ones by
 * subtracting the spec's rest height, so a change of wheel radius or suspension travel shifts them
 * together. The wheels are then handed to the controller, whose start-up code counts the driven
 * ones and takes the radius of the first.
 */
#include "kits/car_physics/XVB_CarBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/car_physics/XVB_CarController.h"

using engine::Vector3;

namespace {

// Road tyres: firm grip up to a small slip, and most of it kept in a slide.
constexpr engine::WheelFrictionCurve kForwardGrip{0.2f, 1.0f, 0.6f, 0.75f, 1.0f};
constexpr engine::WheelFrictionCurve kSidewaysGrip{0.15f, 1.0f, 0.5f, 0.8f, 1.0f};
// Free-running wheel bearings: N m of drag per radian per second of spin.
constexpr float kBearingDamping = 0.1f;

engine::WheelCollider& AddWheel(engine::SceneObject& root, const char* name, const Vector3& place,
                                const XVB_CarSpec& spec) {
    engine::SceneObject& object = root.world().CreateObject(name, &root.transform());
    object.transform().SetLocalPosition(place);
    auto& wheel = object.AddComponent<engine::WheelCollider>();
    wheel.SetRadius(spec.wheelRadius);
    wheel.SetMass(spec.wheelMass);
    wheel.SetSuspensionDistance(spec.suspensionDistance);
    // The 0.5 is the spring's target, half way along the travel. It has to agree with the half
    // travel in RestHeight(), or the car would settle away from the height it is placed at.
    wheel.SetSuspensionSpring({spec.spring, spec.damper, 0.5f});
    wheel.SetWheelDampingRate(kBearingDamping);
    wheel.SetForwardFriction(kForwardGrip);
    wheel.SetSidewaysFriction(kSidewaysGrip);
    return wheel;
}

}  // namespace

XVB_CarController& XVB_BuildCar(engine::SceneObject& root, const XVB_CarSpec& spec) {
    const float rest = spec.RestHeight();
    auto& body = root.AddComponent<engine::RigidBody>();
    body.SetMass(spec.mass);
    // The root sits `rest` above the road, so with the defaults the centre of mass lands at 0.5 -
    // 0.43 = 0.07 m above the root.
    body.SetCenterOfMass({0.0f, spec.centreOfMassHeight - rest, 0.0f});
    auto& shell = root.AddComponent<engine::BoxCollider>();
    shell.SetSize(spec.shellSize);
    shell.SetCenter({0.0f, spec.groundClearance + spec.shellSize.y * 0.5f - rest, 0.0f});

    const float x = spec.track * 0.5f;
    const float z = spec.wheelbase * 0.5f;
    auto& controller = root.AddComponent<XVB_CarController>();
    controller.wheels = {
        {&AddWheel(root, "FrontLeftWheel", {-x, 0.0f, z}, spec), true, true},
        {&AddWheel(root, "FrontRightWheel", {x, 0.0f, z}, spec), true, true},
        {&AddWheel(root, "RearLeftWheel", {-x, 0.0f, -z}, spec), false, false},
        {&AddWheel(root, "RearRightWheel", {x, 0.0f, -z}, spec), false, false},
    };
    return controller;
}

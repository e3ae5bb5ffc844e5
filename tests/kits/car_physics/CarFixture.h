#pragma once
// A long straight road and kit cars built by the kit's own recipe, driven through the player's axes
// or by writing their inputs.
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/testing/EngineTest.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/car_physics/XVB_InputNames.h"

namespace cartest {

using namespace engine;

class CarTest : public engine::testing::EngineTest {
protected:
    // The road's top is y = 0; it runs 3 km along +z from z = -100.
    void BuildRoad() { Block("Road", {0, -0.5f, 1400}, {60, 1, 3000}); }

    XVB_CarController& BuildCar(const std::string& name = "Car", const Vector3& at = Vector3::zero) {
        XVB_CarController* car = nullptr;
        Build([&](World& world) {
            SceneObject& root = world.CreateObject(name);
            root.transform().SetPosition(at + Vector3::up * XVB_CarSpec{}.RestHeight());
            car = &XVB_BuildCar(root);
        });
        return *car;
    }

    // The player's pedals and steering, as the car canvas writes them.
    void Pedals(float throttle, float brake, float steering = 0.0f) {
        SetAxis(XVB_InputNames::Throttle, throttle);
        SetAxis(XVB_InputNames::Brake, brake);
        SetAxis(XVB_InputNames::Steering, steering);
    }

    static RigidBody& BodyOf(const XVB_CarController& car) { return *car.gameObject().GetComponent<RigidBody>(); }
    // km/h along the car's heading; negative when it rolls backward.
    static float ForwardSpeed(const XVB_CarController& car) {
        return Vector3::Dot(BodyOf(car).velocity(), car.transform().forward()) * 3.6f;
    }
    static Vector3 Position(const XVB_CarController& car) { return car.transform().position(); }
};

}  // namespace cartest

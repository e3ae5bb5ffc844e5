#pragma once
// A motorcycle from the game's recipe on a plain of asphalt with patches of grass and sand, driven
// without a rider: the fixture takes the rider's place, holding the bike's input each physics step.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "scenes/world/MotorcycleBuilder.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"
#include "vehicles/motorcycle/zkMotorcycleWheel.h"

namespace motorcycletest {

using engine::Vector3;

// Feeds the bike's input as a rider's physics step does.
class Throttle : public engine::Behaviour {
    ENGINE_COMPONENT(Throttle)
public:
    engine::Ref<zkMotorcycleInput> bike;
    Vector3 input;
    bool active = false;
    void PhysicsUpdate() override {
        if (active && bike) bike->MoveInput(input);
    }
};

class MotorcycleTest : public engine::testing::EngineTest {
protected:
    // The ground, built with the first bike: asphalt, with grass over 20 <= z < 40 and sand over
    // 40 <= z < 60, along x -10..10. Each further call adds a bike and takes the fixture's place on it.
    zkMotorcycle& BuildBike(const scenes::world::MotorcycleOptions& options = {}, const Vector3& at = {0, 0, 0}) {
        zkMotorcycle* built = nullptr;
        Build([&](engine::World& world) {
            if (!grounds.data) {
                grounds = scenes::world::BuildGroundKinds(world);
                Block("Asphalt", {0, -5, 0}, {200, 10, 400}).SetSharedMaterial(grounds.asphalt);
                Block("Grass", {0, -0.49f, 30}, {20, 1, 20}).SetSharedMaterial(grounds.grass);
                Block("Sand", {0, -0.49f, 50}, {20, 1, 20}).SetSharedMaterial(grounds.sand);
                throttle = &world.CreateObject("Throttle").AddComponent<Throttle>();
            }
            built =
                &scenes::world::BuildMotorcycle(world, "Motorbike", at, engine::Quaternion::identity, grounds, options);
        });
        bike = built;
        input = bike->gameObject().GetComponent<zkMotorcycleInput>();
        throttle->bike = input;
        return *bike;
    }
    // The engine running with nobody on the bike, as after a rider has taken it.
    void StartRide() {
        bike->EnterActionState(nullptr);
        StepSeconds(1.0);
        ASSERT_TRUE(bike->isEngineOn);
        throttle->active = true;
    }
    void Hold(float steering, float throttleValue) { throttle->input = {steering, 0, throttleValue}; }
    float SpeedKmh() const { return bike->rb->velocity().magnitude() * 3.6f; }

    scenes::world::GroundKinds grounds;
    zkMotorcycle* bike = nullptr;
    zkMotorcycleInput* input = nullptr;
    Throttle* throttle = nullptr;
};

}  // namespace motorcycletest

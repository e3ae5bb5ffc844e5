#pragma once
// A road with the game's drivable car and the game's hero beside its driver's door, facing it.
#include <functional>

#include "abilities/core/zkThirdPersonController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "kits/car_physics/XVB_CarController.h"
#include "scenes/world/DrivableCarBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "vehicles/riding/zkCarAssistantXVB.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace ridingtest {

using namespace engine;
using scenes::world::HeroAbility;

// Holds a body at a velocity: written before the other physics-step callbacks of the step.
class HoldVelocity : public Behaviour {
    ENGINE_COMPONENT(HoldVelocity)
public:
    Ref<RigidBody> body;
    Vector3 velocity;
    int ExecutionOrder() const override { return -100; }
    void PhysicsUpdate() override {
        if (body) body->SetVelocity(velocity);
    }
};

class RidingTest : public engine::testing::EngineTest {
protected:
    // The hero stands a metre from the driver's door (the car stands at the origin, facing +z).
    static constexpr Vector3 kBesideDriverDoor{-1.9f, 0.05f, 0.2f};

    scenes::world::Hero hero;
    scenes::world::DrivableCar car;

    void BuildWorld(const scenes::world::DrivableCarOptions& carOptions = {},
                    const std::function<void(World&)>& more = {}, bool weapons = false) {
        Block("Road", {0, -0.5f, 0}, {200, 1, 200});
        scenes::world::HeroOptions options;
        options.position = kBesideDriverDoor;
        options.camera = false;
        options.abilities = {HeroAbility::Ladder,   HeroAbility::GrapplingHook, HeroAbility::GrapplingRope,
                             HeroAbility::WallRun,  HeroAbility::LandingRoll,   HeroAbility::MultiJump,
                             HeroAbility::Swimming, HeroAbility::VehicleRider};
        options.weapons = weapons;
        Build([&](World& world) {
            hero = scenes::world::BuildHero(world, options);
            hero.object->transform().SetRotation(Quaternion::Euler(0, 90, 0));
            car = scenes::world::BuildDrivableCar(world, carOptions);
            if (more) more(world);
        });
        StepSeconds(0.5);  // the rider is ready and the hero stands
    }

    zkVehicleRider& rider() { return *hero.vehicleRider; }
    zkCarAssistantXVB& assistant() { return *car.assistant; }
    zkVehicleEntry& driverEntry() { return assistant().entryList[0]; }
    VehicleEntrySeat& driverSeat() { return driverEntry().seatList[0]; }
    RigidBody& carBody() { return *car.object->GetComponent<RigidBody>(); }

    void PressEnter() {
        KeyDown("E");
        Step();
        KeyUp("E");
    }
    void PressExit() {
        KeyDown("Q");
        Step();
        KeyUp("Q");
    }
    // Through the door and into the seat.
    void Board() {
        PressEnter();
        StepSeconds(2.5);
        ASSERT_EQ(rider().VehicleRiderState(), VehicleRidingState::Riding);
    }
};

}  // namespace ridingtest

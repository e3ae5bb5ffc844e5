// The tour's throws and bodies: a vehicle lifted and thrown, area rage among the traffic; the robot and the
// gorilla taken and left; the buffalo's ram; the rope pull.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/forms/BuffaloController.h"
#include "hero/forms/RobotController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/weapons/WeaponController.h"

namespace scenarios {

namespace {

bool FormIs(SegmentRun& run, const char* form) {
    const nlohmann::json described = run.Described()["hub"]["form"];
    return form ? described == form : described.is_null();
}

}  // namespace

// The pick spends a throw-vehicle charge and lifts a wreck overhead; thrown, it leaves the hand and
// explodes; area rage spends its charge on the ground.
void CheckThrows(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    SuperHero_CharacterController* powers = hub ? hub->_SuperHeroController.get() : nullptr;
    ASSERT_TRUE(hub && powers);
    const int vehicles = hub->ThrowVehicleCounter;
    const int rages = hub->AreaRageCounter;
    run.ExpectBy(3.8, "a wreck overhead for a charge",
                 [&] { return powers->isVehiclePickedUp && hub->ThrowVehicleCounter == vehicles - 1; });
    const engine::Ref<engine::SceneObject> wreck = powers->heldVehicle;
    run.ExpectBy(4.3, "thrown: out of the hand", [&] { return !powers->isVehiclePickedUp && !powers->heldVehicle; });
    run.ExpectBy(5.8, "the thrown wreck exploded", [&] { return !wreck; });
    run.ExpectBy(9, "area rage struck on the ground for a charge", [&] { return hub->AreaRageCounter == rages - 1; });
    run.ExpectBy(10, "the powers' buttons back", [&] { return !powers->VehicleFocus; });
}

// Each body shows in the summary while it is taken and goes when it is left; the robot's launcher goes
// once for the press of "Shoot"; the gorilla is the body the followers follow, its blow ends, and the hero comes back.
void CheckBodies(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    const std::string hero = run.Hero().name();
    run.ExpectBy(5, "the robot worn", [&] { return FormIs(run, "Robot") && hub->InstantiatedRobot; });
    run.ExpectBy(7.8, "its launcher launched once, shooting while held", [&] {
        const auto* robot = hub->InstantiatedRobot ? hub->InstantiatedRobot->GetComponent<RobotController>() : nullptr;
        return robot && robot->isShooting && robot->weapon && robot->weapon->launches() == 1;
    });
    run.ExpectBy(13.5, "the robot left", [&] { return FormIs(run, nullptr) && !hub->InstantiatedRobot; });
    run.ExpectBy(20.5, "the gorilla played, the followers on it", [&] {
        return FormIs(run, "Gorilla") && run.Described()["hub"]["body"] == "Gorilla";
    });
    run.ExpectBy(28, "its blow under way", [&] { return hub->GorillaAttackBool; });
    run.ExpectBy(29.8, "its blow over", [&] { return !hub->GorillaAttackBool; });
    run.ExpectBy(31, "the hero again", [&] { return FormIs(run, nullptr) && run.Described()["hub"]["body"] == hero; });
}

// The buffalo is worn; walked into the standing car it rams it: the car leaves for its wreck, which
// explodes a second later; leaving the buffalo gives the hero back.
void CheckBuffalo(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    const engine::Ref<engine::SceneObject> car = run.world().Find("RamCar");
    ASSERT_TRUE(car);
    run.ExpectBy(4.5, "the buffalo worn", [&] { return FormIs(run, "Buffalo") && hub->InstantiatedBuffalo; });
    const BuffaloController* buffalo =
        hub->InstantiatedBuffalo ? hub->InstantiatedBuffalo->GetComponent<BuffaloController>() : nullptr;
    ASSERT_NE(buffalo, nullptr);
    EXPECT_TRUE(car) << "the car stands until the buffalo comes";
    run.ExpectBy(14.5, "the car rammed: its wreck made", [&] { return !car && buffalo->heldVehicle; });
    const engine::Ref<engine::SceneObject> wreck = buffalo->heldVehicle;
    run.ExpectBy(16, "the wreck exploded", [&] { return !wreck; });
    run.ExpectBy(18, "the hero again", [&] { return FormIs(run, nullptr) && !hub->InstantiatedBuffalo; });
}

// The rope goes to the standing car under the crosshair, which leaves for its wreck; the wreck comes in
// to the hero, swings round it with the hero, and once let fly goes off on its own.
void CheckRopePull(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    SuperHero_CharacterController* powers = hub ? hub->_SuperHeroController.get() : nullptr;
    ASSERT_TRUE(hub && powers);
    const engine::Ref<engine::SceneObject> car = run.world().Find("RopeCar");
    ASSERT_TRUE(car);
    run.ExpectBy(1.5, "the rope on the car's wreck", [&] { return !car && powers->isRopeAttached; });
    const engine::Ref<engine::SceneObject> wreck = powers->currentTarget;
    ASSERT_TRUE(wreck);
    const auto apart = [&] {
        return wreck ? engine::Vector3::Distance(wreck->transform().position(), run.Hero().transform().position())
                     : 0.0f;
    };
    run.ExpectBy(4.5, "drawn in and swinging", [&] { return powers->isRotating && apart() < 2.5f; });
    run.ExpectBy(6, "let fly", [&] { return !powers->isRopeAttached && !powers->isRotating; });
    run.ExpectBy(8, "off on its own", [&] { return !wreck || apart() > 5; });
}

}  // namespace scenarios

// The tour's throws and bodies: a vehicle lifted and thrown, area rage among the traffic; the robot and the
// gorilla taken and left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/forms/RobotController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"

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

// Each body shows in the summary while it is taken and goes when it is left; the robot's guns fire while
// "Shoot" is held; the gorilla is the body the followers follow, its blow ends, and the hero comes back.
void CheckBodies(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    const std::string hero = run.Hero().name();
    run.ExpectBy(5, "the robot worn", [&] { return FormIs(run, "Robot") && hub->InstantiatedRobot; });
    run.ExpectBy(7.8, "its guns firing", [&] {
        const auto* robot = hub->InstantiatedRobot ? hub->InstantiatedRobot->GetComponent<RobotController>() : nullptr;
        return robot && robot->isShooting;
    });
    run.ExpectBy(13.5, "the robot left", [&] { return FormIs(run, nullptr) && !hub->InstantiatedRobot; });
    run.ExpectBy(20.5, "the gorilla played, the followers on it", [&] {
        return FormIs(run, "Gorilla") && run.Described()["hub"]["body"] == "Gorilla";
    });
    run.ExpectBy(28, "its blow under way", [&] { return hub->GorillaAttackBool; });
    run.ExpectBy(29.8, "its blow over", [&] { return !hub->GorillaAttackBool; });
    run.ExpectBy(31, "the hero again", [&] { return FormIs(run, nullptr) && run.Described()["hub"]["body"] == hero; });
}

}  // namespace scenarios

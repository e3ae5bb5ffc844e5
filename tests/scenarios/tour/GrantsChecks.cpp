// The tour's offer path: an offer zone's offer opened and accepted, a locked gun's offer accepted and the
// gun in hand, the teleports to the beach and home, and the home zone's controls.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "abilities/core/zkThirdPersonController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/prefs/Preferences.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "scenes/world/TeleportLayout.h"

namespace scenarios {

namespace {


bool Near(SegmentRun& run, int location) {
    return (run.Hero().transform().position() - scenes::world::kTeleportLocations[location].position).magnitude() < 1;
}

}  // namespace

// South off the road the robot's zone opens its offer with its code; accepted, the offer closes with an
// interstitial, and the hero wears the robot until it leaves it. A locked gun's offer opens with the gun offer's code;
// accepted, the gun is stored open, in hand with the shooting controls, and the camera over the shoulder.
// The teleports reach the beach and the home zone, whose controls hold until the hero walks out.
void CheckGrants(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    run.ExpectBy(4, "the robot's offer opened by its zone", [&] {
        return Shown(hub->RobotRewardPannel) && hub->RewardCount == 2 && hub->EnviormentRobot &&
               hub->EnviormentRobot->name() == "RobotZone";
    });
    EXPECT_EQ(run.Described()["hub"]["panel"], "RobotRewardPannel");
    run.ExpectBy(4.5, "the offer accepted: closed, with an interstitial requested",
                 [&] { return !Shown(hub->RobotRewardPannel) && hub->IsInvoking("LoadingPannelDIsable"); });
    run.ExpectBy(5, "the robot worn", [&] { return hub->SpwanRobotBool; });
    run.ExpectBy(13.5, "the robot left", [&] { return !hub->SpwanRobotBool; });

    run.ExpectBy(16.5, "the locked gun's offer", [&] {
        return Shown(hub->GunRewardPannel) && hub->RewardCount == 7 && hub->GunCounter == 11;
    });
    run.ExpectBy(19, "the gun opened and in hand, with the shooting controls", [&] {
        return run.Described()["hub"]["gun"] == 11 && Shown(hub->PlayerShootingControls) &&
               !Shown(hub->PlayerMeleeControls);
    });
    EXPECT_EQ(engine::Preferences::GetInt("GunPrice11"), 0);
    run.ExpectBy(20, "the camera over the shoulder", [&] { return hub->_vThirdPersonCamera->lerpState.right == 0.3f; });

    run.ExpectBy(25.5, "at the beach", [&] { return Near(run, 0); });
    run.ExpectBy(30, "home, in the home zone, with the home controls and walking", [&] {
        return Near(run, 2) && hub->EnterHomeBool && Shown(hub->EnterHomeControls) &&
               !Shown(hub->ThirdPersonControls) && hub->_vThirdPersonController->freeSpeed.walkByDefault;
    });
    run.ExpectBy(39, "out of the home zone: the controls back", [&] {
        return !hub->EnterHomeBool && Shown(hub->ThirdPersonControls) && !Shown(hub->EnterHomeControls) &&
               !hub->_vThirdPersonController->freeSpeed.walkByDefault;
    });
    EXPECT_EQ(run.Described()["hub"]["gun"], 11);
}

}  // namespace scenarios

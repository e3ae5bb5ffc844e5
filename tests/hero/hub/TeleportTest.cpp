// Teleport and home: the body at each location of the world with its event, the camera behind it for
// 3 s and then the mode's limits, a location outside the list refused; the home zone's controls.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "abilities/core/zkThirdPersonController.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "hero/hud/CheckDistance.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "scenes/world/TeleportLayout.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using hub_testing::HubRun;
using scenes::world::kTeleportLocations;
using Hub = HeroPlayerSkinsHandler;

// The design events of the locations: the named places send theirs, the landing spots none.
const char* const kEvents[] = {"FB_Beach", "FB_Airport", "FB_Home", "FB_BottleShooting", "FB_OffRoad",
                               "FB_DuckShooting"};

std::vector<std::string> DesignEvents(const HubRun& run) {
    std::vector<std::string> sent;
    for (const std::string& name : run.AnalyticsEvents())
        if (name.starts_with("FB_") && name != "FB_GamePlay") sent.push_back(name);
    return sent;
}

TEST(HubTeleport, EachLocationTakesTheBodyAndSendsItsEventWhileTheLandingSpotsSendNone) {
    HubRun run;
    Hub& hub = run.StartWorldHub(true);
    run.StepSeconds(1);
    std::vector<std::string> expected;
    const engine::Transform& body = run.hero.object->transform();
    for (int i = 0; i < static_cast<int>(kTeleportLocations.size()); ++i) {
        SCOPED_TRACE(kTeleportLocations[i].place);
        hub.MobileCanvas->SetActive(true);
        hub.ScrollBool = true;
        hub.Teleport(i);
        EXPECT_LT((body.position() - kTeleportLocations[i].position).magnitude(), 1e-4f);
        EXPECT_NEAR(body.eulerAngles().y, kTeleportLocations[i].heading, 1e-3f);
        EXPECT_EQ(hub.currentLocationIndex, (i + 1) % static_cast<int>(kTeleportLocations.size()));
        EXPECT_FALSE(HubRun::Shown(hub.MobileCanvas));
        EXPECT_FALSE(hub.ScrollBool);
        if (i < static_cast<int>(std::size(kEvents))) expected.push_back(kEvents[i]);
        EXPECT_EQ(DesignEvents(run), expected);
    }
    const std::size_t count = kTeleportLocations.size();
    hub.Teleport(static_cast<int>(count));
    EXPECT_TRUE(run.Logged(engine::LogLevel::Warning,
                           "HeroPlayerSkinsHandler: the teleport location " + std::to_string(count) +
                               " is not one of the " + std::to_string(count) + " there are; that step is skipped."));
    EXPECT_LT((body.position() - kTeleportLocations.back().position).magnitude(), 1e-4f) << "not moved";
}

// The camera swings behind the body for 3 s; then the free limits apply, or the bottle range's with the
// aiming state, or the duck pond's, and the hidden offer markers show again. (The hero's input puts the
// camera back in its own state at its next step: what the hub sets is read as it sets it.)
TEST(HubTeleport, ThreeSecondsAfterATeleportTheCameraTakesTheLimitsOfTheModeAndTheMarkersShow) {
    struct Case {
        bool Hub::*mode;
        float xMin, xMax, sensitivity;
        const char* state;
    };
    const Case cases[] = {{nullptr, -360, 360, 1.5f, "Default"},
                          {&Hub::BottleShootingBool, -140.0837f, -58.74477f, 0.6f, "Aiming"},
                          {&Hub::DuckShootingBool, -67.80571f, 35.7726f, 0.6f, "Default"}};
    for (const Case& c : cases) {
        HubRun run;
        Hub& hub = run.StartWorldHub(false);
        if (c.mode) hub.*c.mode = true;
        vThirdPersonCamera& camera = *hub._vThirdPersonCamera;
        engine::SceneObject& marker = *hub._CheckDistance->vehicles.front();
        marker.SetActive(false);
        hub.Teleport(4);
        EXPECT_TRUE(camera.autoBehindTarget);
        run.StepSeconds(2.9f);
        EXPECT_TRUE(camera.autoBehindTarget);
        run.StepSeconds(0.2f);
        EXPECT_FALSE(camera.autoBehindTarget);
        EXPECT_TRUE(marker.activeSelf());
        hub.DisableCameraAutoFocus();
        EXPECT_EQ(camera.currentStateName, c.state);
        EXPECT_FLOAT_EQ(camera.lerpState.xMinLimit, c.xMin);
        EXPECT_FLOAT_EQ(camera.lerpState.xMaxLimit, c.xMax);
        EXPECT_FLOAT_EQ(camera.lerpState.xMouseSensitivity, c.sensitivity);
        EXPECT_FLOAT_EQ(camera.lerpState.yMouseSensitivity, c.sensitivity);
    }
}

// Half a second in the home zone brings the home controls and the walk; leaving gives the controls back,
// the walk up and the jump of 58. A zone left within the half second brings no home controls after.
TEST(HubHome, TheHomeZoneSwapsTheControlsAndMakesTheHeroWalkUntilLeft) {
    HubRun run;
    Hub& hub = run.StartWorldHub(false);
    zkThirdPersonController& controller = *hub._vThirdPersonController;
    hub.EnterHomeBool = true;
    hub.EnterHome();
    run.StepSeconds(0.4f);
    EXPECT_TRUE(HubRun::Shown(hub.ThirdPersonControls));
    run.StepSeconds(0.2f);
    EXPECT_FALSE(HubRun::Shown(hub.ThirdPersonControls));
    EXPECT_TRUE(HubRun::Shown(hub.EnterHomeControls));
    EXPECT_TRUE(controller.freeSpeed.walkByDefault);
    hub.EnterHome_Exit();
    EXPECT_TRUE(HubRun::Shown(hub.ThirdPersonControls));
    EXPECT_FALSE(HubRun::Shown(hub.EnterHomeControls));
    EXPECT_FALSE(controller.freeSpeed.walkByDefault);
    EXPECT_FALSE(hub.EnterHomeBool);
    EXPECT_EQ(controller.jumpHeight, 58);

    hub.EnterHome();
    run.StepSeconds(0.2f);
    hub.EnterHome_Exit();
    run.StepSeconds(1);
    EXPECT_TRUE(HubRun::Shown(hub.ThirdPersonControls));
    EXPECT_FALSE(controller.freeSpeed.walkByDefault);
}

}  // namespace

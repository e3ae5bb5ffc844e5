// The ride offer panels, the car camera's settings of the driven car, and the stunt spin.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hud/StuntDetector.h"
#include "hero/hud/VehiclePanelManager.h"
#include "hero/hud/XVB_CameraController.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/car_physics/XVB_CarController.h"

namespace {

using engine::SceneObject;
using engine::testing::EngineTest;

// Lines of `level` that begin with `prefix`.
int LinesStartingWith(engine::testing::TestEngine& run, engine::LogLevel level, std::string_view prefix) {
    // Counts the matches instead of asking whether there is one, so a test can also prove that a
    // line was never logged, or was logged once per jump.
    int count = 0;
    for (const auto& line : run.log().entries())
        if (line.level == level && line.message.starts_with(prefix)) ++count;
    return count;
}

// Sets up a manager with a Car and a Gorilla panel and a hub with two car variants. The variants'
// sprites are kept in the order of MobileCars, so an index into pictures is also a variant index.
// No gorilla variants are added, so the tests check pictures on the car panel alone.
class RidePanels : public EngineTest {
protected:
    void SetUp() override {
        Build([&](engine::World& world) {
            hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
            panels = &world.CreateObject("VehiclePanelManager").AddComponent<VehiclePanelManager>();
            for (const char* type : {"Car", "Gorilla"}) {
                SceneObject& panel = world.CreateObject(std::string(type) + "Panel");
                // Both panels start hidden, so one that is active later was switched on by
                // ShowNextPanel.
                panel.SetActive(false);
                panels->panels.push_back({type, &panel, &panel.AddComponent<engine::Image>()});
            }
            for (const char* picture : {"CarA", "CarB"}) {
                SceneObject& car = world.CreateObject(picture);
                pictures.push_back(engine::Sprite::Create(picture));
                car.AddComponent<engine::Image>().SetSprite(pictures.back());
                hub->MobileCars.emplace_back(&car);
            }
        });
        Step();
    }

    // The variant whose picture the car panel shows, or -1.
    int CarPicture() const {
        // Sprites are compared as a whole, and a picture that matches neither variant gives -1, so
        // a panel that was never filled cannot pass for variant 0.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (panels->panels[0].image->sprite() == pictures[i]) return static_cast<int>(i);
        return -1;
    }
    std::vector<engine::Sprite> pictures;

    HeroPlayerSkinsHandler* hub = nullptr;
    VehiclePanelManager* panels = nullptr;
};

// With two cars a counter of 7 restarts at 0: the first step shows CarA and leaves CarCounter at 1
// for the next offer. The second step goes to the gorilla, and the third wraps round to the car
// panel with variant 1, CarB.
TEST_F(RidePanels, EachStepShowsTheNextPanelWithTheNextVariantAndACounterBeyondItsArrayRestarts) {
    hub->CarCounter = 7;  // left beyond the cars by the phone
    panels->ShowNextPanel();
    EXPECT_EQ(panels->currentIndex, 0);
    EXPECT_TRUE(panels->panels[0].panel->activeSelf());
    EXPECT_EQ(CarPicture(), 0);
    EXPECT_EQ(hub->CarCounter, 1);
    panels->ShowNextPanel();
    EXPECT_FALSE(panels->panels[0].panel->activeSelf());
    EXPECT_EQ(panels->currentType, "Gorilla");
    panels->ShowNextPanel();
    EXPECT_EQ(CarPicture(), 1);
    // currentCounterIndex holds the variant on show, whereas CarCounter has already moved on by
    // then.
    EXPECT_EQ(panels->currentCounterIndex, 1);
}

TEST_F(RidePanels, TheWatchButtonGrantsTheVariantShownBeforeItLogsTheClaim) {
    panels->OnWatchVideoReward();
    EXPECT_EQ(LinesStartingWith(*this, engine::LogLevel::Debug, "Reward Claimed: "), 0) << "no panel, no claim";
    panels->ShowNextPanel();
    panels->ShowNextPanel();
    panels->ShowNextPanel();  // the car panel, variant 1
    panels->OnWatchVideoReward();
    EXPECT_EQ(hub->RewardCount, 1) << "the car grant";
    // Showing a panel moves the counter on, so the grant has to set it back to the variant on
    // show, 1, or the player would get a different car from the one in the picture.
    EXPECT_EQ(hub->CarCounter, 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Debug, "Reward Claimed: Car index 1"));
}

// Two cars with different camera distances share one camera, so the distance found on the camera
// tells which of them wrote it.
TEST(CarCameraSettings, OnlyTheDrivenCarWritesTheCarCamera) {
    engine::testing::TestEngine run;
    HeroUIManager* hud = nullptr;
    XVB_CarCamera* camera = nullptr;
    XVB_CameraController* near = nullptr;
    XVB_CameraController* far = nullptr;
    run.Build([&](engine::World& world) {
        hud = &world.CreateObject("HeroUIManager").AddComponent<HeroUIManager>();
        camera = &world.CreateObject("XVB_Camera").AddComponent<XVB_CarCamera>();
        hud->XVB_Camera = camera;
        near = &world.CreateObject("NearCar").AddComponent<XVB_CameraController>();
        far = &world.CreateObject("FarCar").AddComponent<XVB_CameraController>();
    });
    near->cameraDistance = 6;
    far->cameraDistance = 14;
    run.Step();
    // Only FarCar's 14 is ruled out here; NearCar's 6 is checked once it is the driven car.
    EXPECT_NE(camera->tpsDistance, 14) << "no car is driven";
    hud->EnterCarBool = true;
    hud->CurrentXvbCar = &near->gameObject();
    // Both controllers stay alive through these frames, so a write by FarCar could replace the 6.
    run.Step(3);
    EXPECT_EQ(camera->tpsDistance, 6);
    EXPECT_EQ(XVB_CameraController::Instance.get(), near) << "the first one created";
}

// A car put down from above falls unspun (it is not jumping); once it has landed, each jump off the
// ground gets one spin, the first frame it is off.
TEST(Stunts, OneSpinPerJumpOnTheFirstFrameOffTheGroundNoneOnTheWayDownToIt) {
    engine::testing::TestEngine run;
    SceneObject* car = nullptr;
    StuntDetector* stunts = nullptr;
    run.Build([&](engine::World& world) {
        SceneObject& ground = world.CreateObject("Ground");
        // Centred at y = -1 and 2 high, the box has its top at y = 0, so the car at y = 3 starts
        // clear of it.
        ground.transform().SetPosition({0, -1, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({100, 2, 100});
        car = &world.CreateObject("Car");
        car->transform().SetPosition({0, 3, 0});
        XVB_CarController& controller = XVB_BuildCar(*car);
        stunts = &car->AddComponent<StuntDetector>();
        stunts->car = &controller;
        stunts->carTransform = &car->transform();
        // Fetched after XVB_BuildCar, since nothing else in this test puts a body on the car.
        stunts->carRigidbody = car->GetComponent<engine::RigidBody>();
    });
    auto* body = car->GetComponent<engine::RigidBody>();
    run.Step();
    EXPECT_FALSE(stunts->isAirborne || stunts->hasAutoStunted) << "put down from above";
    run.StepSeconds(3);
    // The jumps below mean nothing unless they start from the ground, so the test stops here if
    // the car has not landed.
    ASSERT_TRUE(car->GetComponent<XVB_CarController>()->isGrounded());
    EXPECT_LT(body->angularVelocity().magnitude(), 0.5f) << "it came down unspun";
    // The second round proves that landing arms the detector again.
    for (int jump = 1; jump <= 2; ++jump) {
        SCOPED_TRACE(jump);
        body->SetVelocity({0, 8, 0});
        // The physics steps lift the wheels off first; the frame after them is the one in which
        // the detector can notice it.
        run.StepPhysics(3);
        run.Step();
        EXPECT_TRUE(stunts->isAirborne);
        EXPECT_TRUE(stunts->hasAutoStunted);
        // One more physics step lets the spin show in the body's angular velocity.
        run.StepPhysics(1);
        EXPECT_NEAR(body->angularVelocity().magnitude(), stunts->autoTorque, 0.5f);
        run.Step(10);
        // The log is never cleared, so the total must equal the number of jumps so far: 1, then 2.
        // The ten frames in between would reveal a spin repeated in the same jump.
        EXPECT_EQ(LinesStartingWith(run, engine::LogLevel::Debug, "🤖 Auto Stunt on axis: "), jump) << "one per jump";
        // Spin and tilt are taken away in mid-air so that the car comes down on its wheels;
        // otherwise it might not count as grounded for the next round.
        body->SetAngularVelocity({});
        car->transform().SetRotation(engine::Quaternion::identity);
        run.StepSeconds(3);
        ASSERT_TRUE(car->GetComponent<XVB_CarController>()->isGrounded());
    }
}

}  // namespace

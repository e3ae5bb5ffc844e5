// The ride offer panels, the car camera's settings of the driven car, and the stunt spin.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "engine/physics/BoxCollider.h"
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
    int count = 0;
    for (const auto& line : run.log().entries())
        if (line.level == level && line.message.starts_with(prefix)) ++count;
    return count;
}

class RidePanels : public EngineTest {
protected:
    void SetUp() override {
        Build([&](engine::World& world) {
            hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
            panels = &world.CreateObject("VehiclePanelManager").AddComponent<VehiclePanelManager>();
            for (const char* type : {"Car", "Gorilla"}) {
                SceneObject& panel = world.CreateObject(std::string(type) + "Panel");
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
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (panels->panels[0].image->sprite() == pictures[i]) return static_cast<int>(i);
        return -1;
    }
    std::vector<engine::Sprite> pictures;

    HeroPlayerSkinsHandler* hub = nullptr;
    VehiclePanelManager* panels = nullptr;
};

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
    EXPECT_EQ(hub->CarCounter, 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Debug, "Reward Claimed: Car index 1"));
}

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
    EXPECT_NE(camera->tpsDistance, 14) << "no car is driven";
    hud->EnterCarBool = true;
    hud->CurrentXvbCar = &near->gameObject();
    run.Step(3);
    EXPECT_EQ(camera->tpsDistance, 6);
    EXPECT_EQ(XVB_CameraController::Instance.get(), near) << "the first one created";
}

// A car set down from the air (as the HUD makes one, above the road) falls without a spin; once it has
// stood on the ground, each jump gets one spin, the first frame off the ground.
TEST(Stunts, OneSpinPerJumpOnTheFirstFrameOffTheGround) {
    engine::testing::TestEngine run;
    SceneObject* car = nullptr;
    StuntDetector* stunts = nullptr;
    run.Build([&](engine::World& world) {
        auto& ground = world.CreateObject("Ground").AddComponent<engine::BoxCollider>();
        ground.SetSize({100, 1, 100});
        ground.SetCenter({0, -0.5f, 0});
        car = &world.CreateObject("Car");
        car->transform().SetPosition({0, 1.5f, 0});
        XVB_CarController& controller = XVB_BuildCar(*car);
        stunts = &car->AddComponent<StuntDetector>();
        stunts->car = &controller;
        stunts->carTransform = &car->transform();
        stunts->carRigidbody = car->GetComponent<engine::RigidBody>();
    });
    run.Step();
    EXPECT_FALSE(stunts->hasAutoStunted) << "coming down is no jump";
    run.StepSeconds(2);
    ASSERT_TRUE(stunts->car->isGrounded());
    EXPECT_FALSE(stunts->hasAutoStunted);
    auto* body = car->GetComponent<engine::RigidBody>();
    body->SetAngularVelocity(engine::Vector3::zero);
    body->SetVelocity({0, 8, 0});  // a jump
    for (int i = 0; i < 30 && stunts->car->isGrounded(); ++i) run.Step();
    EXPECT_TRUE(stunts->isAirborne);
    EXPECT_TRUE(stunts->hasAutoStunted);
    run.StepPhysics(1);
    EXPECT_NEAR(body->angularVelocity().magnitude(), stunts->autoTorque, 0.5f);
    run.Step(10);
    EXPECT_EQ(LinesStartingWith(run, engine::LogLevel::Debug, "🤖 Auto Stunt on axis: "), 1);
}

}  // namespace

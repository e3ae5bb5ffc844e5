// The real scenes, driven the way the app drives them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlying.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/Tour.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"
#include "vehicles/motorcycle/zkMotorcycleWheel.h"
#include "vehicles/motorcycle/zkSkidmark.h"
#include "vehicles/motorcycle/zkSkidmarkManager.h"

namespace {

class Tour : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        scenes::RegisterScenes(engine().scenes());
        engine().scenes().LoadNow(scenes::kSplash, world());
    }
    void Play(const char* text, double until) {
        herocity::ScriptError error;
        auto script = herocity::ParseScript(text, "test", error);
        ASSERT_TRUE(script) << error.Describe();
        herocity::PlayScript(engine(), *script, until);
    }
};

// Seconds of the run, counted from the tour's entry into the world.
double InTheWorld(double seconds) { return scenes::kTourWorldEntry + seconds; }

TEST_F(Tour, TheTourChoosesACharacterAndASkinAndEntersTheWorld) {
    Play(scenes::BuiltInTour(), 20.1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    Play(scenes::BuiltInTour(), scenes::kTourWorldEntry - 0.1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    Play(scenes::BuiltInTour(), InTheWorld(0.1));
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    EXPECT_EQ(engine::Scenes::activeSceneName(), "GamePlay");
    const nlohmann::json summary = herocity::Summarize(engine(), {});
    EXPECT_EQ(summary["character"], (nlohmann::json{{"index", 1}, {"name", "Female"}}));
    EXPECT_EQ(summary["skin"], 3);
}

TEST_F(Tour, TheBuiltInTourTakesTheHeroOverTheLedgeAndTheFallHurts) {
    Play(scenes::BuiltInTour(), InTheWorld(15));
    ASSERT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_GT(hero->transform().position().z, 40);  // past the ledge's far edge
    EXPECT_NEAR(hero->transform().position().y, 0, 0.1f);
    auto* motor = hero->GetComponent<zkThirdPersonController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_TRUE(motor->vzrkFreeClimb);  // the motor found the hero's abilities when it started
    auto* health = hero->GetComponent<vHealthController>();
    ASSERT_NE(health, nullptr);
    EXPECT_LT(health->currentHealth, health->MaxHealth());
    EXPECT_FALSE(health->isDead);
}

TEST_F(Tour, ThenTheHeroFliesBoostsBrakesLandsAndDropsFromHighUp) {
    using Flight = zkSoftFlying::FlyingAnimatorState;
    Play(scenes::BuiltInTour(), InTheWorld(15));
    engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* flying = hero->GetComponent<zkSoftFlying>();
    auto* health = hero->GetComponent<vHealthController>();
    auto* animator = hero->GetComponent<engine::Animator>();
    ASSERT_TRUE(flying && health && animator);
    const float afterTheLedge = health->currentHealth;
    struct Stage {
        double until;
        Flight flight;
        bool boosting = false;
        float above = -0.1f;  // the least height: by default on the ground or above it
    };
    for (const Stage& stage :
         {Stage{16.3, Flight::JumpToFlyng}, Stage{17.5, Flight::Flying, false, 1}, Stage{18.6, Flight::Flying, true, 1},
          Stage{20.5, Flight::AirBrake}, Stage{21.8, Flight::Flying}, Stage{22.2, Flight::Landing},
          Stage{23.0, Flight::None}, Stage{29.0, Flight::Flying, false, 15}, Stage{31.0, Flight::Landing},
          Stage{34.0, Flight::None}}) {
        Play(scenes::BuiltInTour(), InTheWorld(stage.until));
        SCOPED_TRACE(stage.until);
        EXPECT_EQ(flying->flyingState, stage.flight);
        EXPECT_EQ(animator->GetInteger("FlyingState"), static_cast<int>(stage.flight));
        EXPECT_EQ(flying->boostTime.current > 0, stage.boosting);
        EXPECT_GE(hero->transform().position().y, stage.above);
    }
    EXPECT_FALSE(flying->isOnAction);
    EXPECT_NEAR(hero->transform().position().y, 0, 0.1f);
    EXPECT_LT(health->currentHealth, afterTheLedge);
    EXPECT_FALSE(health->isDead);
}

// The tour's last segment, from 55 s in the world: the walk back to the parked motorbike, on from its right side,
// reverse, neutral and drive, a weave, boost and the ramp, the brakes, off by the hub's exit button and
// on again by its enter button. The hub's report of the dismount puts the on-foot HUD back.
TEST_F(Tour, ThenTheHeroWalksToTheMotorbikeRidesItOverTheRampGetsOffAndOnAgain) {
    using Riding = zkMotorcycleRider::MotorcycleRidingState;
    Play(scenes::BuiltInTour(), InTheWorld(102));
    engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* rider = hero->GetComponent<zkMotorcycleRiderBasic>();
    auto* animator = hero->GetComponent<engine::Animator>();
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_TRUE(rider && animator && hub && hub->MotorbikePrefab);
    zkMotorcycle& bike = *hub->MotorbikePrefab->GetComponent<zkMotorcycle>();
    struct Stage {
        double until;
        Riding state;
        int gear;
        float minKmh, maxKmh;  // the bike's speed
        bool airborne = false;
    };
    for (const Stage& stage : {
             Stage{102.5, Riding::None, 0, 0, 0.1f},                                          // walking up to it
             Stage{103.3, Riding::Enter, 0, 0, 0.1f},                                         // getting on
             Stage{104.8, Riding::Riding, 0, 0, 1}, Stage{106.4, Riding::Riding, -1, 3, 7},   // reversing
             Stage{110, Riding::Riding, 1, 25, 32}, Stage{114.9, Riding::Riding, 1, 33, 60},  // boosting
             Stage{115.5, Riding::Riding, 1, 30, 60, true},
             Stage{119.8, Riding::Riding, 0, 0, 0.1f},  // braked to a stop, held by the hand brake
             Stage{120.4, Riding::Exit, 0, 0, 0.1f}, Stage{121.6, Riding::None, 0, 0, 0.1f},
             Stage{123.5, Riding::Riding, 0, 0, 0.1f},  // back on
         }) {
        Play(scenes::BuiltInTour(), InTheWorld(stage.until));
        SCOPED_TRACE(stage.until);
        EXPECT_EQ(rider->RiderState(), stage.state);
        EXPECT_EQ(animator->GetInteger("RiderState"), static_cast<int>(stage.state));
        EXPECT_EQ(hero->transform().parent() != nullptr, stage.state == Riding::Enter || stage.state == Riding::Riding);
        if (stage.state == Riding::Riding) {
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(MotorcycleRiderAnimator::Riding.name));
            EXPECT_EQ(bike.gear, stage.gear);
            EXPECT_EQ(!bike.isGrounded, stage.airborne);
        }
        const float kmh = bike.rb->velocity().magnitude() * 3.6f;
        EXPECT_GE(kmh, stage.minKmh);
        EXPECT_LE(kmh, stage.maxKmh);
        if (stage.until == 119.8) {
            const zkMotorcycleWheel& rear = *bike.wheelList[1];
            EXPECT_GT(rear.skidmarkManager->skidmarks[0]->numMarks, 0);  // laid on the asphalt
            EXPECT_GT(bike.transform().position().z, 55);                // landed beyond the ramp
            EXPECT_LT(bike.transform().position().z, 75);                // and stopped short of the road
        }
        if (stage.until == 121.6) {
            // The hub's report of the dismount.
            EXPECT_FALSE(bike.isEngineOn);
            EXPECT_TRUE(hub->PlayerCanvas->activeSelf());
            EXPECT_FALSE(hub->MotorCycleCanvas->activeSelf());
            EXPECT_FALSE(hub->SpwanRobotButton->activeSelf() || hub->GorillaButton->activeSelf());
            EXPECT_FALSE(hub->_vThirdPersonCamera->autoBehindTarget);
            EXPECT_FALSE(hero->GetComponent<engine::RigidBody>()->isKinematic());
        }
    }
    Play(scenes::BuiltInTour(), InTheWorld(124.5));
    EXPECT_TRUE(bike.isEngineOn);  // once the start clip has played
}

}  // namespace

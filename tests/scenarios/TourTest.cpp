// The real scenes, driven the way the app drives them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/lockon/zkTargetManager.h"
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

TEST_F(Tour, ThenTheHeroLocksOnCyclesThroughTheDummiesAndPunchesTheNearestUntilItFalls) {
    const auto lockOn = [](double seconds) { return scenes::TourSegmentStart("lock-on") + seconds; };
    Play(scenes::BuiltInTour(), lockOn(0));
    zkTargetManager* targets = zkTargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->EnemyCount(), 5);
    struct Stage {
        double until;
        const char* locked;  // the current target, locked
    };
    // One press a second: the nearest first, then farther, never the one behind the wall, and from the
    // farthest back to the nearest.
    for (const Stage& stage : {Stage{1.1, "Dummy A"}, Stage{2.1, "Dummy B"}, Stage{3.1, "Dummy C"},
                               Stage{4.1, "Dummy D"}, Stage{5.1, "Dummy A"}}) {
        Play(scenes::BuiltInTour(), lockOn(stage.until));
        SCOPED_TRACE(stage.until);
        ASSERT_NE(targets->CurrentTarget(), nullptr);
        EXPECT_EQ(targets->CurrentTarget()->targetName, stage.locked);
        EXPECT_TRUE(targets->CurrentTarget()->isLocked);
    }
    engine::SceneObject* dummy = world().Find("TrainingDummy_A");
    ASSERT_NE(dummy, nullptr);
    auto* dummyHealth = dummy->GetComponent<vHealthController>();
    Play(scenes::BuiltInTour(), lockOn(11));
    EXPECT_GT(dummyHealth->currentHealth, 0);
    EXPECT_LT(dummyHealth->currentHealth, dummyHealth->MaxHealth());
    Play(scenes::BuiltInTour(), lockOn(12.5));
    EXPECT_TRUE(dummyHealth->isDead);
    EXPECT_EQ(world().Find("TrainingDummy_A_ZRKTarget"), nullptr);
    EXPECT_EQ(targets->EnemyCount(), 4);

    nlohmann::json summary;
    scenes::DescribeRun(summary);
    EXPECT_EQ(summary["lockOn"]["target"], "Dummy B");
    EXPECT_EQ(summary["lockOn"]["locked"], true);
    EXPECT_EQ(summary["lockOn"]["enemies"], 4);
}

// The motorcycle segment: the walk back to the parked motorbike, on from its right side,
// reverse, neutral and drive, a weave, boost and the ramp, the brakes, off by the hub's exit button and
// on again by its enter button. The hub's report of the dismount puts the on-foot HUD back.
TEST_F(Tour, ThenTheHeroWalksToTheMotorbikeRidesItOverTheRampGetsOffAndOnAgain) {
    using Riding = zkMotorcycleRider::MotorcycleRidingState;
    const auto ride = [](double seconds) { return scenes::TourSegmentStart("motorcycle") + seconds; };
    Play(scenes::BuiltInTour(), ride(47));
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
             Stage{47.5, Riding::None, 0, 0, 0.1f},                                         // walking up to it
             Stage{48.3, Riding::Enter, 0, 0, 0.1f},                                        // getting on
             Stage{49.8, Riding::Riding, 0, 0, 1}, Stage{51.4, Riding::Riding, -1, 3, 7},   // reversing
             Stage{55, Riding::Riding, 1, 25, 32}, Stage{59.9, Riding::Riding, 1, 33, 60},  // boosting
             Stage{60.5, Riding::Riding, 1, 30, 60, true},
             Stage{64.8, Riding::Riding, 0, 0, 0.1f},  // braked to a stop, held by the hand brake
             Stage{65.4, Riding::Exit, 0, 0, 0.1f}, Stage{66.6, Riding::None, 0, 0, 0.1f},
             Stage{68.5, Riding::Riding, 0, 0, 0.1f},  // back on
         }) {
        Play(scenes::BuiltInTour(), ride(stage.until));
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
        if (stage.until == 64.8) {
            const zkMotorcycleWheel& rear = *bike.wheelList[1];
            EXPECT_GT(rear.skidmarkManager->skidmarks[0]->numMarks, 0);  // laid on the asphalt
            EXPECT_GT(bike.transform().position().z, 55);                // landed beyond the ramp
            EXPECT_LT(bike.transform().position().z, 75);                // and stopped short of the road
        }
        if (stage.until == 66.6) {
            // The hub's report of the dismount.
            EXPECT_FALSE(bike.isEngineOn);
            EXPECT_TRUE(hub->PlayerCanvas->activeSelf());
            EXPECT_FALSE(hub->MotorCycleCanvas->activeSelf());
            EXPECT_FALSE(hub->SpwanRobotButton->activeSelf() || hub->GorillaButton->activeSelf());
            EXPECT_FALSE(hub->_vThirdPersonCamera->autoBehindTarget);
            EXPECT_FALSE(hero->GetComponent<engine::RigidBody>()->isKinematic());
        }
    }
    Play(scenes::BuiltInTour(), ride(69.5));
    EXPECT_TRUE(bike.isEngineOn);  // once the start clip has played
}

}  // namespace

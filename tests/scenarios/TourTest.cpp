// The real scenes, driven the way the app drives them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TourFixture.h"
#include "abilities/core/zkMultiJump.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlyingVariants.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/lockon/zkTargetManager.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "app/Runner.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/Tour.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleRearAxle.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"
#include "vehicles/motorcycle/zkMotorcycleRiderShooter.h"
#include "vehicles/motorcycle/zkMotorcycleShockAbsorber.h"
#include "vehicles/motorcycle/zkMotorcycleWheel.h"
#include "vehicles/motorcycle/zkSkidmark.h"
#include "vehicles/motorcycle/zkSkidmarkManager.h"
#include "vehicles/riding/zkCarAssistantXVB.h"
#include "vehicles/riding/zkVehicleRider.h"
#include "vehicles/weapons/zkVWAITower.h"
#include "vehicles/weapons/zkVWDeadExplosion.h"
#include "vehicles/weapons/zkVWRocketLauncher.h"
#include "vehicles/weapons/zkXVBAmmo2DHUD.h"

namespace {

class Tour : public scenarios::TourScenario {
protected:
    void SetUp() override { StartAtSplash(); }
};

// Seconds of the run, counted from the tour's entry into the world.
double InTheWorld(double seconds) { return scenes::kTourWorldEntry + seconds; }

TEST_F(Tour, TheTourChoosesACharacterAndASkinAndEntersTheWorld) {
    Play(20.1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    Play(scenes::kTourWorldEntry - 0.1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    Play(InTheWorld(0.1));
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    EXPECT_EQ(engine::Scenes::activeSceneName(), "GamePlay");
    const nlohmann::json summary = herocity::Summarize(engine(), {});
    EXPECT_EQ(summary["character"], (nlohmann::json{{"index", 1}, {"name", "Female"}}));
    EXPECT_EQ(summary["skin"], 3);
}

// The landing rolls the hero has made in the run so far, from the run's summary.
int LandingRolls() {
    nlohmann::json summary;
    scenes::DescribeRun(summary);
    return summary["traversal"]["landingRolls"].get<int>();
}

TEST_F(Tour, TheBuiltInTourTakesTheHeroOverTheLedgeAndALandingRollTakesTheFall) {
    Play(InTheWorld(15));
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
    EXPECT_FLOAT_EQ(health->currentHealth, health->MaxHealth());
    EXPECT_EQ(LandingRolls(), 1);
}

TEST_F(Tour, ThenTheHeroFliesBoostsBrakesLandsAndDropsFromHighUpIntoALandingRoll) {
    using Flight = zkSoftFlying::FlyingAnimatorState;
    Play(InTheWorld(15));
    engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* flying = hero->GetComponent<zkSoftFlying>();
    auto* health = hero->GetComponent<vHealthController>();
    auto* animator = hero->GetComponent<engine::Animator>();
    ASSERT_TRUE(flying && health && animator);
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
        Play(InTheWorld(stage.until));
        SCOPED_TRACE(stage.until);
        EXPECT_EQ(flying->flyingState, stage.flight);
        EXPECT_EQ(animator->GetInteger("FlyingState"), static_cast<int>(stage.flight));
        EXPECT_EQ(flying->boostTime.current > 0, stage.boosting);
        EXPECT_GE(hero->transform().position().y, stage.above);
    }
    EXPECT_FALSE(flying->isOnAction);
    EXPECT_NEAR(hero->transform().position().y, 0, 0.1f);
    // The drop ends in a landing roll too.
    EXPECT_FLOAT_EQ(health->currentHealth, health->MaxHealth());
    EXPECT_EQ(LandingRolls(), 2);
}

TEST_F(Tour, ThenTheHeroLocksOnCyclesThroughTheDummiesAndPunchesTheNearestUntilItFalls) {
    const auto lockOn = [](double seconds) { return scenes::TourSegmentStart("lock-on") + seconds; };
    Play(lockOn(0));
    zkTargetManager* targets = zkTargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->EnemyCount(), 7);  // the five dummies, the target car and the rocket turret
    struct Stage {
        double until;
        const char* locked;  // the current target, locked
    };
    // One press a second: the nearest first, then farther, never the one behind the wall, and from the
    // farthest back to the nearest.
    for (const Stage& stage : {Stage{1.1, "Dummy A"}, Stage{2.1, "Dummy B"}, Stage{3.1, "Dummy C"},
                               Stage{4.1, "Dummy D"}, Stage{5.1, "Dummy A"}}) {
        Play(lockOn(stage.until));
        SCOPED_TRACE(stage.until);
        ASSERT_NE(targets->CurrentTarget(), nullptr);
        EXPECT_EQ(targets->CurrentTarget()->targetName, stage.locked);
        EXPECT_TRUE(targets->CurrentTarget()->isLocked);
    }
    engine::SceneObject* dummy = world().Find("TrainingDummy_A");
    ASSERT_NE(dummy, nullptr);
    auto* dummyHealth = dummy->GetComponent<vHealthController>();
    Play(lockOn(11));
    EXPECT_GT(dummyHealth->currentHealth, 0);
    EXPECT_LT(dummyHealth->currentHealth, dummyHealth->MaxHealth());
    Play(lockOn(12.5));
    EXPECT_TRUE(dummyHealth->isDead);
    EXPECT_EQ(world().Find("TrainingDummy_A_ZRKTarget"), nullptr);
    EXPECT_EQ(targets->EnemyCount(), 6);

    nlohmann::json summary;
    scenes::DescribeRun(summary);
    EXPECT_EQ(summary["lockOn"]["target"], "Dummy B");
    EXPECT_EQ(summary["lockOn"]["locked"], true);
    EXPECT_EQ(summary["lockOn"]["enemies"], 6);
}

// The motorcycle segment: the walk back to the parked motorbike, on from its right side,
// reverse, neutral and drive, a weave, boost and the ramp, the brakes, off by the hub's exit button and
// on again by its enter button. The hub's report of the dismount puts the on-foot HUD back.
TEST_F(Tour, ThenTheHeroWalksToTheMotorbikeRidesItOverTheRampGetsOffAndOnAgain) {
    using Riding = zkMotorcycleRider::MotorcycleRidingState;
    const auto ride = [](double seconds) { return scenes::TourSegmentStart("motorcycle") + seconds; };
    Play(ride(47));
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
        Play(ride(stage.until));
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
            // The visible rear suspension follows the wheel.
            ASSERT_TRUE(rear.rearAxle && rear.rearShockAbsorber);
            EXPECT_TRUE(rear.rearAxle->isOnAction && rear.rearShockAbsorber->isOnAction);
            EXPECT_GT(rear.rearShockAbsorber->pivot->localScale().z, 0);
            EXPECT_GT(bike.transform().position().z, 55);  // landed beyond the ramp
            EXPECT_LT(bike.transform().position().z, 75);  // and stopped short of the road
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
    Play(ride(69.5));
    EXPECT_TRUE(bike.isEngineOn);  // once the start clip has played
}

// The wall-run segment, from the motorbike and back on it: the run along the street's south wall, the
// jump across, the run up the north wall that carries the hero over the low wall, a double jump, a
// triple jump onto the deck and the landing roll off it, then a flight with the gun drawn, which puts
// the gun away and drives the wind streaks by its speed.
TEST_F(Tour, ThenTheHeroRunsAlongAWallJumpsAcrossLeapsUpADeckRollsOffItAndFliesArmed) {
    using Run = zkWallRun::WallRunStateType;
    const auto segment = [](double seconds) { return scenes::TourSegmentStart("wall run") + seconds; };
    Play(segment(0));
    engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    const engine::Vector3 start = hero->transform().position();
    auto* run = hero->GetComponent<zkWallRun>();
    auto* flying = hero->GetComponent<zkSoftFlyingShooter>();
    auto* input = hero->GetComponent<zkShooterMeleeInput>();
    auto* health = hero->GetComponent<vHealthController>();
    ASSERT_TRUE(run && flying && input && health);
    engine::SceneObject& gun = flying->shooterManager->rWeapon->gameObject();
    engine::ParticleSystem& wind = *world().Find("WindFx")->GetComponent<engine::ParticleSystem>();
    const auto traversal = [] {
        nlohmann::json summary;
        scenes::DescribeRun(summary);
        return summary["traversal"];
    };
    struct Stage {
        double until;
        Run run;
        float above;  // the least height
        const char* note;
    };
    for (const Stage& stage :
         {Stage{10.6, Run::RunL, 0.3f, "along the south wall"}, Stage{11.5, Run::Jump, 1.3f, "across the street"},
          Stage{11.8, Run::RunR, 1.5f, "up the north wall"},
          Stage{13.2, Run::None, -0.1f, "over the low wall and down"}, Stage{16.2, Run::None, 3, "a double jump"},
          Stage{21.7, Run::None, 8.9f, "on the deck"}}) {
        Play(segment(stage.until));
        SCOPED_TRACE(stage.note);
        EXPECT_EQ(run->WallRunState(), stage.run);
        EXPECT_EQ(run->isOnAction, stage.run != Run::None);
        EXPECT_GE(hero->transform().position().y, stage.above);
    }
    EXPECT_LT(hero->transform().position().x, -36);  // beyond the low wall and up on the deck
    EXPECT_EQ(traversal(), (nlohmann::json{{"wallRuns", 2}, {"wallJumps", 1}, {"landingRolls", 2}, {"airJumps", 3}}));
    Play(segment(26));
    EXPECT_EQ(traversal()["landingRolls"], 3);
    EXPECT_FLOAT_EQ(health->currentHealth, health->MaxHealth());

    Play(segment(39.8));
    EXPECT_TRUE(gun.activeSelf());
    EXPECT_FALSE(wind.emission().enabled);
    Play(segment(42.5));
    ASSERT_TRUE(flying->isOnAction);
    EXPECT_FALSE(gun.activeSelf());
    EXPECT_TRUE(input->LockShooterInput());
    EXPECT_TRUE(wind.emission().enabled);
    EXPECT_GT(flying->speedProportion, 0.1f);
    EXPECT_NEAR(wind.main().startSpeed.constant, 10 + 20 * flying->speedProportion, 0.5f);
    Play(segment(44.4));
    EXPECT_FALSE(flying->isOnAction);
    EXPECT_FALSE(input->LockShooterInput());
    EXPECT_FALSE(gun.activeSelf());
    EXPECT_FALSE(wind.emission().enabled);

    Play(segment(46));
    EXPECT_EQ(hero->GetComponent<zkMotorcycleRiderBasic>()->RiderState(),
              zkMotorcycleRider::MotorcycleRidingState::Riding);
    EXPECT_LT((hero->transform().position() - start).magnitude(), 0.1f);
}

// Off the bike, the hero walks through a hook pick-up, hooks onto the tower (landing in a rope pick-up),
// ropes down onto the low building's roof, takes off and hooks back onto the tower from the flight
// (which the pull ends), takes off again and ropes onto the roof from the flight, and lands there.
TEST_F(Tour, ThenTheHookAndTheRopeCarryTheHeroFromTheGroundAndFromAFlight) {
    const auto at = [](double seconds) { return scenes::TourSegmentStart("grappling") + seconds; };
    Play(at(4.5));
    engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* hook = hero->GetComponent<zkGrapplingHook>();
    auto* rope = hero->GetComponent<zkGrapplingRope>();
    auto* flying = hero->GetComponent<zkSoftFlying>();
    auto* health = hero->GetComponent<vHealthController>();
    ASSERT_TRUE(hook && rope && flying && health);
    const float healthBefore = health->currentHealth;
    EXPECT_EQ(hook->hookAmount, 4);  // three, and the pick-up on the way
    enum Place { Ground, Tower, Roof, Air };
    struct Stage {
        double until;
        bool hookRuns, ropeRuns, flies;
        Place place;
        int hooks, ropes;
    };
    for (const Stage& stage : {
             Stage{5.3, true, false, false, Ground, 3, 3},
             Stage{8.5, false, false, false, Tower, 3, 4},
             Stage{9.7, false, true, false, Tower, 3, 4},
             Stage{12.5, false, false, false, Roof, 3, 3},
             Stage{16.6, true, false, true, Air, 2, 3},
             Stage{19.5, false, false, false, Tower, 2, 3},
             Stage{24.5, false, true, true, Air, 2, 2},
             Stage{29.5, false, false, false, Roof, 2, 2},
         }) {
        Play(at(stage.until));
        SCOPED_TRACE(stage.until);
        EXPECT_EQ(hook->isOnAction, stage.hookRuns);
        EXPECT_EQ(rope->IsOnAction(), stage.ropeRuns);
        EXPECT_EQ(flying->isOnAction, stage.flies);
        EXPECT_EQ(hook->hookAmount, stage.hooks);
        EXPECT_EQ(rope->ropeAmount, stage.ropes);
        const engine::Vector3 position = hero->transform().position();
        switch (stage.place) {
            case Ground:
                EXPECT_LT(position.y, 0.5f);
                break;
            case Tower:  // its top, 8 m up over x 22..28
                EXPECT_NEAR(position.y, 8, 0.05f);
                EXPECT_NEAR(position.x, 25, 3);
                break;
            case Roof:  // the low building's, 4 m up over x 30..47
                EXPECT_NEAR(position.y, 4, 0.05f);
                EXPECT_NEAR(position.x, 38.5f, 8.5f);
                break;
            case Air:
                EXPECT_GT(position.y, 4.5f);
                break;
        }
    }
    EXPECT_EQ(health->currentHealth, healthBefore);  // no fall along the way hurt
}

TEST_F(Tour, ThenTheHeroDrivesTheCarGetsOutByTheDoorAndIsThrownOutByACrash) {
    using State = VehicleRidingState;
    const auto drive = [](double seconds) { return scenes::TourSegmentStart("car") + seconds; };
    Play(drive(12.9));
    engine::SceneObject* hero = world().FindWithTag("Player");
    engine::SceneObject* car = world().Find("PlayerCar");
    ASSERT_TRUE(hero && car);
    auto* rider = hero->GetComponent<zkVehicleRider>();
    auto* assistant = car->GetComponent<zkCarAssistantXVB>();
    HeroUIManager* hud = HeroUIManager::instance.get();
    ASSERT_TRUE(rider && assistant && hud && hud->XVB_Camera);
    const auto kmh = [&] { return car->GetComponent<engine::RigidBody>()->velocity().magnitude() * 3.6f; };
    const engine::Vector3 parked = car->transform().position();
    struct Stage {
        double until;
        State state;
        float minKmh, maxKmh;  // the car's speed
    };
    for (const Stage& stage : {
             Stage{12.9, State::None, 0, 0.1f},    // at the driver's door
             Stage{13.5, State::Enter, 0, 0.1f},   // getting in
             Stage{15.5, State::Riding, 0, 0.1f},  // at the wheel
             Stage{20, State::Riding, 25, 45},     // along the road's shoulder
             Stage{23.1, State::Riding, 0, 5},     // turned and braked to a stop
             Stage{25, State::Exit, 0, 4},         // getting out
             Stage{27, State::None, 0, 4},         // out
             Stage{30, State::Riding, 0, 4},       // in again
             Stage{34.8, State::Riding, 36, 60},   // toward the wall
             Stage{35.5, State::None, 0, 60},      // thrown out by the crash
         }) {
        Play(drive(stage.until));
        SCOPED_TRACE(stage.until);
        EXPECT_EQ(rider->VehicleRiderState(), stage.state);
        EXPECT_GE(kmh(), stage.minKmh);
        EXPECT_LE(kmh(), stage.maxKmh);
        const nlohmann::json summary = herocity::Summarize(engine(), {});
        if (stage.state == State::Riding) {
            // Driven through the car HUD and its camera; the summary names the car and its speed.
            EXPECT_EQ(hud->CurrentXvbCar.get(), car);
            EXPECT_TRUE(hud->XVB_Camera->gameObject().activeSelf());
            EXPECT_EQ(hud->XVB_Camera->target(), &car->transform());
            EXPECT_EQ(summary["vehicle"]["name"], "PlayerCar");
            EXPECT_NEAR(summary["vehicle"]["speed"].get<double>(), kmh(), 1.0);
        }
        if (stage.until == 27) {
            EXPECT_EQ(summary["vehicle"], nullptr);
            EXPECT_EQ(hero->transform().parent(), nullptr);
            EXPECT_FALSE(hud->XVB_Camera->gameObject().activeSelf());
            EXPECT_GT(engine::Vector3::Distance(car->transform().position(), parked), 15);  // it was driven
        }
    }
    EXPECT_TRUE(rider->HasInterrupted());
    EXPECT_LT(car->transform().position().z, 40);  // at the wall
}

// From the crash the hero drives round to the target car, locks on, wrecks it with a rocket (it explodes
// once and is thrown) and fires the roof gun, which the car's ammunition panel counts; then rides the
// motorbike at the locked turret with the bike's gun, gets off, and walks into the turret's sight,
// whose rocket hits the hero. The summary shows the ammunition left and the hero's health.
TEST_F(Tour, ThenTheCarsRocketWrecksTheTargetCarTheBikesGunHitsTheTurretAndTheTurretHitsTheHero) {
    const auto at = [](double seconds) { return scenes::TourSegmentStart("vehicle weapons") + seconds; };
    Play(at(0));
    engine::SceneObject* hero = world().FindWithTag("Player");
    engine::SceneObject* car = world().Find("PlayerCar");
    engine::SceneObject* bike = world().Find("Motorbike");
    engine::SceneObject* wreck = world().Find("TargetCar");
    engine::SceneObject* turretObject = world().Find("RocketTurret");
    ASSERT_TRUE(hero && car && bike && wreck && turretObject);
    auto* health = hero->GetComponent<vHealthController>();
    auto* assistant = car->GetComponent<zkCarAssistantXVB>();
    auto* turret = turretObject->GetComponent<zkVWAITower>();
    zkVWLauncher* bikeGun = bike->GetComponent<zkMotorcycle>()->gunLauncher.get();
    ASSERT_TRUE(health && assistant && assistant->gunLauncher && assistant->rocketLauncher && turret && bikeGun);
    zkVWLauncher& carGun = *assistant->gunLauncher;
    zkVWLauncher& rockets = *assistant->rocketLauncher;
    const int carGunAtStart = carGun.remainAmmo, rocketsAtStart = rockets.remainAmmo;
    const int bikeGunAtStart = bikeGun->remainAmmo, turretAtStart = turret->rocketLauncher->remainAmmo;
    EXPECT_EQ(turretAtStart, turret->rocketLauncher->totalAmmo);  // no earlier segment came within its reach
    int explosions = 0;
    wreck->GetComponent<zkVWDeadExplosion>()->OnExplosion.AddListener([&] { ++explosions; });
    zkTargetManager* targets = zkTargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    const auto locked = [&] {
        const zkTarget* target = targets->CurrentTarget();
        return target && target->isLocked ? target->targetName : std::string();
    };

    Play(at(16.5));
    EXPECT_EQ(locked(), "Target Car");
    Play(at(19));
    EXPECT_EQ(rockets.remainAmmo, rocketsAtStart - 1);
    EXPECT_TRUE(wreck->GetComponent<vHealthController>()->isDead);
    EXPECT_EQ(explosions, 1);
    EXPECT_GT(wreck->transform().position().y, 1);  // thrown

    Play(at(21));
    EXPECT_EQ(explosions, 1);  // once, however many shots follow
    EXPECT_LT(carGun.remainAmmo, carGunAtStart);
    const zkXVBAmmo2DHUD* panel = world().Find("CarAmmoCanvas")->GetComponent<zkXVBAmmo2DHUD>();
    ASSERT_TRUE(panel && panel->cannon && panel->cannon->amountText);
    EXPECT_TRUE(panel->ammoPanel->gameObject().activeSelf());
    EXPECT_EQ(panel->cannon->amountText->text(), std::to_string(carGun.remainAmmo));

    Play(at(41));
    EXPECT_EQ(locked(), "Rocket Turret");
    EXPECT_LT(bikeGun->remainAmmo, bikeGunAtStart);
    EXPECT_LT(turret->currentHealth, turret->MaxHealth());  // the bike's bullets hit it
    EXPECT_FALSE(turret->isDead);
    Play(at(44));
    EXPECT_FALSE(hero->GetComponent<zkMotorcycleRiderShooter>()->isVehicleWeaponMode);  // off with the rider
    EXPECT_FALSE(panel->ammoPanel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(health->currentHealth, health->MaxHealth());  // the turret never saw the rider

    Play(at(50.5));
    EXPECT_EQ(turret->rocketLauncher->remainAmmo, turretAtStart - 1);
    EXPECT_LT(health->currentHealth, health->MaxHealth());
    EXPECT_FALSE(health->isDead);
    nlohmann::json summary;
    scenes::DescribeRun(summary);
    EXPECT_EQ(summary["vehicleWeapons"], (nlohmann::json{{"Bike Gun", bikeGun->remainAmmo},
                                                         {"Car Gun", carGun.remainAmmo},
                                                         {"Car Rockets", rockets.remainAmmo}}));
    EXPECT_FLOAT_EQ(summary["body"]["health"].get<float>(), health->currentHealth);

    // The walk to the enemy yard and the climb onto the depot leave the turret behind.
    Play(scenes::TourSegmentStart("enemies") + 36);
    EXPECT_EQ(turret->rocketLauncher->remainAmmo, turretAtStart - 1);
}

TEST_F(Tour, ThenTheHeroWadesSwimsDivesRunsLowOnOxygenBreathesJumpsOutAndDivesFromTheJetty) {
    using Mode = zkSwimming::SwimModeAnimatorState;
    using State = zkSwimming::SwimStateAnimatorState;
    const auto at = [](double seconds) { return scenes::TourSegmentStart("swimming") + seconds; };
    Play(at(0));
    engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_TRUE(hero);
    auto* swimming = hero->GetComponent<zkSwimming>();
    auto* jump = hero->GetComponent<zkMultiJump>();
    ASSERT_TRUE(swimming && jump);
    int deepBreaths = 0, lightBreaths = 0;
    swimming->OnDeepBreath.AddListener([&] { ++deepBreaths; });
    swimming->OnLightBreath.AddListener([&] { ++lightBreaths; });
    const auto pickUps = [&] {
        int left = 0;
        for (std::size_t i = 0; i < world().Find("Level")->transform().childCount(); ++i)
            left += world().Find("Level")->transform().GetChild(i)->gameObject().name() == "OxygenItem";
        return left;
    };
    struct Stage {
        double until;
        const char* what;
        Mode mode;
        State state;
        float minOxygen, maxOxygen;
        bool inWater;
    };
    for (const Stage& stage : {
             Stage{29, "wading down the beach", Mode::None, State::None, 50, 50, true},
             Stage{31, "afloat at the surface", Mode::AboveWater, State::Swim, 50, 50, true},
             Stage{35.5, "a dash", Mode::AboveWater, State::SwimDash, 50, 50, true},
             Stage{40, "under water", Mode::UnderWater, State::Swim, 40, 49.9f, true},
             Stage{61.5, "still under water, short of oxygen", Mode::UnderWater, State::None, 1, 15, true},
             Stage{66, "back at the surface, breathing", Mode::AboveWater, State::Swim, 45, 50, true},
             Stage{75.5, "jumped out", Mode::None, State::None, 50, 50, false},
             Stage{77, "on the jetty", Mode::None, State::None, 50, 50, false},
             Stage{79.7, "the diving jump", Mode::DivingJump, State::None, 50, 50, false},
             Stage{81.5, "afloat beyond the jetty", Mode::AboveWater, State::None, 50, 50, true},
         }) {
        Play(at(stage.until));
        SCOPED_TRACE(stage.what);
        EXPECT_EQ(swimming->SwimMode(), stage.mode);
        EXPECT_EQ(swimming->SwimState(), stage.state);
        EXPECT_GE(swimming->oxygen.current, stage.minOxygen);
        EXPECT_LE(swimming->oxygen.current, stage.maxOxygen);
        EXPECT_EQ(swimming->HasWater(), stage.inWater);
        if (stage.until == 31) {
            Play(at(33));  // sprinting
            EXPECT_TRUE(swimming->SwimSprint());
        }
        if (stage.until == 40) {
            const nlohmann::json summary = herocity::Summarize(engine(), {});
            EXPECT_EQ(summary["swimming"]["mode"], "UnderWater");
            EXPECT_NEAR(summary["swimming"]["oxygen"].get<double>(), swimming->oxygen.current, 0.06);
            EXPECT_EQ(summary["body"]["action"], "Swimming");
        }
        if (stage.until == 66) {
            EXPECT_EQ(deepBreaths, 1);
            EXPECT_EQ(lightBreaths, 0);
            EXPECT_EQ(pickUps(), 3);
        }
        if (stage.until == 75.5) {
            EXPECT_EQ(pickUps(), 2);  // taken on the way, a little short of full
            EXPECT_EQ(jump->maxJumpCount.current, 1);
        }
        if (stage.until == 77) {
            EXPECT_NEAR(hero->transform().position().y, 4.3f, 0.05f);
        }
    }
}

}  // namespace

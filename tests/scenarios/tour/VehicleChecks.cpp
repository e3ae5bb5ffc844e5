// The tour's rides: the motorbike, the car by its doors, and the vehicles' weapons.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "abilities/lockon/zkTarget.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/health/vHealthController.h"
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

namespace scenarios {

namespace {

float Kmh(const engine::RigidBody& body) { return body.velocity().magnitude() * 3.6f; }

bool Within(float value, float least, float most) { return value >= least && value <= most; }

}  // namespace

// On the parked motorbike from its right side, reverse, neutral and drive, a weave, boost and the ramp,
// the brakes, off by the hub's exit button and on again by its enter button. The hub's report of the
// dismount puts the on-foot HUD back.
void CheckMotorcycle(SegmentRun& run) {
    using Riding = zkMotorcycleRider::MotorcycleRidingState;
    engine::SceneObject& hero = run.Hero();
    auto* rider = hero.GetComponent<zkMotorcycleRiderBasic>();
    auto* animator = hero.GetComponent<engine::Animator>();
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_TRUE(rider && animator && hub && hub->MotorbikePrefab);
    zkMotorcycle& bike = *hub->MotorbikePrefab->GetComponent<zkMotorcycle>();
    const auto stoppedOnTheAsphalt = [&] {
        const zkMotorcycleWheel& rear = *bike.wheelList[1];
        EXPECT_GT(rear.skidmarkManager->skidmarks[0]->numMarks, 0);  // laid on the asphalt
        // The visible rear suspension follows the wheel.
        ASSERT_TRUE(rear.rearAxle && rear.rearShockAbsorber);
        EXPECT_TRUE(rear.rearAxle->isOnAction && rear.rearShockAbsorber->isOnAction);
        EXPECT_GT(rear.rearShockAbsorber->pivot->localScale().z, 0);
        EXPECT_GT(bike.transform().position().z, 55);  // landed beyond the ramp
        EXPECT_LT(bike.transform().position().z, 75);  // and stopped short of the road
    };
    const auto reportedToTheHub = [&] {
        EXPECT_FALSE(bike.isEngineOn);
        EXPECT_TRUE(hub->PlayerCanvas->activeSelf());
        EXPECT_FALSE(hub->MotorCycleCanvas->activeSelf());
        EXPECT_FALSE(hub->SpwanRobotButton->activeSelf() || hub->GorillaButton->activeSelf());
        EXPECT_FALSE(hub->_vThirdPersonCamera->autoBehindTarget);
        EXPECT_FALSE(hero.GetComponent<engine::RigidBody>()->isKinematic());
    };
    struct Stage {
        double by;
        const char* what;
        Riding state;
        int gear;
        float minKmh, maxKmh;  // the bike's speed
        bool airborne = false;
        std::function<void()> then = {};  // further checks once the stage is reached
    };
    for (const Stage& stage : {
             Stage{1.3, "getting on", Riding::Enter, 0, 0, 0.1f},
             Stage{2.8, "on", Riding::Riding, 0, 0, 1},
             Stage{4.4, "reversing", Riding::Riding, -1, 3, 7},
             Stage{8, "at its top speed", Riding::Riding, 1, 25, 32},
             Stage{12.9, "boosting", Riding::Riding, 1, 33, 60},
             Stage{13.5, "off the ramp", Riding::Riding, 1, 30, 60, true},
             Stage{17.8, "braked to a stop, held by the hand brake", Riding::Riding, 0, 0, 0.1f, false,
                   stoppedOnTheAsphalt},
             Stage{18.4, "getting off", Riding::Exit, 0, 0, 0.1f},
             Stage{19.6, "off, as the hub hears", Riding::None, 0, 0, 0.1f, false, reportedToTheHub},
             Stage{21.5, "back on", Riding::Riding, 0, 0, 0.1f},
         }) {
        run.ExpectBy(stage.by, stage.what, [&] {
            const bool seated = stage.state == Riding::Riding;
            return rider->RiderState() == stage.state &&
                   animator->GetInteger("RiderState") == static_cast<int>(stage.state) &&
                   (hero.transform().parent() != nullptr) == seated &&  // carried to the seat, then on it
                   (!seated || (animator->GetCurrentAnimatorStateInfo(0).IsName(MotorcycleRiderAnimator::Riding.name) &&
                                bike.gear == stage.gear && bike.isGrounded != stage.airborne)) &&
                   Within(Kmh(*bike.rb), stage.minKmh, stage.maxKmh);
        });
        if (stage.then) stage.then();
    }
    run.ExpectBy(22.5, "the engine on, once the start clip has played", [&] { return bike.isEngineOn; });
}

// In by the parked car's driver's door, a drive along the road's shoulder, a turn and a stop, out by the
// door, in again and thrown out by a crash into the wall. While the hero drives, the car HUD and its
// camera have the car, and the summary names it with its speed.
void CheckCar(SegmentRun& run) {
    using State = VehicleRidingState;
    engine::SceneObject& hero = run.Hero();
    engine::SceneObject* car = run.world().Find("PlayerCar");
    ASSERT_NE(car, nullptr);
    auto* rider = hero.GetComponent<zkVehicleRider>();
    HeroUIManager* hud = HeroUIManager::instance.get();
    ASSERT_TRUE(rider && hud && hud->XVB_Camera);
    const engine::RigidBody& body = *car->GetComponent<engine::RigidBody>();
    const engine::Vector3 parked = car->transform().position();
    const auto outAfterTheDrive = [&] {
        EXPECT_EQ(run.Described()["vehicle"], nullptr);
        EXPECT_EQ(hero.transform().parent(), nullptr);
        EXPECT_FALSE(hud->XVB_Camera->gameObject().activeSelf());
        EXPECT_GT(engine::Vector3::Distance(car->transform().position(), parked), 15);  // it was driven
    };
    struct Stage {
        double by;
        const char* what;
        State state;
        float minKmh, maxKmh;  // the car's speed
        std::function<void()> then = {};  // further checks once the stage is reached
    };
    for (const Stage& stage : {
             Stage{1.5, "getting in", State::Enter, 0, 0.1f},
             Stage{3.5, "at the wheel", State::Riding, 0, 0.1f},
             Stage{8, "along the road's shoulder", State::Riding, 25, 45},
             Stage{11.1, "turned and braked to a stop", State::Riding, 0, 5},
             Stage{13, "getting out", State::Exit, 0, 4},
             Stage{15, "out", State::None, 0, 4, outAfterTheDrive},
             Stage{18, "in again", State::Riding, 0, 4},
             Stage{22.8, "toward the wall", State::Riding, 36, 60},
             Stage{23.5, "thrown out by the crash", State::None, 0, 60},
         }) {
        run.ExpectBy(stage.by, stage.what, [&] {
            return rider->VehicleRiderState() == stage.state && Within(Kmh(body), stage.minKmh, stage.maxKmh);
        });
        if (stage.state == State::Riding) {
            // Driven through the car HUD and its camera; the summary names the car and its speed.
            const nlohmann::json vehicle = run.Described()["vehicle"];
            EXPECT_EQ(hud->CurrentXvbCar.get(), car);
            EXPECT_TRUE(hud->XVB_Camera->gameObject().activeSelf());
            EXPECT_EQ(hud->XVB_Camera->target(), &car->transform());
            EXPECT_EQ(vehicle["name"], "PlayerCar");
            EXPECT_NEAR(vehicle["speed"].get<double>(), Kmh(body), 1.0);
        }
        if (stage.then) stage.then();
    }
    EXPECT_TRUE(rider->HasInterrupted());
    EXPECT_LT(car->transform().position().z, 40);  // at the wall
}

// From the wall into the car again, a drive round to the target car, locked on, wrecked with a rocket
// (it explodes once and is thrown) and the roof gun, which the car's ammunition panel counts; then the
// motorbike's gun at the locked turret, off, and a walk into the turret's sight, whose rocket hits the
// hero. The summary shows the ammunition left and the hero's health.
void CheckVehicleWeapons(SegmentRun& run) {
    engine::World& world = run.world();
    engine::SceneObject& hero = run.Hero();
    engine::SceneObject* car = world.Find("PlayerCar");
    engine::SceneObject* bike = world.Find("Motorbike");
    engine::SceneObject* wreck = world.Find("TargetCar");
    engine::SceneObject* turretObject = world.Find("RocketTurret");
    ASSERT_TRUE(car && bike && wreck && turretObject);
    auto* health = hero.GetComponent<vHealthController>();
    auto* assistant = car->GetComponent<zkCarAssistantXVB>();
    auto* turret = turretObject->GetComponent<zkVWAITower>();
    zkVWLauncher* bikeGun = bike->GetComponent<zkMotorcycle>()->gunLauncher.get();
    ASSERT_TRUE(health && assistant && assistant->gunLauncher && assistant->rocketLauncher && turret && bikeGun);
    zkVWLauncher& carGun = *assistant->gunLauncher;
    zkVWLauncher& rockets = *assistant->rocketLauncher;
    const int carGunAtStart = carGun.remainAmmo, rocketsAtStart = rockets.remainAmmo;
    const int bikeGunAtStart = bikeGun->remainAmmo, turretAtStart = turret->rocketLauncher->remainAmmo;
    EXPECT_EQ(turretAtStart, turret->rocketLauncher->totalAmmo);
    int explosions = 0;
    wreck->GetComponent<zkVWDeadExplosion>()->OnExplosion.AddListener([&] { ++explosions; });
    zkTargetManager* targets = zkTargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    const auto locked = [&] {
        const zkTarget* target = targets->CurrentTarget();
        return target && target->isLocked ? target->targetName : std::string();
    };

    run.ExpectBy(13.5, "the target car locked", [&] { return locked() == "Target Car"; });
    run.ExpectBy(16, "the target car wrecked and thrown by a rocket", [&] {
        return wreck->GetComponent<vHealthController>()->isDead && wreck->transform().position().y > 1;
    });
    EXPECT_EQ(rockets.remainAmmo, rocketsAtStart - 1);
    run.ExpectBy(18, "the roof gun fired", [&] { return carGun.remainAmmo < carGunAtStart; });
    EXPECT_EQ(explosions, 1);  // once, however many shots follow
    const zkXVBAmmo2DHUD* panel = world.Find("CarAmmoCanvas")->GetComponent<zkXVBAmmo2DHUD>();
    ASSERT_TRUE(panel && panel->cannon && panel->cannon->amountText);
    EXPECT_TRUE(panel->ammoPanel->gameObject().activeSelf());
    EXPECT_EQ(panel->cannon->amountText->text(), std::to_string(carGun.remainAmmo));

    run.ExpectBy(38, "the bike's bullets in the locked turret", [&] {
        return locked() == "Rocket Turret" && bikeGun->remainAmmo < bikeGunAtStart &&
               turret->currentHealth < turret->MaxHealth();
    });
    EXPECT_FALSE(turret->isDead);
    run.ExpectBy(41, "off the bike, its weapons with it", [&] {
        return !hero.GetComponent<zkMotorcycleRiderShooter>()->isVehicleWeaponMode &&
               !panel->ammoPanel->gameObject().activeSelf();
    });
    EXPECT_FLOAT_EQ(health->currentHealth, health->MaxHealth());  // the turret never saw the rider

    run.ExpectBy(47.5, "the turret's rocket in the hero", [&] { return health->currentHealth < health->MaxHealth(); });
    EXPECT_EQ(turret->rocketLauncher->remainAmmo, turretAtStart - 1);
    EXPECT_FALSE(health->isDead);
    const nlohmann::json described = run.Described();
    EXPECT_EQ(described["vehicleWeapons"], (nlohmann::json{{"Bike Gun", bikeGun->remainAmmo},
                                                           {"Car Gun", carGun.remainAmmo},
                                                           {"Car Rockets", rockets.remainAmmo}}));
    EXPECT_FLOAT_EQ(described["body"]["health"].get<float>(), health->currentHealth);
}

}  // namespace scenarios

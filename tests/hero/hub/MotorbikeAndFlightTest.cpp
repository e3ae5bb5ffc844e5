// The hub's motorbike ride on the game world's bike, and the HUD's side of flight and of the rope.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "kits/motorbike/MotorbikeCamera.h"
#include "kits/motorbike/MotorbikeSettings.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "scenes/world/DrivingBuilder.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using Hub = HeroPlayerSkinsHandler;

// The fixture is a gtest test and a HubRun at once, so the tests use `hub`, `hud` and
// `StepSeconds` without a run object of their own. SetUp starts a world hub with the driving part
// built in, and gtest makes a new fixture for each test, so no ride, parked bike or pending call
// passes from one test to the next.
class Rides : public ::testing::Test, public hub_testing::HubRun {
protected:
    void SetUp() override {
        StartWorldHub(false, [&](engine::World& world) {
            scenes::world::BuildDriving(world, *hub);
            // The buttons named here are filled in where the driving builder left them null; a
            // button that exists already is kept. The flight and rope tests dereference these
            // fields, so an empty one would crash them instead of failing a check.
            for (Hub::ObjectRef Hub::*button : {&Hub::JumpButton, &Hub::IngameBikeButton, &Hub::IngameCarButton,
                                                &Hub::GorillaAttackButton, &Hub::PlayerShootingButtons,
                                                &Hub::MobileButton, &Hub::PlayerAbilititesButton})
                if (!(hub->*button)) hub->*button = &world.CreateObject("Button");
        });
    }

    SceneObject& Body() { return *hub->SelectedPlayer; }

    // The rider model shown on the ridden bike.
    const SceneObject* ShownRider() {
        // Looked up again on each call, because another SpawnMotorbike puts a different bike in
        // `MotorbikePrefab`. That field must be set before the call; a bike without settings gives
        // null.
        const auto* settings = hub->MotorbikePrefab->GetComponent<MotorbikeSettings>();
        return settings ? settings->riderModel.get() : nullptr;
    }
};

TEST_F(Rides, TheBikeIsACopyRiddenByItsRiderModelAndParkedForTenSecondsAfter) {
    // Position and heading are taken before mounting: the ride makes the body a child of the bike,
    // and afterwards its transform no longer tells where the hero stood.
    const Vector3 start = Body().transform().position();
    const Vector3 ahead = Body().transform().forward();
    hub->SpawnMotorbike();
    SceneObject* bike = hub->MotorbikePrefab.get();
    ASSERT_NE(bike, nullptr);
    EXPECT_NE(bike, hub->MobileBikes[0].get()) << "a copy, not the template";
    EXPECT_TRUE(hub->MotorbikeBool);
    EXPECT_FALSE(Body().activeSelf());
    EXPECT_EQ(Body().transform().parent(), &bike->transform());
    EXPECT_LT(Vector3::Distance(bike->transform().position(), start + ahead * hub->MotorCycle_SpawnDistance), 1e-3f);
    ASSERT_NE(ShownRider(), nullptr);
    EXPECT_EQ(ShownRider()->name(), "HeroRider");
    EXPECT_TRUE(ShownRider()->activeSelf());
    const auto* camera = hub->MotorCycleCamera->GetComponent<MotorbikeCamera>();
    EXPECT_TRUE(hub->MotorCycleCamera->activeSelf());
    EXPECT_EQ(camera->target.get(), &bike->transform());
    EXPECT_EQ(camera->riderModel.get(), ShownRider());
    EXPECT_FALSE(hub->MotorCycleExitButton->activeSelf());
    StepSeconds(2.1);
    EXPECT_TRUE(hub->MotorCycleExitButton->activeSelf()) << "the exit button 2 s after mounting";

    // The same distance serves twice: the bike appears that far ahead of the hero, and the hero
    // steps off that far to the bike's right. The point is worked out before the exit, while the
    // ridden bike is still there.
    const Vector3 stepOff = bike->transform().position() + bike->transform().right() * hub->MotorCycle_SpawnDistance;
    hub->ExitMotorCycle();
    // A Ref turns false once its object is destroyed, so the later checks can ask about this bike
    // even after the hub's field holds another one.
    engine::Ref<SceneObject> firstParked = hub->DummyMotorbikePrefab;
    ASSERT_TRUE(firstParked);
    EXPECT_LT(Vector3::Distance(Body().transform().position(), stepOff), 1e-3f);
    EXPECT_TRUE(Body().activeSelf());
    EXPECT_FALSE(hub->MotorbikeBool);

    // The times overlap on purpose. Counted from the first exit, the second ride starts at 4 s and
    // ends at 7 s. The next check is at 11 s, past the first removal at 10 s, when the second bike
    // has been parked for 4 s. The last one is 10.5 s after the second exit.
    StepSeconds(4);
    // The gorilla flag decides which rider model the next bike shows: GorillaRider in place of
    // HeroRider.
    hub->GorillaSpawnBool = true;
    hub->SpawnMotorbike();
    EXPECT_FALSE(firstParked) << "a new ride removes the parked bike at once";
    ASSERT_NE(ShownRider(), nullptr);
    EXPECT_EQ(ShownRider()->name(), "GorillaRider");
    StepSeconds(3);
    hub->ExitMotorCycle();
    engine::Ref<SceneObject> secondParked = hub->DummyMotorbikePrefab;
    StepSeconds(4);  // the first ride's removal is due
    EXPECT_TRUE(secondParked) << "the first ride's removal leaves the newer parked bike alone";
    StepSeconds(6.5);
    EXPECT_FALSE(secondParked);
}

TEST_F(Rides, FlightHidesTheRideButtonsAndLeavesTheRideFlagsAlone) {
    struct Row {
        Hub::ObjectRef Hub::*object;
        bool inFlight;  // shown while flying; all are shown again after landing
    };
    const Row rows[] = {{&Hub::JumpButton, false},         {&Hub::IngameBikeButton, false},
                        {&Hub::IngameCarButton, false},    {&Hub::GorillaAttackButton, false},
                        {&Hub::PlayerShootingButtons, false}, {&Hub::MobileButton, false},
                        {&Hub::PlayerAbilititesButton, false}, {&Hub::FlyButton, false}};
    ASSERT_TRUE(hub->FlyButton);
    hub->EnableFlying();
    EXPECT_TRUE(hub->Flying);
    EXPECT_FALSE(hub->MotorbikeBool);
    EXPECT_FALSE(hud->EnterCarBool);
    EXPECT_EQ(hub->ActiveRide(), nullptr);
    for (const Row& row : rows) EXPECT_EQ((hub->*row.object)->activeSelf(), row.inFlight);
    EXPECT_TRUE(hub->IsInvoking("FlyingTwo")) << "the unarmed flight camera 1.5 s later";
    EXPECT_FALSE(hub->IsInvoking("FlyingOne"));
    // 1.6 s passes the camera change due at 1.5 s, and the further 0.5 s makes 2.1 s, just past
    // the fly button's return at 2 s.
    StepSeconds(1.6);
    EXPECT_EQ(hub->ActiveForm(), nullptr) << "the flight camera wears no body";
    StepSeconds(0.5);
    EXPECT_TRUE(hub->FlyButton->activeSelf()) << "back 2 s after the toggle";

    // EnableFlying is a toggle, so this second call lands the hero. The wait of 2.1 s is again for
    // the fly button, the last row of the table.
    hub->EnableFlying();
    EXPECT_FALSE(hub->Flying);
    StepSeconds(2.1);
    for (const Row& row : rows) EXPECT_TRUE((hub->*row.object)->activeSelf());
}

TEST_F(Rides, ARopeThrownInFlightBringsBackWhatOnlyLandingWould) {
    hub->EnableFlying();
    // No time passes between takeoff and rope, so the flight camera's delayed call is still
    // pending here. The rope has to cancel it as well as end the flight, or it would fire 1.5 s
    // after takeoff.
    hub->ThrowRope();
    EXPECT_FALSE(hub->Flying);
    for (Hub::ObjectRef Hub::*object : {&Hub::JumpButton, &Hub::IngameBikeButton, &Hub::PlayerShootingButtons})
        EXPECT_TRUE((hub->*object)->activeSelf());
    EXPECT_FALSE(hub->crosshairBool);
    EXPECT_FALSE(hub->IsInvoking("FlyingTwo")) << "no flight camera over the rope's";
}

}  // namespace

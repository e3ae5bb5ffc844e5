// The hero gets into the car by its door, sits, and gets out: by the door, thrown out, or
// interrupted.
#include <gtest/gtest.h>

#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "engine/log/LogLevel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "kits/third_person/character/vRagdoll.h"
#include "tests/vehicles/riding/RidingFixture.h"
#include "vehicles/riding/zkVehicleRiderShooter.h"

namespace ridingtest {
namespace {

// Follows the hero through entering, riding and leaving the car, checking rider, seat, door and
// body together at each stage. Entering claims the seat, parents the hero to it and turns off its
// physics; leaving or an interrupt has to reverse all of that. Tests press the buttons or call the
// rider directly, look at the state at once, and then step long enough for the animation and door
// to finish. A second fixture repeats the ride with the shooter hero to check its weapon locks.
class RiderTest : public RidingTest {
protected:
    void SetUp() override {
        scenes::world::DrivableCarOptions options;
        options.entryTriggers = false;  // the door check finds the door
        BuildWorld(options);
    }
};

TEST_F(RiderTest, EntersByTheDoorAheadSitsAndTakesTheWheel) {
    ASSERT_TRUE(rider().IsAvailable());
    PressEnter();
    // No step is taken between the press and these checks, so the claim on the seat and the change
    // of parent belong to the start of the entry, not its end.
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::Enter);
    EXPECT_TRUE(rider().isOnAction);
    EXPECT_EQ(rider().vehicleAssistant.get(), &assistant());
    EXPECT_EQ(driverSeat().seatState, VehicleSeatState::Enter);
    EXPECT_EQ(driverSeat().rider.get(), &rider());
    EXPECT_EQ(hero.object->transform().parent(), driverSeat().seat.get());
    // Kinematic, without its capsule and ignoring the car's shell, the hero can move through the
    // door without being pushed off its path or pushing the car.
    EXPECT_TRUE(hero.body->isKinematic());
    EXPECT_FALSE(hero.capsule->enabled());
    EXPECT_TRUE(Physics::GetIgnoreCollision(*hero.capsule, *car.object->GetComponent<BoxCollider>()));

    // Long enough for both the way in and the closing of the door, which begins after the hero
    // sits.
    StepSeconds(2.5);
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::Riding);
    EXPECT_EQ(rider().VehicleRidingModeState(), VehicleRidingMode::Driving);
    EXPECT_EQ(driverSeat().seatState, VehicleSeatState::Occupied);
    EXPECT_TRUE(assistant().isOnAction);
    EXPECT_TRUE(assistant().isPlayerOnBoard);
    EXPECT_NEAR(Vector3::Distance(hero.object->transform().position(), driverSeat().seat->position()), 0, 1e-4);
    // Seated, the capsule takes its riding height; the interrupt test below checks that the
    // default height comes back.
    EXPECT_EQ(hero.capsule->height(), rider().ridingCapsuleColliderHeight);
    // The single door has opened, stayed open while the hero got in, and closed once it sat.
    EXPECT_EQ(driverEntry().doorOperationState, DoorOperationState::Closed);
    EXPECT_FALSE(driverEntry().DoorAnimationCoroutine.running());
}

TEST_F(RiderTest, WithNoDoorAheadNothingHappens) {
    // With the entry triggers off, the door is found by a check in front of the hero, so turning
    // away is enough to lose it.
    hero.object->transform().SetRotation(Quaternion::Euler(0, -90, 0));  // facing away
    PressEnter();
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::None);
    EXPECT_FALSE(rider().isOnAction);
    EXPECT_EQ(driverSeat().seatState, VehicleSeatState::None);
}

TEST_F(RiderTest, GetsOutByTheDoorOntoTheGroundBesideIt) {
    Board();
    PressExit();
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::Exit);
    EXPECT_EQ(driverSeat().seatState, VehicleSeatState::Exit);
    // The hero is let go of the seat at the start of the exit, while the seat itself still counts
    // as being left.
    EXPECT_EQ(hero.object->transform().parent(), nullptr);
    StepSeconds(2);
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::None);
    EXPECT_FALSE(rider().isOnAction);
    // From here on, what the entry changed must be back as it was: the assistant forgotten, the
    // seat empty, the body dynamic and the collisions with the shell restored.
    EXPECT_EQ(rider().vehicleAssistant.get(), nullptr);
    EXPECT_EQ(driverSeat().seatState, VehicleSeatState::None);
    EXPECT_FALSE(assistant().isOnAction);
    EXPECT_FALSE(hero.body->isKinematic());
    EXPECT_TRUE(hero.capsule->enabled());
    EXPECT_FALSE(Physics::GetIgnoreCollision(*hero.capsule, *car.object->GetComponent<BoxCollider>()));
    const Vector3 exitPoint = driverEntry().exitCheckPoint->position();
    // Just x and z are compared; the height is left out, as the hero ends standing on the ground.
    EXPECT_NEAR(hero.object->transform().position().x, exitPoint.x, 0.1);
    EXPECT_NEAR(hero.object->transform().position().z, exitPoint.z, 0.1);
    EXPECT_EQ(driverEntry().doorOperationState, DoorOperationState::Closed);
}

// A driver has control of the car while seated; a passenger, in or out, leaves the car undriven (and so
// its guns silent and its ammunition panel hidden).
TEST_F(RiderTest, APassengerNeverPutsTheCarInAction) {
    // The driver's spot mirrored to the other side of the car: x negated, and the hero turned to
    // -90 instead of 90 degrees so that it still faces the door.
    hero.object->transform().SetPositionAndRotation({-kBesideDriverDoor.x, kBesideDriverDoor.y, kBesideDriverDoor.z},
                                                    Quaternion::Euler(0, -90, 0));
    StepSeconds(0.2);
    Board();
    // Confirms that the passenger's entry was really taken; from the driver's seat the checks
    // below would mean something else.
    EXPECT_FALSE(rider().vehicleEntry->canDrive);
    EXPECT_FALSE(assistant().isOnAction);
    EXPECT_TRUE(assistant().isPlayerOnBoard);
    PressExit();
    StepSeconds(2);
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::None);
    EXPECT_FALSE(assistant().isOnAction);
    EXPECT_FALSE(assistant().isPlayerOnBoard);
}

TEST_F(RiderTest, FromFiveMetresASecondTheExitThrowsTheHeroOut) {
    Board();
    assistant().maxExitVehicleSpeed = 10;  // the car itself would let the hero out at these speeds
    struct Case {
        float speed;
        VehicleRidingState after;
        bool ragdolled;
    };
    // The two speeds lie on either side of the limit, and 5 itself already throws. The thrown case
    // comes last because the loop ends there, with the hero a ragdoll.
    for (const Case& c : {Case{4.99f, VehicleRidingState::Exit, false}, Case{5.0f, VehicleRidingState::None, true}}) {
        SCOPED_TRACE(c.speed);
        assistant().speed = c.speed;
        rider().ExitVehicle();
        EXPECT_EQ(rider().VehicleRiderState(), c.after);
        EXPECT_EQ(hero.ragdoll->isActive(), c.ragdolled);
        if (c.ragdolled) {
            // Being thrown out counts as an interrupt, unlike the walk through the door.
            EXPECT_TRUE(rider().HasInterrupted());
            EXPECT_NEAR(hero.body->velocity().magnitude(), rider().exitRagdollForce, 1e-3);
            EXPECT_LT(hero.body->velocity().x, 0);  // toward the driver's side
            break;
        }
        StepSeconds(2);  // out by the door; in again for the next case
        hero.object->transform().SetPositionAndRotation(kBesideDriverDoor, Quaternion::Euler(0, 90, 0));
        Step();
        Board();
        // Set again after boarding, so the second case doesn't rely on the value lasting through
        // an exit and a new entry.
        assistant().maxExitVehicleSpeed = 10;
    }
}

TEST_F(RiderTest, AnObstacleAtTheExitPointKeepsTheHeroSeated) {
    Board();
    rider().debugMode = true;
    const Vector3 exitPoint = driverEntry().exitCheckPoint->position();
    // The post is 1 m high and centred half a metre above the exit point, so it fills the spot
    // from the ground up.
    Build([&](World&) { Block("Post", exitPoint + Vector3{0, 0.5f, 0}, {0.3f, 1, 0.3f}); });
    PressExit();
    // The exit is refused before it starts: the hero is still riding, not stuck part of the way
    // out.
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::Riding);
    EXPECT_TRUE(Logged(LogLevel::Warning, "[ZRK-VehicleRider]There is an obstacle on the Exit point"));
}

TEST_F(RiderTest, AnInterruptWhileEnteringGivesTheHeroBackAtOnce) {
    PressEnter();
    // Ten steps in, the hero is between ground and seat, with its capsule off and the seat claimed
    // for it.
    Step(10);
    ASSERT_EQ(rider().VehicleRiderState(), VehicleRidingState::Enter);
    rider().Interrupt();
    // Again no step is taken first: the interrupt must give back the body, the capsule and the
    // seat within the call itself.
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::None);
    EXPECT_FALSE(rider().isOnAction);
    EXPECT_TRUE(rider().HasInterrupted());
    EXPECT_EQ(hero.object->transform().parent(), nullptr);
    EXPECT_FALSE(hero.body->isKinematic());
    EXPECT_TRUE(hero.capsule->enabled());
    EXPECT_EQ(hero.capsule->height(), hero.controller->colliderHeightDefault);
    EXPECT_EQ(driverSeat().seatState, VehicleSeatState::None);
    EXPECT_EQ(driverSeat().rider.get(), nullptr);
    // Collisions with the car come back half a second later.
    BoxCollider& shell = *car.object->GetComponent<BoxCollider>();
    // The hero may still overlap the shell where it was let go, and collisions restored at once
    // could fling it away.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*hero.capsule, shell));
    StepSeconds(0.6);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*hero.capsule, shell));
}

class ShooterRiderTest : public RidingTest {
protected:
    void SetUp() override {
        scenes::world::DrivableCarOptions options;
        options.entryTriggers = false;
        // The last argument asks for the shooter hero, which the static casts in the test below
        // depend on.
        BuildWorld(options, {}, true);
    }
};

TEST_F(ShooterRiderTest, TheHerosWeaponsStayLockedWhileSeatedAndAreFreeOnceOut) {
    auto& shooter = static_cast<zkVehicleRiderShooter&>(rider());
    // Set before boarding, so that it is in force when the hero takes its seat.
    shooter.lockShooterWeaponsOnBoard = true;
    auto& input = static_cast<zkShooterMeleeInput&>(*hero.input);
    Board();
    // Melee, shooting and the drawing of weapons are locked separately, so the three are checked
    // both in the seat and after the exit.
    EXPECT_TRUE(input.LockMeleeInput());
    EXPECT_TRUE(input.LockShooterInput());
    EXPECT_TRUE(shooter.drawHideShooterWeapons->lockDrawHideInput);
    PressExit();
    StepSeconds(2);
    ASSERT_EQ(rider().VehicleRiderState(), VehicleRidingState::None);
    EXPECT_FALSE(input.LockMeleeInput());
    EXPECT_FALSE(input.LockShooterInput());
    EXPECT_FALSE(shooter.drawHideShooterWeapons->lockDrawHideInput);
}

TEST_F(RiderTest, AnAnimationTheAnimatorNeverPlaysEndsItsStepByItsLength) {
    // Without an animation there is no end of one to wait for, and a rider that relied on it would
    // stay in Enter or Exit for good.
    driverSeat().enterAnimation = EnterAnimation::None;  // nothing to play
    driverSeat().exitAnimation = ExitAnimation::None;
    PressEnter();
    ASSERT_EQ(rider().VehicleRiderState(), VehicleRidingState::Enter);
    // Half a second is enough here, against the 2.5 s allowed for the animated entry above.
    StepSeconds(0.5);
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::Riding);
    EXPECT_EQ(driverSeat().seatState, VehicleSeatState::Occupied);
    PressExit();
    ASSERT_EQ(rider().VehicleRiderState(), VehicleRidingState::Exit);
    StepSeconds(0.5);
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::None);
    const Vector3 exitPoint = driverEntry().exitCheckPoint->position();
    EXPECT_NEAR(hero.object->transform().position().x, exitPoint.x, 0.1);  // out, where the animation would end
}

}  // namespace
}  // namespace ridingtest

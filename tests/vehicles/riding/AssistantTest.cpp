// The car's side: the doors, a crash into a wall, and what a destroyed car does with its riders.
#include <gtest/gtest.h>

#include "abilities/core/ZRKVector.h"
#include "engine/core/World.h"
#include "engine/physics/WheelCollider.h"
#include "kits/third_person/character/vRagdoll.h"
#include "tests/vehicles/riding/RidingFixture.h"

namespace ridingtest {
namespace {

// Drives the car's assistant through entry, door, crash and death, and checks what it does to
// seats and riders. Some tests call EnterEntry with bare riders and set the seat states by hand,
// which isolates the doors from the hero's animations. Others board the real hero first and then
// hurt or crash the car. The death tests run one body over a table of behaviours, looking once
// right after the fatal damage and again when the destroy delay has passed.
class AssistantTest : public RidingTest {
protected:
    void SetUp() override {
        scenes::world::DrivableCarOptions options;
        options.entryTriggers = false;
        options.parked = false;
        BuildWorld(options);
    }
};

// Another rider, not a player, set to the given seat of an entry.
zkVehicleRider& Passenger(engine::testing::TestEngine& test, int seatIndex) {
    // The pointer lives outside the callback so that the component created within it can be handed
    // back to the test.
    zkVehicleRider* rider = nullptr;
    test.Build([&](World& world) { rider = &world.CreateObject("Passenger").AddComponent<zkVehicleRider>(); });
    // EnterEntry is given just the entry and the rider, so the seat wanted has to be on the rider
    // beforehand.
    rider->seatIndex = seatIndex;
    return *rider;
}

TEST_F(AssistantTest, ASingleDoorStaysOpenUntilItsRiderSitsAGroupDoorUntilEveryRiderDoes) {
    zkVehicleEntry& single = driverEntry();
    zkVehicleRider& one = Passenger(*this, 0);
    ASSERT_TRUE(assistant().EnterEntry(&single, one));
    StepSeconds(1);
    EXPECT_EQ(single.doorOperationState, DoorOperationState::Opened);
    EXPECT_NE(single.doorModel->transform().localEulerAngles().y, 0);
    // Nothing moves this bare rider into its seat, so the test marks the seat occupied itself;
    // that is the signal the open door waits for.
    single.seatList[0].seatState = VehicleSeatState::Occupied;
    StepSeconds(1);
    EXPECT_EQ(single.doorOperationState, DoorOperationState::Closed);
    // Compared exactly: the closed door must end on its remembered rotation, not merely close to
    // it.
    EXPECT_EQ(single.doorModel->transform().localRotation(), single.originDoorRotation);

    zkVehicleEntry& group = assistant().entryList[1];
    // The second seat must be in the list before the riders enter, because the second one asks for
    // index 1.
    group.seatList.emplace_back("Rear");
    zkVehicleRider& first = Passenger(*this, 0);
    zkVehicleRider& second = Passenger(*this, 1);
    ASSERT_TRUE(assistant().EnterEntry(&group, first));
    ASSERT_TRUE(assistant().EnterEntry(&group, second));
    group.seatList[0].seatState = VehicleSeatState::Occupied;
    // The single door above closed within one second of its rider sitting. Half a second more
    // shows that this one is held open by the second seat and not by lack of time.
    StepSeconds(1.5);
    EXPECT_EQ(group.doorOperationState, DoorOperationState::Opened);  // the second is still getting in
    group.seatList[1].seatState = VehicleSeatState::Occupied;
    StepSeconds(1);
    EXPECT_EQ(group.doorOperationState, DoorOperationState::Closed);
}

TEST_F(AssistantTest, TheCarGoesBackToTheMassItStartedWith) {
    EXPECT_FLOAT_EQ(assistant().originMass, carBody().mass());
}

TEST_F(AssistantTest, ARefusedEntryLeavesTheRiderAsItWas) {
    zkVehicleEntry stranger;
    zkVehicleRider& other = Passenger(*this, 0);
    // A default-made entry is not in the assistant's own list, so it is refused even though the
    // car is available.
    EXPECT_FALSE(assistant().EnterEntry(&stranger, other));
    assistant().SetAvailable(false);
    PressEnter();
    // A refusal must leave no half-done entry behind: no action running, no claim on the seat and
    // no parent on the hero.
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::None);
    EXPECT_FALSE(rider().isOnAction);
    EXPECT_EQ(driverSeat().seatState, VehicleSeatState::None);
    EXPECT_EQ(hero.object->transform().parent(), nullptr);

    assistant().SetAvailable(true);
    EXPECT_TRUE(assistant().EnterEntryCondition());
    car.object->transform().SetRotation(Quaternion::Euler(0, 0, 180));  // on its roof
    EXPECT_FALSE(assistant().EnterEntryCondition());
    // Upright again, so that the health alone decides the next answer.
    car.object->transform().SetRotation(Quaternion::identity);
    assistant().ChangeHealth(0);
    EXPECT_FALSE(assistant().EnterEntryCondition());
}

TEST_F(AssistantTest, AHitFromThirtyMetresASecondThrowsTheRidersOut) {
    Board();
    // With the controller off and the body handed to HoldVelocity, the speed at the step is the
    // one the test sets.
    car.controller->SetEnabled(false);
    assistant().crashVelocity = zkFloatOrigin(30, 30);
    assistant().crashDamage.damageValue = 20;
    // A wall 0.7 m ahead of the crash check, which reaches 0.8 m past the bumper: seen in both steps.
    Build([&](World&) { Block("Wall", car.object->transform().position() + Vector3{0, 0.5f, 4.5f}, {6, 3, 3}); });
    int crashes = 0;
    assistant().OnCrash.AddListener([&](SceneObject*) { ++crashes; });
    HoldVelocity* hold = nullptr;
    Build([&](World& world) { hold = &world.CreateObject("Hold").AddComponent<HoldVelocity>(); });
    hold->body = &carBody();

    // One below the limit passes the wall without a crash; exactly 30, further down, counts as
    // one, so the limit itself is included.
    hold->velocity = {0, 0, 29};
    StepPhysics(1);
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::Riding);
    EXPECT_EQ(crashes, 0);

    // Read just before the crash, so the loss can be compared with the 20 points set above.
    const float health = hero.controller->currentHealth;
    hold->velocity = {0, 0, 30};
    StepPhysics(1);
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::None);
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(hero.ragdoll->isActive());
    EXPECT_FLOAT_EQ(hero.controller->currentHealth, health - 20);
    EXPECT_EQ(assistant().crashDamage.damageValue, 20);  // the record is as the scene set it
    EXPECT_FLOAT_EQ(assistant().crashVelocity.current, 30);
    const Vector3 thrown = ZRKVector::UpAngleDirection(30, Vector3::forward) * 45;
    EXPECT_NEAR(Vector3::Distance(hero.body->velocity(), thrown), 0, 0.5);  // one step of gravity since
}

// One row of the death table: the behaviour set on the car and what must follow from it. The last
// three flags are compared right after the damage, the first one after the delay.
struct DeathCase {
    zkRiderBehaviourOnVehicleDestroy behaviour;
    bool destroyed;    // the car is gone after its delay
    bool riderAboard;  // the hero still holds its seat right after the death
    bool lockedIn;     // the hero's buttons are refused
    bool ragdolled;
};

class DeathTest : public AssistantTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, ADestroyedCarDealsWithItsRidersAsSet) {
    const DeathCase& c = GetParam();
    Board();
    assistant().destroySelf = true;
    assistant().riderBehaviourOnVehicleDestroy = c.behaviour;
    // The checks that follow run without a step in between, so the death and the handling of the
    // riders have to be finished within this call.
    assistant().TakeDamage(vDamage(1000));
    EXPECT_TRUE(assistant().isDead);
    EXPECT_FALSE(carBody().isKinematic());
    EXPECT_EQ(driverSeat().rider.get() != nullptr, c.riderAboard);
    EXPECT_EQ(rider().lockInput, c.lockedIn);
    EXPECT_EQ(hero.ragdoll->isActive(), c.ragdolled);
    // A wreck has no wheels and no controller.
    EXPECT_EQ(car.object->GetComponent<XVB_CarController>(), nullptr);
    // The wheel objects stay on the wreck with their colliders switched off, whereas the
    // controller component is removed altogether.
    EXPECT_FALSE(car.object->transform().Find("FrontLeftWheel")->gameObject().GetComponent<WheelCollider>()->enabled());
    // Of the four rows just DestroyAndInstantExit gets here: the rider is out at once and on its
    // feet, so it must stand at the driver's exit point.
    if (!c.riderAboard && !c.ragdolled) {
        const Vector3 exitPoint = driverEntry().exitCheckPoint->position();
        EXPECT_NEAR(Vector3::Distance(hero.object->transform().position(), exitPoint), 0, 0.1);
    }

    // The reference turns false once the object is destroyed, which lets the test ask about the
    // car after it may be gone.
    Ref<SceneObject> wreck = car.object;
    StepSeconds(assistant().destroyDelay + 0.1);
    EXPECT_EQ(static_cast<bool>(wreck), !c.destroyed);
    // Whatever became of the car, the hero is still there, out of the seat it was locked in.
    ASSERT_TRUE(hero.object->activeInHierarchy());
    // Under DontDestroy the car remains and the hero keeps its seat, so these checks don't apply
    // there. The None row is the demanding one: the hero was still seated and locked when the
    // delay began.
    if (c.destroyed) {
        EXPECT_FALSE(rider().isOnAction);
        EXPECT_FALSE(rider().lockInput);
        EXPECT_EQ(hero.object->transform().parent(), nullptr);
    }
}

// The values follow the order of the struct: None reads as car gone, rider aboard, buttons locked,
// no ragdoll.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, DeathTest,
    ::testing::Values(DeathCase{zkRiderBehaviourOnVehicleDestroy::None, true, true, true, false},
                      DeathCase{zkRiderBehaviourOnVehicleDestroy::DestroyAndRagdollExit, true, false, false, true},
                      DeathCase{zkRiderBehaviourOnVehicleDestroy::DestroyAndInstantExit, true, false, false, false},
                      DeathCase{zkRiderBehaviourOnVehicleDestroy::DontDestroy, false, true, false, false}));

TEST_F(AssistantTest, AnEmptyWreckGoesWhateverTheSetting) {
    assistant().destroySelf = true;
    // The same setting keeps the car in the table above, where the hero is aboard. Here nobody has
    // boarded, so the wreck goes after its delay.
    assistant().riderBehaviourOnVehicleDestroy = zkRiderBehaviourOnVehicleDestroy::DontDestroy;
    Ref<SceneObject> wreck = car.object;
    assistant().TakeDamage(vDamage(1000));
    StepSeconds(assistant().destroyDelay + 0.1);
    EXPECT_FALSE(wreck);
}

}  // namespace
}  // namespace ridingtest

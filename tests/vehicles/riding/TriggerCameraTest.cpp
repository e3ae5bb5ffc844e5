// The entry trigger's choice of door for a rider who faces it, and the vehicle camera's modes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/LogLevel.h"
#include "engine/render/Camera.h"
#include "tests/vehicles/riding/RidingFixture.h"
#include "vehicles/riding/zkVehicleCamera.h"
#include "vehicles/riding/zkVehicleEntryTrigger.h"

namespace ridingtest {
namespace {

// The expected values place the target at the origin facing +z, so only the trigger moves between
// cases.
TEST(EntryTriggerAngle, IsTheLevelAngleBetweenTheFacingAndTheWayToTheTrigger) {
    engine::testing::TestEngine test;
    auto& trigger = test.Create("Trigger").AddComponent<zkVehicleEntryTrigger>();
    SceneObject& target = test.Create("Target");
    struct Case {
        Vector3 trigger;
        float expected;
    };
    // Height is dropped before the angle is taken: a trigger at {5, 3, 0} gives 90 just as it
    // would at ground level. One straight overhead at {0, 4, 0} leaves no level direction at all,
    // and 0 is expected for it.
    for (const Case& c :
         {Case{{0, 0, 5}, 0}, Case{{5, 0, 5}, 45}, Case{{5, 3, 0}, 90}, Case{{0, 0, -5}, 180}, Case{{0, 4, 0}, 0}}) {
        trigger.transform().SetPosition(c.trigger);
        EXPECT_NEAR(trigger.GetAngle(target), c.expected, 1e-3) << c.trigger.x << " " << c.trigger.z;
        // GetAngle also keeps its result in `angle`. The call above has already set it, so the
        // order in which these two arguments are evaluated does not matter.
        EXPECT_EQ(trigger.angle, trigger.GetAngle(target));
    }
}

// Each test starts with the hero outside the driver's door volume, so whatever binding it sees
// comes from its own calls to Place.
class EntryTriggerTest : public RidingTest {
protected:
    // Same height and z as kBesideDriverDoor but 4.1 m further out along x, so going from one to
    // the other only changes the distance to the door.
    static constexpr Vector3 kAway{-6, 0.05f, 0.2f};

    // BuildWorld has to come first because it fills `car` and `hero`. It leaves the hero beside
    // the door, hence the move to kAway at the end.
    void SetUp() override {
        BuildWorld();
        trigger = car.object->transform().Find("DriverDoorTrigger")->gameObject().GetComponent<zkVehicleEntryTrigger>();
        Place(kAway, 90);
    }
    // Moves the hero at once instead of walking it, then runs physics steps so that the trigger
    // reacts to the new overlap and facing. From this side of the car a yaw of 90 looks along +x
    // at the door, and -90 looks away.
    void Place(const Vector3& at, float yaw) {
        hero.object->transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
        StepPhysics(2);
    }

    zkVehicleEntryTrigger* trigger = nullptr;
};

TEST_F(EntryTriggerTest, PicksTheDoorWhileTheRiderFacesItAndLetsGoWhenItWalksAway) {
    ASSERT_TRUE(trigger->IsAvailable());
    Place(kBesideDriverDoor, -90);  // in, facing away
    // Being in the volume is enough to bind the rider to the trigger; the rider is given the
    // vehicle only once it also faces the door.
    EXPECT_EQ(trigger->vehicleRider.get(), &rider());
    EXPECT_EQ(rider().vehicleAssistant.get(), nullptr);

    Place(kBesideDriverDoor, 90);  // turned toward the door inside the volume
    EXPECT_EQ(rider().vehicleAssistant.get(), &assistant());
    EXPECT_EQ(rider().vehicleEntry.get(), &driverEntry());
    EXPECT_EQ(rider().seatIndex, 0);

    Place(kBesideDriverDoor, -90);  // away again: only the vehicle is forgotten
    EXPECT_EQ(rider().vehicleAssistant.get(), nullptr);
    // The entry stays set after turning away, so a non-null vehicleEntry alone does not mean that
    // a door is picked; vehicleAssistant tells that.
    EXPECT_EQ(rider().vehicleEntry.get(), &driverEntry());

    Place(kBesideDriverDoor, 90);
    Place(kAway, 90);  // out of the volume: no longer bound to the door
    EXPECT_EQ(trigger->vehicleRider.get(), nullptr);
    EXPECT_EQ(rider().vehicleAssistant.get(), nullptr);
    EXPECT_EQ(rider().vehicleEntry.get(), nullptr);
    EXPECT_EQ(rider().seatIndex, -1);
    // With the binding gone and no door within reach, the enter button must leave the rider on
    // foot.
    PressEnter();
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::None);
}

TEST_F(EntryTriggerTest, ARiderItHasPickedEntersWithoutLookingForADoor) {
    Place(kBesideDriverDoor, 90);
    // With the rider's own door cast switched off, the trigger's pick is the only way left for it
    // to know the door.
    rider().doorCheckCaster.useCast = false;
    PressEnter();
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::Enter);
    // The seat is taken as soon as entering begins, before the rider reaches the Riding state.
    EXPECT_EQ(driverSeat().rider.get(), &rider());
}

TEST_F(EntryTriggerTest, ATriggerWhoseNamesMatchNoSeatIgnoresEveryone) {
    zkVehicleEntryTrigger* passenger =
        car.object->transform().Find("PassengerDoorTrigger")->gameObject().GetComponent<zkVehicleEntryTrigger>();
    // The untouched passenger trigger is the control: it shows that names which do match a seat
    // make a trigger available.
    EXPECT_TRUE(passenger->IsAvailable());
    trigger->seatName = "Roof";
    // Start is run again so that the changed seat name is looked up.
    trigger->Start();
    StepPhysics(2);
    EXPECT_FALSE(trigger->IsAvailable());
    Place(kBesideDriverDoor, 90);
    EXPECT_EQ(trigger->vehicleRider.get(), nullptr);
    EXPECT_EQ(rider().vehicleAssistant.get(), nullptr);
}

// Uses a bare rig and three plain transforms in place of a car, so the modes are tested apart from
// riding.
class VehicleCameraTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        SceneObject& rig = Create("VehicleCamera");
        localCamera = &rig.AddComponent<Camera>();
        camera = &rig.AddComponent<zkVehicleCamera>();
        camera->localCamera = localCamera;
        vehicle = &Create("Vehicle").transform();
        inside = &Create("Inside", vehicle).transform();
        outside = &Create("Outside", vehicle).transform();
    }

    void Give(VehicleCameraMode mode) {
        camera->SetMainTarget(vehicle, mode, inside, outside, insideData, outsideData, orbitData);
    }
    // The second step runs with the key up, so the next call is a new press and not a held key.
    // Each call therefore advances the view by one mode at most.
    void PressView() {
        KeyDown("C");
        Step();
        KeyUp("C");
        Step();
    }

    Camera* localCamera = nullptr;
    zkVehicleCamera* camera = nullptr;
    Transform* vehicle = nullptr;
    Transform* inside = nullptr;
    Transform* outside = nullptr;
    // The camera works on these same objects: tests switch a mode off or read the orbit distance
    // through them after Give, without handing them over again.
    std::shared_ptr<zkInsideModeData> insideData = std::make_shared<zkInsideModeData>();
    std::shared_ptr<zkOutsideModeData> outsideData = std::make_shared<zkOutsideModeData>();
    std::shared_ptr<zkOrbitModeData> orbitData = std::make_shared<zkOrbitModeData>();
};

TEST_F(VehicleCameraTest, TheViewButtonCyclesTheModesInUse) {
    Give(VehicleCameraMode::Inside);
    EXPECT_EQ(camera->cameraMode, VehicleCameraMode::Inside);
    EXPECT_EQ(camera->transform().parent(), inside);
    PressView();
    EXPECT_EQ(camera->cameraMode, VehicleCameraMode::Outside);
    EXPECT_EQ(camera->transform().parent(), outside);
    PressView();
    EXPECT_EQ(camera->cameraMode, VehicleCameraMode::Orbit);
    // Orbit rides on neither pivot, so the camera must be detached from the outside one when this
    // mode begins.
    EXPECT_EQ(camera->transform().parent(), nullptr);
    PressView();
    EXPECT_EQ(camera->cameraMode, VehicleCameraMode::Inside);

    // From Inside the next press now skips Outside and lands on Orbit. The press under the lock
    // would otherwise have gone on to Inside.
    outsideData->useMode = false;
    PressView();
    EXPECT_EQ(camera->cameraMode, VehicleCameraMode::Orbit);
    camera->lockCameraInput = true;
    PressView();
    EXPECT_EQ(camera->cameraMode, VehicleCameraMode::Orbit);
}

TEST_F(VehicleCameraTest, AMissingModeReleasesTheCamera) {
    camera->debugMode = true;
    Give(VehicleCameraMode::Outside);
    // The camera is in Outside mode at this point, so None and the null parent show that a failed
    // request drops the earlier mode. The orbit data is valid, yet it is not used as a fallback.
    camera->SetMainTarget(vehicle, VehicleCameraMode::Inside, inside, outside, nullptr, nullptr, orbitData);
    EXPECT_EQ(camera->cameraMode, VehicleCameraMode::None);
    EXPECT_EQ(camera->transform().parent(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Camera InsidePivot or InsideModeData is null"));
    camera->SetMainTarget(vehicle, VehicleCameraMode::Orbit, inside, outside, nullptr, nullptr, nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "All camera modes are not available. Please set at least one!"));
}

TEST_F(VehicleCameraTest, TheOrbitStartsBetweenItsLimitsAndZoomsWithinThem) {
    localCamera->SetNearClipPlane(0.3f);
    Give(VehicleCameraMode::Orbit);
    // The value fits the middle of the limits 2 and 12, which is 7, less the near clip plane of
    // 0.3.
    EXPECT_NEAR(orbitData->distance.current, 6.7f, 1e-5);
    // A scroll of 0.1 brings the camera 1 m nearer, from 6.7 to 5.7. At that rate a scroll of 1
    // would reach -4.3 and is held at 2, and one of -2 would then reach 22 and is held at 12.
    SetAxis("Mouse ScrollWheel", 0.1f);
    Step();
    EXPECT_NEAR(orbitData->distance.current, 5.7f, 1e-4);
    SetAxis("Mouse ScrollWheel", 1);
    Step();
    EXPECT_EQ(orbitData->distance.current, 2);
    SetAxis("Mouse ScrollWheel", -2);
    Step();
    EXPECT_EQ(orbitData->distance.current, 12);
    // The axis keeps its value between steps, so it is cleared before the camera is left to
    // settle.
    SetAxis("Mouse ScrollWheel", 0);
    StepSeconds(3);  // it settles behind the vehicle at that distance
    EXPECT_NEAR(Vector3::Distance(camera->transform().position(), vehicle->position() + orbitData->mainTargetOffset),
                12, 0.05);
}

}  // namespace
}  // namespace ridingtest

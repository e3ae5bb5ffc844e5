// The boarded car goes to the game's car HUD with its camera, the lock-on sees through the vehicle
// camera, and a player thrown out gets the hub's on-foot controls back.
#include <gtest/gtest.h>

#include "abilities/lockon/zkTargetManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/minimap/MiniMapItem.h"
#include "modes/stunts/CarHandler.h"
#include "tests/vehicles/riding/RidingFixture.h"
#include "vehicles/riding/zkVehicleCamera.h"

namespace ridingtest {
namespace {

// Checks what boarding and leaving the car do to the HUD, the cameras and the touch controls.
// SetUp adds a car HUD with its own camera rig, the hub's buttons, the vehicle camera and the
// lock-on to the riding world. The tests then board the hero and follow the car reference and the
// camera as they pass to the HUD, and see them taken back when the hero is thrown out.
class CarHudTest : public RidingTest {
protected:
    void SetUp() override {
        scenes::world::DrivableCarOptions options;
        options.entryTriggers = false;
        BuildWorld(options, [&](World& world) {
            hud = &world.CreateObject("HeroUIManager").AddComponent<HeroUIManager>();
            SceneObject& rig = world.CreateObject("XVB_Camera");
            rig.AddComponent<Camera>();
            hud->XVB_Camera = &rig.AddComponent<XVB_CarCamera>();
            hud->UseXvbCamera = true;
            // The rig starts inactive, as does the shooting button below, so finding them active
            // later proves that boarding switched them on.
            rig.SetActive(false);
            hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
            hub->CarShootingButton = &world.CreateObject("CarShootingButton");
            hub->CarShootingButton->SetActive(false);
            hub->VehicleTouchPad = &world.CreateObject("VehicleTouchPad");
            hub->PlayerTouchPad = &world.CreateObject("PlayerTouchPad").AddComponent<Image>();
            vehicleCamera = &scenes::world::BuildVehicleCamera(world);
            lockOn = &world.CreateObject("zkTargetManager").AddComponent<zkTargetManager>();
        });
    }

    HeroUIManager* hud = nullptr;
    HeroPlayerSkinsHandler* hub = nullptr;
    zkVehicleCamera* vehicleCamera = nullptr;
    zkTargetManager* lockOn = nullptr;
};

TEST_F(CarHudTest, TheBoardedCarIsDrivenThroughTheCarHudUntilTheHeroIsThrownOut) {
    // Weapons are enabled before boarding, since the shooting button is expected as soon as the
    // hero sits.
    car.handler->EnableWeapon = true;
    Board();
    EXPECT_EQ(hud->CurrentXvbCar.get(), car.object);
    EXPECT_TRUE(car.controller->enabled());
    EXPECT_FALSE(carBody().isKinematic());
    EXPECT_TRUE(hud->XVB_Camera->gameObject().activeSelf());
    // An active camera alone is not enough; it must also have been given this car to follow.
    EXPECT_EQ(hud->XVB_Camera->target(), &car.object->transform());
    EXPECT_FALSE(vehicleCamera->gameObject().activeSelf());  // handed on to the car HUD's camera
    EXPECT_FALSE(car.object->GetComponent<MiniMapItem>()->enabled());
    EXPECT_TRUE(hub->CarShootingButton->activeSelf());
    EXPECT_EQ(lockOn->mainCamera.get(), vehicleCamera->localCamera.get());

    // The pads and flags are put into their in-car state by hand, so that the checks after the
    // exit show a real change.
    hub->VehicleTouchPad->SetActive(true);
    hub->PlayerTouchPad->SetEnabled(false);
    hub->MotorbikeBool = hub->crosshairBool = hud->EnterCarBool = true;
    // At 6 m/s the exit is a throw and not a walk through the door, so the rider is out within the
    // call and no step is needed before the checks.
    assistant().speed = 6;
    rider().ExitVehicle();
    EXPECT_EQ(rider().VehicleRiderState(), VehicleRidingState::None);
    EXPECT_FALSE(hub->VehicleTouchPad->activeSelf());
    EXPECT_TRUE(hub->PlayerTouchPad->enabled());
    EXPECT_FALSE(hub->MotorbikeBool || hub->crosshairBool || hud->EnterCarBool);
    EXPECT_EQ(hud->CurrentXvbCar.get(), nullptr);
    EXPECT_FALSE(hud->XVB_Camera->gameObject().activeSelf());
    EXPECT_EQ(hud->XVB_Camera->target(), nullptr);
    EXPECT_EQ(lockOn->mainCamera.get(), nullptr);  // as it was: it takes the scene's main camera again
    // The call is still pending here; the test checks that it was scheduled and doesn't wait for
    // it to run.
    EXPECT_TRUE(rider().IsInvoking("EnableBikeButton"));  // by name, 2 s later
}

TEST_F(CarHudTest, AnUnarmedTankGetsItsCollisionsAndNoFireButton) {
    car.handler->TankBool = true;
    // Shown on purpose beforehand: boarding a tank without weapons has to hide the button, not
    // just leave it hidden.
    hub->CarShootingButton->SetActive(true);
    Board();
    EXPECT_TRUE(car.handler->EnableCollision);
    EXPECT_FALSE(hub->CarShootingButton->activeSelf());
}

}  // namespace
}  // namespace ridingtest

// The vehicle HUD in the game world: its switches and restart as the scene binds them, and the parked
// drivable car entered at its door through the HUD's enter button.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/input/VirtualInput.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hud/VehiclePanelManager.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/weapons/WeaponController.h"
#include "modes/stunts/CarHandler.h"
#include "scenes/SceneRegistry.h"
#include "scenes/world/DrivingLayout.h"

namespace {

using engine::SceneObject;

class VehicleHud : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        scenes::RegisterScenes(engine().scenes());
        ASSERT_TRUE(engine().scenes().LoadNow(scenes::kGameWorld, world()));
        StepSeconds(1);
        hud = HeroUIManager::instance.get();
        hub = HeroPlayerSkinsHandler::Instance.get();
        ASSERT_TRUE(hud && hub && hub->SelectedPlayer);
    }
    // The control of that name, shown or not.
    template <class T>
    T* Part(std::string_view name) {
        std::vector<T*> all;
        world().FindObjectsOfType(all, true);
        for (T* part : all)
            if (part->gameObject().name() == name) return part;
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    static bool Shown(const HeroUIManager::ObjectRef& object) { return object && object->activeSelf(); }

    HeroUIManager* hud = nullptr;
    HeroPlayerSkinsHandler* hub = nullptr;
};

// The pause panel's switches: the car's touch pad, the bike's controls with the hero's camera turned
// behind it, and the camera's turn behind the hero alone; the car HUD's restart reloads the world.
TEST_F(VehicleHud, TheSwitchesAndTheRestartAreBoundInTheScene) {
    vThirdPersonCamera* camera = hub->_vThirdPersonCamera.get();
    ASSERT_NE(camera, nullptr);
    for (const char* name : {"CarControlsToggle", "BikeControlsToggle", "CameraBehindToggle"})
        ASSERT_NE(Part<engine::Toggle>(name), nullptr);
    ASSERT_NE(Part<engine::Button>("XVBRestartButton"), nullptr);
    Part<engine::Toggle>("CarControlsToggle")->SetIsOn(true);
    EXPECT_TRUE(Shown(hub->VehicleTouchPad));
    Part<engine::Toggle>("CarControlsToggle")->SetIsOn(false);
    EXPECT_FALSE(Shown(hub->VehicleTouchPad));
    Part<engine::Toggle>("BikeControlsToggle")->SetIsOn(true);
    EXPECT_TRUE(Shown(hub->MotorCycleCanvas));
    EXPECT_TRUE(camera->autoBehindTarget);
    EXPECT_EQ(camera->offsetMouse, (engine::Vector2{5, 10}));
    Part<engine::Toggle>("CameraBehindToggle")->SetIsOn(true);
    Part<engine::Toggle>("CameraBehindToggle")->SetIsOn(false);
    EXPECT_FALSE(camera->autoBehindTarget);
    Part<engine::Toggle>("BikeControlsToggle")->SetIsOn(false);
    EXPECT_FALSE(Shown(hub->MotorCycleCanvas));
    EXPECT_EQ(camera->offsetMouse, (engine::Vector2{0, 0}));

    const std::size_t loads = engine().scenes().loadCount();
    Part<engine::Button>("XVBRestartButton")->onClick.Invoke();
    Step(2);
    EXPECT_EQ(engine().scenes().loadCount(), loads + 1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
}

// At the parked car's door the HUD's enter button shows for that car; the hero drives it (a press of
// "Shoot" launches its launcher) and gets out, and the car stays where it was left (the HUD removes only
// the copies it makes of traffic cars).
TEST_F(VehicleHud, TheParkedCarIsEnteredAtItsDoorAndStaysWhereItIsLeft) {
    SceneObject* car = world().Find(scenes::world::kParkedHudCar);
    ASSERT_NE(car, nullptr);
    SceneObject& hero = *hub->SelectedPlayer;
    const engine::Transform& at = car->transform();
    hero.transform().SetPosition(at.position() - at.right() * 1.6f + engine::Vector3::down * at.position().y);
    StepSeconds(0.5);
    ASSERT_TRUE(Shown(hud->XVBCarEnterButton));
    EXPECT_EQ(hud->LastInstantiatedTrafficCarModel.get(), car);
    hud->XVBCarEnterButton->GetComponent<engine::Button>()->onClick.Invoke();
    StepSeconds(0.5);
    EXPECT_TRUE(hud->EnterCarBool);
    EXPECT_EQ(hud->CurrentXvbCar.get(), car);
    EXPECT_FALSE(hero.activeSelf());
    EXPECT_TRUE(Shown(hub->CarShootingButton)) << "the car carries a launcher";
    const WeaponController* launcher = car->GetComponent<CarHandler>()->weapon.get();
    ASSERT_NE(launcher, nullptr);
    engine::VirtualInput::SetButtonDown("Shoot");
    Step();
    engine::VirtualInput::SetButtonUp("Shoot");
    Step();
    EXPECT_EQ(launcher->launches(), 1);
    hud->ExitCurrentVehicle();
    StepSeconds(3);
    EXPECT_FALSE(hud->EnterCarBool);
    EXPECT_TRUE(hero.activeSelf());
    const engine::Ref<SceneObject> left = car;
    EXPECT_TRUE(left && left->activeSelf()) << "the parked car stays";
}

// The on-foot HUD's button steps through the ride offer panels from the first (the cars'); a panel's
// close button hides it.
TEST_F(VehicleHud, TheRidePanelsStepFromTheFirstAndClose) {
    const VehiclePanelManager* panels = VehiclePanelManager::Instance.get();
    ASSERT_TRUE(panels && panels->panels.size() == 9);
    Part<engine::Button>("RidePanelsButton")->onClick.Invoke();
    EXPECT_EQ(panels->currentType, "Car");
    ASSERT_TRUE(Shown(panels->panels[0].panel));
    Part<engine::Button>("RidePanelsButton")->onClick.Invoke();
    EXPECT_EQ(panels->currentType, "Bike");
    EXPECT_FALSE(Shown(panels->panels[0].panel));
    engine::Button* close = nullptr;
    const engine::Transform& bikes = panels->panels[1].panel->transform();
    for (std::size_t i = 0; i < bikes.childCount(); ++i)
        if (bikes.GetChild(i)->gameObject().name() == "CloseRidePanelButton")
            close = bikes.GetChild(i)->gameObject().GetComponent<engine::Button>();
    ASSERT_NE(close, nullptr);
    close->onClick.Invoke();
    EXPECT_FALSE(Shown(panels->panels[1].panel));
}

}  // namespace

#include "scenes/world/StuntRampBuilder.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::World;
using Hub = HeroPlayerSkinsHandler;

// The ramp laid ahead of a car or the bike: a slab rising along its length from the ground.
constexpr float kRampWidth = 4;   // m
constexpr float kRampLength = 7;  // m along the slope
constexpr float kRampPitch = 12;  // degrees
constexpr float kRampThickness = 0.4f;

constexpr menu::Place kCarRampButton{"RampButton", 0.93f, 0.25f, 120, 120};
constexpr menu::Place kBikeRampButton{"SpawnRampBike", 0.92f, 0.35f, 110, 110};

// The template: a slab whose low end lies on the ground when the template stands where a car's origin
// does (its rest height above the road), rising along the template's forward.
SceneObject& RampTemplate(World& world) {
    SceneObject& ramp = world.CreateObject("StuntRamp");
    const float pitch = kRampPitch * engine::Mathf::Deg2Rad;
    const float half = kRampLength * 0.5f, thick = kRampThickness * 0.5f;
    const float lift = half * std::sin(pitch) - thick * std::cos(pitch) - XVB_CarSpec{}.RestHeight();
    const engine::Vector3 centre{0, lift, half * std::cos(pitch) + thick * std::sin(pitch)};
    PlaceBlock(world, {"Slope", "Untagged", 0, centre, {kRampWidth, kRampThickness, kRampLength}}, ramp.transform(),
               -kRampPitch);
    ramp.SetActive(false);
    return ramp;
}

SceneObject& Button(World& world, const menu::Place& place, SceneObject& canvas, Hub& hub, void (Hub::*call)(),
                    bool shown) {
    engine::Button& button = menu::AddButton(world, place, canvas.transform());
    button.onClick.AddListener(&hub, call);
    button.gameObject().SetActive(shown);
    return button.gameObject();
}

}  // namespace

void BuildStuntRamp(World& world, Hub& hub) {
    if (!hub.rampPrefab) hub.rampPrefab = &RampTemplate(world);
    const HeroUIManager* hud = world.FindObjectOfType<HeroUIManager>(true);
    if (SceneObject* car = hud ? hud->XVB_Canvas.get() : nullptr)
        hub.RampButton = &Button(world, kCarRampButton, *car, hub, &Hub::SpawnRamp, false);
    else
        engine::Log::Warning("The stunt ramp: there is no car HUD; its ramp button is left out.");
    if (SceneObject* bike = hub.MotorCycleCanvas.get())
        Button(world, kBikeRampButton, *bike, hub, &Hub::SpawnRampBike, true);
    else
        engine::Log::Warning("The stunt ramp: there is no bike HUD; its ramp button is left out.");
}

}  // namespace scenes::world

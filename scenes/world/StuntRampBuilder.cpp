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
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::World;
using Hub = HeroPlayerSkinsHandler;

// The ramp rises along its own +z from its foot at its origin, so that a vehicle behind it drives up it.
constexpr float kRampWidth = 4;      // m
constexpr float kRampHeight = 1.5f;  // m at its top
constexpr float kRampSlope = 12;     // degrees
constexpr float kRampThickness = 0.4f;

constexpr menu::Place kCarRampButton{"RampButton", 0.93f, 0.25f, 120, 120};
constexpr menu::Place kBikeRampButton{"SpawnRampBike", 0.92f, 0.35f, 110, 110};

SceneObject& RampTemplate(World& world) {
    SceneObject& ramp = world.CreateObject("StuntRamp");
    const float run = kRampHeight / std::tan(kRampSlope * engine::Mathf::Deg2Rad);
    // Built at the origin, so that the slab's place is its place on the ramp.
    PlaceBlock(world,
               {"Slope", "Untagged", 0, {0, kRampHeight / 2 - kRampThickness / 2, run / 2},
                {kRampWidth, kRampThickness, std::hypot(run, kRampHeight)}},
               ramp.transform(), -kRampSlope);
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

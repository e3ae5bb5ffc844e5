#include "scenes/world/HubBuilder.h"

#include <fmt/format.h>

#include <iterator>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/minimap/MiniMap.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/camera/vThirdPersonCameraState.h"
#include "kits/third_person/character/vMovementSpeed.h"
#include "modes/population/PedestrianManager.h"
#include "modes/population/VehicleSpawner.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/HubPanelsBuilder.h"

using engine::SceneObject;
using engine::Vector2;

namespace scenes::world {

namespace {

// Where an element sits on its canvas: anchored at a corner (0..1 on each axis), x and y from it
// in pixels, and its size.
struct Placement {
    Vector2 anchor;
    Vector2 at;
    Vector2 size;
};

constexpr Vector2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopRight{1, 1}, kMiddle{0.5f, 0.5f};

// The characters' looks: a skin for each of the menu's, and a few hair styles.
constexpr int kHairStyles = 3;
// The first run's locks (0: open; otherwise the offer's price) of the six powers (the guns' are the guns'
// builder's), and the charges of each power.
constexpr int kPowerPrices[] = {0, 0, 1, 1, 1, 1};
constexpr int kChargesAtFirstRun = 3;

// The on-foot HUD.
constexpr Placement kTouchPad{kBottomLeft, {260, 220}, {360, 300}};
constexpr Placement kCrosshair{kMiddle, {0, 0}, {64, 64}};
constexpr Placement kRopeImage{kMiddle, {0, 60}, {48, 48}};
constexpr Placement kThrowRope{kBottomRight, {-160, 420}, {140, 140}};
constexpr Placement kMotorCycleEnter{kBottomRight, {-340, 240}, {160, 160}};
constexpr Placement kSummons[] = {
    {kTopRight, {-100, -160}, {120, 120}},  // motorbike
    {kTopRight, {-240, -160}, {120, 120}},  // robot
    {kTopRight, {-380, -160}, {120, 120}},  // buffalo
    {kTopRight, {-520, -160}, {120, 120}},  // gorilla
    {kTopRight, {-660, -160}, {120, 120}},  // helicopter
};
// The motorbike's controls, and those of a driven vehicle.
constexpr Placement kMotorCycleExit{kTopRight, {-100, -320}, {120, 120}};
constexpr Placement kVehicleTouchPad{kBottomLeft, {260, 220}, {360, 300}};
constexpr Placement kCarShooting{kBottomRight, {-160, 420}, {140, 140}};
constexpr Placement kMiniMap{kTopRight, {-200, -440}, {300, 300}};

SceneObject& Canvas(engine::World& world, const char* name, bool shown) {
    SceneObject& canvas = world.CreateObject(name);
    canvas.AddComponent<engine::Canvas>();
    canvas.SetActive(shown);
    return canvas;
}

SceneObject& Element(SceneObject& parent, const char* name, const Placement& place) {
    SceneObject& object = parent.world().CreateObject(name, &parent.transform());
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin(place.anchor);
    rect.SetAnchorMax(place.anchor);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.at);
    object.AddComponent<engine::Image>();
    return object;
}

SceneObject& ButtonElement(SceneObject& parent, const char* name, const Placement& place, bool shown = true) {
    SceneObject& object = Element(parent, name, place);
    object.AddComponent<engine::Button>();
    object.SetActive(shown);
    return object;
}

void BuildOnFootHud(engine::World& world, HeroPlayerSkinsHandler& hub) {
    SceneObject& canvas = Canvas(world, "PlayerCanvas", true);
    hub.PlayerCanvas = &canvas;
    hub.PlayerTouchPad = Element(canvas, "PlayerTouchPad", kTouchPad).GetComponent<engine::Image>();
    SceneObject& crosshair = Element(canvas, "crosshair", kCrosshair);
    hub.crosshair = crosshair.GetComponent<engine::RectTransform>();
    hub.crosshairImage = crosshair.GetComponent<engine::Image>();
    hub.crosshairSprite = engine::Sprite::Create("Crosshair");
    hub.crosshairImage->SetSprite(hub.crosshairSprite);
    hub.RopeImage = &Element(canvas, "RopeImage", kRopeImage);
    hub.RopeImage->SetActive(false);
    hub.ThrowRopeButton = &ButtonElement(canvas, "ThrowRopeButton", kThrowRope, false);
    hub.MotorCycleEnterButton = &ButtonElement(canvas, "MotorCycleEnterButton", kMotorCycleEnter, false);
    hub.MotorCycleSpwanButton = &ButtonElement(canvas, "MotorCycleSpwanButton", kSummons[0]);
    hub.SpwanRobotButton = &ButtonElement(canvas, "SpwanRobotButton", kSummons[1]);
    hub.SpwanBullButton = &ButtonElement(canvas, "SpwanBullButton", kSummons[2]);
    hub.GorillaButton = &ButtonElement(canvas, "GorillaButton", kSummons[3]);
    hub.HelicopterButton = &ButtonElement(canvas, "HelicopterButton", kSummons[4]);
}

void BuildVehicleHud(engine::World& world, HeroPlayerSkinsHandler& hub) {
    SceneObject& motorcycle = Canvas(world, "MotorCycleCanvas", false);
    hub.MotorCycleCanvas = &motorcycle;
    hub.MotorCycleExitButton = &ButtonElement(motorcycle, "MotorCycleExitButton", kMotorCycleExit, false);
    SceneObject& vehicle = Canvas(world, "VehicleCanvas", true);
    hub.VehicleTouchPad = &Element(vehicle, "VehicleTouchPad", kVehicleTouchPad);
    hub.VehicleTouchPad->SetActive(false);
    hub.CarShootingButton = &ButtonElement(vehicle, "CarShootingButton", kCarShooting, false);
}

// A character's row: its body, its skins (one material per skin of the menu's grid) and its hair
// styles (objects under the body, switched off). Headless, no model wears them.
HeroPlayerSkinsHandler::PlayerHandler CharacterRow(engine::World& world, const Hero& character) {
    HeroPlayerSkinsHandler::PlayerHandler row;
    row.Players = character.object;
    const std::string& name = character.object->name();
    for (int skin = 0; skin < menu::kSkinCount; ++skin)
        row.Skins.push_back(engine::Material::Create(fmt::format("{} skin {}", name, skin)));
    for (int style = 0; style < kHairStyles; ++style) {
        SceneObject& hair = world.CreateObject(fmt::format("Hair_{}", style), &character.object->transform());
        hair.SetActive(false);
        row.Hair.emplace_back(&hair);
    }
    return row;
}

// The hub's movement and camera presets are the hero's own, so that taking them changes nothing.
void SetPresets(HeroPlayerSkinsHandler& hub) {
    const vMovementSpeed speed;
    hub.movementSmooth = speed.movementSmooth;
    hub.animationSmooth = speed.animationSmooth;
    hub.rotationSpeed = speed.rotationSpeed;
    hub.walkSpeed = speed.walkSpeed;
    hub.runningSpeed = speed.runningSpeed;
    hub.crouchSpeed = speed.crouchSpeed;
    const vThirdPersonCameraState camera;
    hub.Lerp_defaultDistance = hub.default_Distance = hub.distance = camera.defaultDistance;
    hub.height = hub.Lerp_height = camera.height;
    hub.rotationOffSet = camera.rotationOffSet;
    hub.forward = camera.forward;
    hub.right = hub.Current_right = camera.right;
}

// The first run's prices (0: open) and charges, which the hub stores once and reads back every run.
void SetPricesAndCharges(HeroPlayerSkinsHandler& hub) {
    hub._AbilitiesButon.AbilititesPrice.assign(std::begin(kPowerPrices), std::end(kPowerPrices));
    for (int* charge : {&hub.ThunderClapCounter, &hub.AtomicRushCounter, &hub.AreaRageCounter, &hub.ThrowStoneCounter,
                        &hub.ThrowVehicleCounter, &hub.PunchFollowCounter})
        *charge = kChargesAtFirstRun;
}

// The minimap in its corner of the screen, centred on the active body.
void BuildMiniMap(engine::World& world, HeroPlayerSkinsHandler& hub) {
    SceneObject& canvas = Canvas(world, "MiniMapCanvas", true);
    hub._MiniMapCanvas = canvas.GetComponent<engine::Canvas>();
    hub._MiniMap = &Element(canvas, "MiniMap", kMiniMap).AddComponent<MiniMap>();
}

// The car HUD's camera: shown while the hero drives a car through the HUD.
void BuildCarCamera(engine::World& world, HeroUIManager& hud) {
    SceneObject& rig = world.CreateObject("XVB_Camera");
    rig.SetTag("MainCamera");
    rig.AddComponent<engine::Camera>();
    hud.XVB_Camera = &rig.AddComponent<XVB_CarCamera>();
    hud.UseXvbCamera = true;
    rig.SetActive(false);
}

}  // namespace

HeroPlayerSkinsHandler& BuildGameplayHub(engine::World& world, std::span<const Hero> characters,
                                         SceneObject& motorbike, SceneObject& traffic) {
    // The vehicle HUD before the hub: the hub takes the HUD's instance when it is created.
    BuildCarCamera(world, world.CreateObject("HeroUIManager").AddComponent<HeroUIManager>());
    auto& hub = world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
    for (const Hero& character : characters) hub._PlayerHandler.push_back(CharacterRow(world, character));
    if (vThirdPersonCamera* camera = characters.empty() ? nullptr : characters.front().camera) {
        hub._vThirdPersonCamera = camera;
        hub.targetCamera = camera->gameObject().GetComponent<engine::Camera>();
    }
    hub.TrafficComponenet = &traffic;
    hub._PedestrianManager = &world.CreateObject("PedestrianManager").AddComponent<PedestrianManager>();
    hub._VehicleSpawner = &world.CreateObject("VehicleSpawner").AddComponent<VehicleSpawner>();
    hub.MotorbikePrefab = &motorbike;
    SetPresets(hub);
    SetPricesAndCharges(hub);
    BuildOnFootHud(world, hub);
    BuildVehicleHud(world, hub);
    BuildMiniMap(world, hub);
    BuildHubPanels(world, hub);
    return hub;
}


}  // namespace scenes::world

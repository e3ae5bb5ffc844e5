/*
 * Builds the sea and what can be ridden there and in the air: helicopters, water creatures and a
 * boat, with their cameras, canvases and buttons. A ride is built switched off and handed to the
 * hub, while a separate marker left in the world shows where it is parked. For helicopters and
 * creatures, ride and marker share an index and a pose, so their lists must stay in step. Buttons
 * call the hub directly to take or leave a ride. The hub's on-foot canvas and joystick are read
 * while building, so they have to be set beforehand.
 */
#include "scenes/world/RidesBuilder.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "hero/aircraft/FollowTargetCamera.h"
#include "hero/aircraft/HeliRotorController.h"
#include "hero/aircraft/HelicopterController.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/forms/DolphinController.h"
#include "hero/forms/DolphineCameraFollow.h"
#include "hero/forms/RobotController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/DummyRobots.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hud/PalomirJoystick.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "kits/car_physics/XVB_CarCanvas.h"
#include "modes/stunts/CarHandler.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/RidesLayout.h"
#include "scenes/world/RobotGunsBuilder.h"
#include "scenes/world/WaterBuilder.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::World;
using Hub = HeroPlayerSkinsHandler;

// The rides' controls.
constexpr menu::Place kHelicopterExit{"HelicopterExitButton", 0.92f, 0.85f, 110, 110};
constexpr menu::Place kEngineUp{"EngineUp", 0.9f, 0.45f, 130, 130};      // presses "Mouse X"
constexpr menu::Place kEngineDown{"EngineDown", 0.9f, 0.25f, 130, 130};  // presses "Mouse Y"
constexpr menu::Place kCreatureExit{"CrocodileExitButton", 0.92f, 0.85f, 110, 110};
constexpr menu::Place kBoatExit{"BoatExitButton", 0.92f, 0.85f, 110, 110};
constexpr menu::Place kCreatureButton{"CrocodileButton", 0.08f, 0.3f, 110, 110};
constexpr menu::Place kBoatButton{"BoatButton", 0.08f, 0.18f, 110, 110};
// The exit button's picture per creature.
constexpr const char* kCreatureExitPictures[] = {"DolphinExit", "CrocodileExit", "SharkExit"};

// A turn about the vertical axis only; 0 faces +z.
engine::Quaternion Heading(float degrees) { return engine::Quaternion::Euler(0, degrees, 0); }

// Pass shown as false for a button that must wait for its moment even while its canvas is on.
template <class Method>
SceneObject& Button(World& world, const menu::Place& place, SceneObject& parent, Hub& hub, Method method,
                    bool shown = true) {
    engine::Button& button = menu::AddButton(world, place, parent.transform());
    button.onClick.AddListener(&hub, method);
    button.gameObject().SetActive(shown);
    return button.gameObject();
}

// Hiding the canvas hides what is put on it, so the controls on it may themselves be left on.
SceneObject& HiddenCanvas(World& world, const char* name) {
    SceneObject& canvas = menu::ScreenCanvas(world, name);
    canvas.SetActive(false);
    return canvas;
}

// ---- The sea ------------------------------------------------------------------------------------------

// The water fills the basin from the ground to the surface; the surface sheet under the boats lies just
// below it.
void BuildSea(World& world, engine::Transform& level) {
    for (const Block& wall : kSeaWalls) BlockVehicleSpots(world, PlaceBlock(world, wall, level));
    const engine::BoxCollider& water =
        PlaceWaterVolume(world, "Sea", level, {kSeaMinX, kSeaMinZ}, {kSeaMaxX, kSeaMaxZ}, kSeaSurface);
    // The sheet takes the water's own width and length, so a boat finds support wherever there is
    // water.
    const Vector3 size = water.size();
    // The sheet is 0.5 m thick and centred 0.25 m under the water object's position, which puts
    // its upper face level with that position.
    const Block sheet{"SeaSurface",
                      "Untagged",
                      kSeaSurfaceLayer,
                      water.transform().position() - Vector3::up * 0.25f,
                      {size.x, 0.5f, size.z}};
    PlaceBlock(world, sheet, level);
    // Goes through all 32 layers and ignores contact with each but the boats', so a boat rests on
    // the sheet while swimmers and falling bodies pass through it. The rule belongs to the layer,
    // so it holds for anything else put on it too.
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(kSeaSurfaceLayer, layer, layer != kBoatLayer);
}

// A layer is set per object and not inherited, hence the walk down the tree. Children added after
// this call keep their own layer.
void SetLayerOfAll(engine::Transform& root, int layer) {
    root.gameObject().SetLayer(layer);
    for (std::size_t i = 0; i < root.childCount(); ++i) SetLayerOfAll(*root.GetChild(i), layer);
}

// ---- The helicopter -----------------------------------------------------------------------------------

SceneObject& Rotor(World& world, SceneObject& helicopter, const char* name, const Vector3& at,
                   HeliRotorController::Axis axis) {
    SceneObject& rotor = world.CreateObject(name, &helicopter.transform());
    rotor.transform().SetLocalPosition(at);
    // The axis depends on how the rotor is mounted: Y for one lying flat on top, X for one
    // standing upright at the tail's side.
    rotor.AddComponent<HeliRotorController>().RotateAxis = axis;
    return rotor;
}

// A flyable helicopter, hidden until taken: its body stands on its skids at its origin.
SceneObject& BuildHelicopter(World& world, const Hub& hub, int index) {
    SceneObject& helicopter = world.CreateObject(fmt::format("Helicopter_{}", index));
    helicopter.SetActive(false);
    helicopter.transform().SetPositionAndRotation(kParkedHelicopters[index], Heading(kParkedHelicopterHeading));
    auto& box = helicopter.AddComponent<engine::BoxCollider>();
    box.SetSize(kHelicopterSize);
    // Lifts the box by half its height so that its underside is at the origin; centred on the
    // origin, half of it would be sunk in the pad.
    box.SetCenter(Vector3::up * (kHelicopterSize.y * 0.5f));
    auto& body = helicopter.AddComponent<engine::RigidBody>();
    body.SetMass(kHelicopterMass);
    body.SetDrag(kHelicopterDrag);
    body.SetAngularDrag(kHelicopterAngularDrag);
    auto& flight = helicopter.AddComponent<HelicopterController>();
    flight.HelicopterModel = &body;
    // The joystick is searched for among inactive children too, as the on-foot controls may be
    // hidden while the world is built. With no joystick object in the hub, the flight controller's
    // field is left unset.
    if (hub.PlayerJoystick) flight.joystick = hub.PlayerJoystick->GetComponentInChildren<PalomirJoystick>(true);
    using Axis = HeliRotorController::Axis;
    // The main rotor sits at the top of the body's box.
    flight.MainRotorController =
        Rotor(world, helicopter, "MainRotor", {0, kHelicopterSize.y, 0}, Axis::Y).GetComponent<HeliRotorController>();
    // The tail rotor sits at the rear end of the box, half its length behind the origin, 1.8 m up
    // and 0.3 m to one side.
    flight.SubRotorController = Rotor(world, helicopter, "TailRotor", {0.3f, 1.8f, -kHelicopterSize.z * 0.5f}, Axis::X)
                                    .GetComponent<HeliRotorController>();
    // Its guns, fired by "Shoot" while it is ridden; their shots meet the ground and the vehicles.
    const RobotGun guns[] = {{"LeftGun", kHelicopterGunLeft}, {"RightGun", kHelicopterGunRight}};
    // The mask has one bit per layer that a shot can hit: bit 0 for the default layer and one for
    // the vehicles. A shot passes over objects on other layers.
    AddRobotGuns(world, helicopter.AddComponent<RobotController>(), helicopter.transform(), guns,
                 (1 << 0) | (1 << kVehicleLayer));
    return helicopter;
}

void BuildHelicopters(World& world, Hub& hub, engine::Transform& level) {
    PlaceBlock(world, kHelicopterPad, level);
    for (int i = 0; i < static_cast<int>(kParkedHelicopters.size()); ++i) {
        hub.Helicopter.emplace_back(&BuildHelicopter(world, hub, i));
        // An empty object with the helicopter's pose. It hangs under the level, while the
        // helicopter itself has no parent and can fly off without it.
        SceneObject& parked = world.CreateObject(fmt::format("DummyHelicopter_{}", i), &level);
        parked.transform().SetPositionAndRotation(kParkedHelicopters[i], Heading(kParkedHelicopterHeading));
        hub.DummyHelicopter.emplace_back(&parked);
    }
    SceneObject& marker = world.CreateObject("EnviormentHeliCopter", &level);
    marker.transform().SetPosition(kHelicopterPad.centre);
    // The same component marks the boat's place; the flag set here tells which ride this one
    // offers.
    marker.AddComponent<DummyRobots>().HelicopterBool = true;
    hub.EnviormentHeliCopter = &marker;

    SceneObject& camera = world.CreateObject("HelicopterCamera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<FollowTargetCamera>().Offset = kHelicopterCameraOffset;
    camera.SetActive(false);
    hub.HelicopterCamera = &camera;
    SceneObject& canvas = HiddenCanvas(world, "HelicopterCanvas");
    // The two engine controls are plain images, and no click listener is added to them here.
    menu::Placed(world, kEngineUp, canvas.transform()).AddComponent<engine::Image>();
    menu::Placed(world, kEngineDown, canvas.transform()).AddComponent<engine::Image>();
    // Starts hidden on a canvas that is hidden as well, so both have to be switched on before the
    // player can leave the helicopter.
    hub.HelicopterExitButton = &Button(world, kHelicopterExit, canvas, hub, &Hub::DisableSpwanHelicopter, false);
    hub.HelicopterCanvas = &canvas;
    // This button is not built here: the hub may already hold one. Without it, or without a Button
    // component on it, nothing is wired.
    if (hub.HelicopterButton)
        if (auto* button = hub.HelicopterButton->GetComponent<engine::Button>())
            button->onClick.AddListener(&hub, &Hub::SpawnHelicopter);
}

// ---- The water creatures ------------------------------------------------------------------------------

SceneObject& BuildCreature(World& world, int index, const char* name) {
    SceneObject& creature = world.CreateObject(name);
    creature.SetActive(false);
    creature.transform().SetPositionAndRotation(kParkedCreatures[index], Heading(kParkedCreatureHeading));
    auto& capsule = creature.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(kCreatureRadius);
    capsule.SetHeight(kCreatureLength);
    // Direction 2 is the z axis, the way the creature faces; the default would stand the capsule
    // upright.
    capsule.SetDirection(2);  // along its length
    creature.SetTag("Player");  // the fish it swims into take it for the player's body
    auto& body = creature.AddComponent<engine::RigidBody>();
    body.SetMass(kCreatureMass);
    body.SetDrag(kCreatureDrag);
    // Physics may push the creature but not turn it, so a bump cannot roll it over; its heading is
    // left to scripts.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    creature.AddComponent<DolphinController>();
    return creature;
}

void BuildCreatures(World& world, Hub& hub, engine::Transform& level) {
    // The index into these names also picks the parked pose and the exit picture: 1 is the
    // Crocodile with CrocodileExit. A name added here needs an entry in both other tables, or the
    // loop reads past their ends.
    constexpr const char* kNames[] = {"Dolphin", "Crocodile", "Shark"};
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
        hub.Crocodile.emplace_back(&BuildCreature(world, i, kNames[i]));
        SceneObject& parked = world.CreateObject(fmt::format("DummyCrocodile_{}", i), &level);
        parked.transform().SetPositionAndRotation(kParkedCreatures[i], Heading(kParkedCreatureHeading));
        hub.DummyCrocodile.emplace_back(&parked);
        hub.CrocodileSprtes.push_back(engine::Sprite::Create(kCreatureExitPictures[i]));
    }
    SceneObject& camera = world.CreateObject("CrocodileCamera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<DolphineCameraFollow>();
    camera.SetActive(false);
    hub.CrocodileCamera = &camera;
    SceneObject& canvas = HiddenCanvas(world, "CrocodileCanvas");
    // Unlike the helicopter's, this exit button is left on and appears together with its canvas.
    hub.CrocodileExitButton = &Button(world, kCreatureExit, canvas, hub, &Hub::DisableSpwanCrocodile);
    hub.CrocodileCanvas = &canvas;
    // Without an on-foot HUD the creatures, camera and canvas still exist, but there is no button
    // here to take one.
    if (hub.PlayerCanvas)
        hub.CrocodileButton = &Button(world, kCreatureButton, *hub.PlayerCanvas, hub, &Hub::SpawnCrocodile, false);
}

// ---- The boat -----------------------------------------------------------------------------------------

void BuildBoat(World& world, Hub& hub, engine::Transform& level) {
    SceneObject& marker = world.CreateObject("EnviormentBoat", &level);
    marker.transform().SetPositionAndRotation(kBoatMarker, Heading(kBoatMarkerHeading));
    marker.AddComponent<DummyRobots>().BoatBool = true;
    hub.EnviormentBoat = &marker;
    SceneObject& boat = world.CreateObject("Boat_0");
    // Raised above the marker by the car's rest height, because the boat is built as a car and
    // needs the same room for its wheels.
    boat.transform().SetPositionAndRotation(kBoatMarker + Vector3::up * XVB_CarSpec{}.RestHeight(),
                                            Heading(kBoatMarkerHeading));
    XVB_BuildCar(boat);
    boat.SetTag("Player");  // the sharks it meets take it for the player's body
    boat.AddComponent<CarHandler>().BoatBool = true;
    // Must follow XVB_BuildCar, so that the parts it made are moved to the boat layer too. A part
    // left on another layer would ignore the sea's surface sheet and get no support from it.
    SetLayerOfAll(boat.transform(), kBoatLayer);
    boat.SetActive(false);
    hub.Boat.emplace_back(&boat);
    // The boat is already in the hub by now; only its two buttons depend on the on-foot HUD.
    if (!hub.PlayerCanvas) return;
    hub.BoatButton = &Button(world, kBoatButton, *hub.PlayerCanvas, hub, &Hub::SpawnBoat, false);
    // The boat's exit button sits on the on-foot canvas, not on one of its own, so that canvas has
    // to be on for the player to get out.
    hub.BoatExitButton = &Button(world, kBoatExit, *hub.PlayerCanvas, hub, &Hub::DisableSpwanBoat, false);
}

// The car HUD's canvas, which the boat drives with.
void BuildCarCanvas(World& world, Hub& hub) {
    HeroUIManager* hud = hub._UIManager.get();
    // Keeps a canvas that is already there, such as the one from BuildCarControls in
    // RampAndParkingBuilder.cpp. Replacing it would leave the HUD pointing to a second canvas
    // while the first stayed in the world.
    if (!hud || hud->XVB_Canvas) return;
    SceneObject& root = world.CreateObject("XVB_Canvas");
    XVB_BuildCarCanvas(root);
    root.SetActive(false);
    hud->XVB_Canvas = &root;
}

// Where a helicopter taken beside a playable character stands.
void AddVehicleSpawnPositions(World& world, std::span<const Hero> characters) {
    for (const Hero& character : characters) {
        // Characters without powers have nowhere to keep the spot, so they get none.
        if (!character.powers) continue;
        SceneObject& spot = world.CreateObject("VehicleSpwanPosition", &character.object->transform());
        // A local position under the character, so the spot moves and turns with it and is right
        // wherever the hero stands when a helicopter is taken.
        spot.transform().SetLocalPosition(kHelicopterBesideTheHero);
        character.powers->VehicleSpwanPosition = &spot.transform();
    }
}

}  // namespace

// The level is the parent of the scenery and markers, while the rides, cameras and canvases are
// created outside it. A missing on-foot canvas or HUD manager does not stop the build; just the
// buttons or the car canvas that need it are left out.
void BuildAirAndSea(World& world, Hub& hub, std::span<const Hero> characters, engine::Transform& level) {
    engine::LayerMask::SetLayerName(kBoatLayer, "Boat");
    engine::LayerMask::SetLayerName(kSeaSurfaceLayer, "SeaSurface");
    BuildSea(world, level);
    AddVehicleSpawnPositions(world, characters);
    BuildHelicopters(world, hub, level);
    BuildCreatures(world, hub, level);
    BuildCarCanvas(world, hub);
    BuildBoat(world, hub, level);
}

}  // namespace scenes::world

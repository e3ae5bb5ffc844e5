/*
 * Prepares everything the hero's throws and area powers refer to. BuildThrows makes the HUD
 * buttons, then a shared set of templates (the wrecks and one stone), then equips each character
 * with the stone, the two materials and effects of its own. The hub, its HUD and the characters
 * must exist before the call, and so must the traffic if the rope pull's car is to be placed.
 */
#include "scenes/world/ThrowsBuilder.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "hero/controller/StonePhysics.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/traffic/TrafficManager.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/ThrowsLayout.h"
#include "scenes/world/TrafficBuilder.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using Hub = HeroPlayerSkinsHandler;

// The listener is added before the button is switched off, so whoever shows it later has nothing
// left to wire.
SceneObject& HiddenButton(engine::World& world, const menu::Place& place, SceneObject& canvas, Hub& hub,
                          void (Hub::*press)()) {
    engine::Button& button = menu::AddButton(world, place, canvas.transform());
    button.onClick.AddListener(&hub, press);
    button.gameObject().SetActive(false);
    return button.gameObject();
}

// Without the on-foot canvas the whole step is skipped, the pick button's extra listener included.
void BuildHoldButtons(engine::World& world, Hub& hub) {
    SceneObject* canvas = hub.PlayerCanvas.get();
    if (!canvas) return;
    // The vehicle's throw button has the same place as the stone's (0.86, 0.30), and the vehicle's
    // drop button the same as the stone's drag button (0.76, 0.45). They start hidden; shown
    // together, one would cover the other.
    hub.ThrowVehicleButton = &HiddenButton(world, kThrowVehicleButton, *canvas, hub, &Hub::ThrowVehcileButton);
    hub.CancelVehicleButton = &HiddenButton(world, kCancelVehicleButton, *canvas, hub, &Hub::CancelVehiclePick);
    hub.DropVehicleButton = &HiddenButton(world, kDropVehicleButton, *canvas, hub, &Hub::DropVehicleWithDrag);
    hub.ThrowStoneButton = &HiddenButton(world, kThrowStoneButton, *canvas, hub, &Hub::ThrowStone);
    hub.DragStoneButton = &HiddenButton(world, kDragStoneButton, *canvas, hub, &Hub::DropStoneWithDrag);
    // These two stay visible and the hub gets no pointer to them, unlike the five above.
    for (const auto& [place, press] : {std::pair{kRopePullButton, &Hub::ThrowRopeToPullVehicle},
                                       std::pair{kRopeThrowButton, &Hub::ThrowObject}})
        menu::AddButton(world, place, canvas->transform()).onClick.AddListener(&hub, press);
    // The vehicle's approach is watched for standing still, as the punch's is.
    if (auto* pick = hub.PickVehicleButton ? hub.PickVehicleButton->GetComponent<engine::Button>() : nullptr)
        pick->onClick.AddListener(&hub, &Hub::ChekMovmentDelay);
}

// A stone that bounces a little and strikes what it is thrown at.
SceneObject& BuildStone(engine::World& world, engine::Transform& templates) {
    // The bounce is not set on the stone here: its material goes to each character's powers beside
    // the stone.
    SceneObject& stone = world.CreateObject("Stone", &templates);
    stone.AddComponent<engine::SphereCollider>().SetRadius(kStoneRadius);
    stone.AddComponent<engine::RigidBody>();
    stone.AddComponent<StonePhysics>();
    return stone;
}

// Starts switched off, so that nothing plays before a power turns the effect on.
SceneObject& Effect(engine::World& world, const char* name, engine::Transform& parent) {
    SceneObject& effect = world.CreateObject(name, &parent);
    effect.AddComponent<engine::ParticleSystem>();
    effect.SetActive(false);
    return effect;
}

// A character without powers is passed over and gets neither templates nor effects. The stone and
// both materials are shared by the characters, so changing one of them at run time changes it for
// all.
void EquipCharacter(engine::World& world, const Hero& character, SceneObject& stone,
                    const std::shared_ptr<engine::PhysicsMaterial>& bounce,
                    const std::shared_ptr<engine::Material>& seeThrough) {
    SuperHero_CharacterController* powers = character.powers;
    if (!powers) return;
    engine::Transform& body = character.object->transform();
    powers->stonePrefab = &stone;
    powers->stonePhysicsMaterial = bounce;
    powers->TranparentMaterial = seeThrough;
    powers->UpwardRadius = kAtomicRushRadius;
    // The effects are children of this character's body, so they move with it and no two
    // characters share one.
    powers->AreaDamageParticle = &Effect(world, "AreaDamageParticle", body);
    powers->ClapParticle = &Effect(world, "ClapParticle", body);
    powers->UpwardParticle = &Effect(world, "UpwardParticle", body);
    powers->StartJumpParticle = &Effect(world, "StartJumpParticle", body);
    powers->GroundHitJumpParticle = &Effect(world, "GroundHitJumpParticle", body);
    // The rope of the rope pull, shown while it draws a wreck in.
    SceneObject& rope = world.CreateObject("RopeLine", &body);
    // Only the line is disabled, not its object, so showing the rope means enabling the component.
    powers->lineRenderer = &rope.AddComponent<engine::LineRenderer>();
    powers->lineRenderer->SetEnabled(false);
}

}  // namespace

void BuildThrows(engine::World& world, Hub& hub, std::span<const Hero> characters,
                 const WeaponTemplates& weapons) {
    BuildHoldButtons(world, hub);
    SceneObject& templates = world.CreateObject("ThrowTemplates");
    // The formatted name is a temporary that lives until the full expression ends, long enough for
    // the builder to read it. With 12 wrecks the names run from DummyVehicle_0 to DummyVehicle_11.
    for (int i = 0; i < kWreckTemplates; ++i)
        hub.DummyVehicle.emplace_back(
            &BuildWreckTemplate(world, fmt::format("DummyVehicle_{}", i).c_str(), templates.transform(), &weapons));
    SceneObject& stone = BuildStone(world, templates.transform());
    // Switching off the parent takes the twelve wrecks and the stone out of play at once; a
    // template made under it must not be taken for a live object.
    templates.SetActive(false);
    auto bounce = std::make_shared<engine::PhysicsMaterial>("Stone");
    bounce->bounciness = kStoneBounce;
    const auto seeThrough = engine::Material::Create("Transparent");
    for (const Hero& character : characters) EquipCharacter(world, character, stone, bounce, seeThrough);
    // The car is a copy of the traffic's own template, so with no traffic object, or one without a
    // manager, it is left out silently.
    if (const auto* traffic = hub.TrafficComponenet ? hub.TrafficComponenet->GetComponent<TrafficManager>() : nullptr)
        PlaceStandingTrafficCar(world, *traffic, kRopeCar, kRopeCarPlace, kRopeCarHeading);
}

}  // namespace scenes::world

/*
 * Fills the hub's teleport locations from the table, puts a button per location on the on-foot HUD
 * and sets up the home's house and trigger zone. A button passes its row's index to Hub::Teleport,
 * so the hub's list and the buttons must keep the table's order. Without a PlayerCanvas the
 * controls are left out, while the locations and the home are still built.
 */
#include "scenes/world/TeleportBuilder.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/OffersLayout.h"
#include "scenes/world/TeleportLayout.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using Hub = HeroPlayerSkinsHandler;

// The travel bar: a row of small buttons along the bottom of the screen, left of the middle.
constexpr float kBarLeft = 0.3f, kBarStep = 0.045f, kBarHeight = 0.05f;
constexpr float kBarButton = 80;

// Appends and does not clear first: calling it twice for one hub would double the list, though the
// first indexes would still match.
void SetLocations(Hub& hub) {
    for (const TeleportRow& row : kTeleportLocations)
        hub.teleportLocations.push_back({row.position, engine::Quaternion::Euler(0, row.heading, 0)});
}

void BuildControls(engine::World& world, Hub& hub) {
    SceneObject& canvas = *hub.PlayerCanvas;
    hub.ThirdPersonControls = &menu::Panel(world, "ThirdPersonControls", canvas.transform(), true);
    hub.EnterHomeControls = &menu::Panel(world, "EnterHomeControls", canvas.transform(), false);
    for (int i = 0; i < static_cast<int>(kTeleportLocations.size()); ++i) {
        const std::string name = fmt::format("Teleport_{}", i);
        // Place holds only a pointer to the name's characters, so the string must outlive the
        // AddButton call. The x share grows by one step per index: button 0 is at 0.3, button 4 at
        // 0.3 + 4 * 0.045 = 0.48.
        const menu::Place place{name.c_str(), kBarLeft + kBarStep * static_cast<float>(i), kBarHeight, kBarButton,
                                kBarButton};
        menu::AddButton(world, place, hub.ThirdPersonControls->transform()).onClick.AddListener(&hub, &Hub::Teleport, i);
    }
}

void BuildHome(engine::World& world, engine::Transform& level) {
    BlockVehicleSpots(world, PlaceBlock(world, kHouse, level));
    SceneObject& zone = world.CreateObject("HomeZone", &level);
    zone.SetTag("Home");
    zone.SetLayer(kOfferZoneLayer);
    // Set in world space although the zone is a child of the level. The centre at y 1.5 with a
    // height of 3 puts the box's bottom at y 0.
    zone.transform().SetPosition(kHomeZone);
    auto& trigger = zone.AddComponent<engine::BoxCollider>();
    trigger.SetSize(kHomeZoneSize);
    trigger.SetIsTrigger(true);
}

}  // namespace

void BuildTeleport(engine::World& world, Hub& hub, engine::Transform& level) {
    SetLocations(hub);
    if (hub.PlayerCanvas) BuildControls(world, hub);
    BuildHome(world, level);
}

}  // namespace scenes::world

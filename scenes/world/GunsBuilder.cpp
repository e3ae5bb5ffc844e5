/*
 * Sets up the guns from the one table kGuns: shared item objects, an inventory on a character's
 * body and the hub's on-screen controls. BuildGunItems has to run before AddGunInventory, which
 * takes the items by index and depends on both following the table's order. BuildGunControls works
 * on the hub alone. A gun's id ties the inventory entry, the price and the button together.
 */
#include "scenes/world/GunsBuilder.h"

#include <fmt/format.h>

#include <string>

#include "abilities/core/zkShooterWeapon.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/inventory/vEquipArea.h"
#include "kits/third_person/inventory/vInventory.h"
#include "kits/third_person/inventory/vItemManager.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/GunsLayout.h"
#include "scenes/world/HeroBuilder.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using Hub = HeroPlayerSkinsHandler;

// Where the hand's item is held: the rig's right hand, which the hero recipe builds.
constexpr const char* kHand = "RightHand";

constexpr menu::Place kGunsButton{"PlayerGunsButton", 0.92f, 0.7f, 110, 110};
// Shares its place with the gun button: this one belongs to the shooting controls, the other to
// the melee controls, and of those two groups the melee one starts shown.
constexpr menu::Place kUnequipButton{"UnequipWeapnsButton", 0.92f, 0.7f, 110, 110};
constexpr menu::Place kGunReload{"Enable_GunBullet_Reload", 0.92f, 0.55f, 110, 110};
// The gun panel's buttons, in a row across the middle of the screen.
constexpr float kWheelLeft = 0.3f, kWheelStep = 0.1f, kWheelHeight = 0.5f;
constexpr float kWheelButton = 140;

SceneObject& Group(engine::World& world, const char* name, SceneObject& parent, bool shown) {
    return menu::Panel(world, name, parent.transform(), shown);
}

template <class Method>
SceneObject& HubButton(engine::World& world, const menu::Place& place, SceneObject& parent, Hub& hub,
                       Method method) {
    engine::Button& button = menu::AddButton(world, place, parent.transform());
    button.onClick.AddListener(&hub, method);
    return button.gameObject();
}

void BuildWheel(engine::World& world, Hub& hub, SceneObject& controls) {
    SceneObject& wheel = Group(world, "weaponWheel", controls, false);
    for (std::size_t i = 0; i < kGuns.size(); ++i) {
        const std::string name = fmt::format("EquipGunGeneric_{}", kGuns[i].id);
        // The third gun (i = 2) lands at 0.3 + 0.1 * 2 = 0.5. The name is kept in a local so that
        // its characters last as long as `place` does.
        const menu::Place place{name.c_str(), kWheelLeft + kWheelStep * static_cast<float>(i), kWheelHeight,
                                kWheelButton, kWheelButton};
        menu::AddButton(world, place, wheel.transform())
            .onClick.AddListener(&hub, &Hub::EquipGunGeneric, kGuns[i].id);
    }
    hub.weaponWheel = &wheel;
    // The gun panel opens over the controls; choosing a gun closes it.
    engine::Button& opener = menu::AddButton(world, kGunsButton, hub.PlayerMeleeControls->transform());
    opener.onClick.AddListener([wheel = engine::Ref<SceneObject>(&wheel)] {
        if (wheel) wheel->SetActive(true);
    });
    hub.PlayerGunsButton = &opener.gameObject();
}

}  // namespace

SceneObject& BuildGunItems(engine::World& world) {
    SceneObject& items = world.CreateObject("GunItems");
    for (const GunRow& gun : kGuns) {
        SceneObject& item = world.CreateObject(fmt::format("Gun_{}", gun.id), &items.transform());
        item.AddComponent<zkShooterWeapon>();
    }
    items.SetActive(false);
    return items;
}

void AddGunInventory(engine::World& world, const Hero& character, const SceneObject& items) {
    SceneObject& body = *character.object;
    body.AddComponent<vInventory>();
    world.CreateObject("Hands", &body.transform()).AddComponent<vEquipArea>().equipSlots.resize(1);
    auto& manager = body.AddComponent<vItemManager>();
    // The hand is looked up on the body, so the character's rig must be built before this runs.
    manager.equipPoint = body.transform().Find(kHand);
    for (std::size_t i = 0; i < kGuns.size(); ++i) {
        vItemData& data = manager.itemListData.emplace_back();
        data.id = kGuns[i].id;
        data.name = kGuns[i].name;
        // Child i was made from kGuns[i] in BuildGunItems; reordering or removing children would
        // pair guns with the wrong object. Characters given the same `items` share these
        // originals.
        data.originalObject = &items.transform().GetChild(i)->gameObject();
    }
}

void BuildGunControls(engine::World& world, Hub& hub) {
    // Indexed by gun id, not by position in kGuns: ids with no gun keep 0, and a gun's id must be
    // at least 0 and below kGunIdCount. The prices are filled before the check below, so a hub
    // without controls still has them.
    hub.GunPrice.assign(kGunIdCount, 0);
    for (const GunRow& gun : kGuns) hub.GunPrice[static_cast<std::size_t>(gun.id)] = gun.price;
    SceneObject* controls = hub.ThirdPersonControls.get();
    if (!controls) return;
    // Must be set before BuildWheel, which puts the gun button under it.
    hub.PlayerMeleeControls = &Group(world, "PlayerMeleeControls", *controls, true);
    SceneObject& shooting = Group(world, "PlayerShootingControls", *controls, false);
    hub.PlayerShootingControls = &shooting;
    SceneObject& buttons = Group(world, "PlayerShootingButtons", shooting, true);
    hub.PlayerShootingButtons = &buttons;
    HubButton(world, kGunReload, buttons, hub, &Hub::Enable_GunBullet_Reload);
    hub.UnequipWeapnsButton = &HubButton(world, kUnequipButton, shooting, hub, &Hub::UnquipWeapons_Reference);
    // Has its own switch: showing the shooting controls doesn't bring this button up by itself.
    hub.UnequipWeapnsButton->SetActive(false);
    BuildWheel(world, hub, *controls);
}

}  // namespace scenes::world

/*
 * Makes items from a list by id, equips them in the first slot of an inventory's area and holds a
 * copy of the item's template. EquipItemToArea clears the area, records the item in held_ and then
 * runs TakeInHand, either at once or from a delayed routine; UnequipCurrentEquipedItem undoes
 * whichever of these steps were reached. held_ is indexed by area and grows on demand, so it can
 * be shorter than the inventory's list of areas.
 */
#include "kits/third_person/inventory/vItemManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/inventory/vEquipArea.h"
#include "kits/third_person/inventory/vInventory.h"
#include "kits/third_person/inventory/vItem.h"

void vItemManager::Start() { FindParts(); }

void vItemManager::FindParts() {
    if (!inventory) inventory = gameObject().GetComponentInChildren<vInventory>(true);
    if (!shooterManager) shooterManager = gameObject().GetComponent<vShooterManager>();
}

const vItemData* vItemManager::Data(int id) const {
    for (const vItemData& data : itemListData)
        if (data.id == id) return &data;
    return nullptr;
}

float vItemManager::DelayOf(int id) const {
    const vItemData* data = Data(id);
    return data ? data->equipDelayTime : 0;
}

vEquipArea* vItemManager::Area(int indexArea) const {
    const vInventory* found = inventory.get();
    if (!found || indexArea < 0 || static_cast<std::size_t>(indexArea) >= found->equipAreas.size()) return nullptr;
    return found->equipAreas[static_cast<std::size_t>(indexArea)].get();
}

// An index past the end of held_ only means that nothing has been equipped that far up yet, so it
// gives null without a warning.
vItemManager::Held* vItemManager::HeldIn(int indexArea) {
    if (indexArea < 0 || static_cast<std::size_t>(indexArea) >= held_.size()) return nullptr;
    return &held_[static_cast<std::size_t>(indexArea)];
}

vItem* vItemManager::CurrentEquippedItem(int indexArea) const {
    if (indexArea < 0 || static_cast<std::size_t>(indexArea) >= held_.size()) return nullptr;
    return held_[static_cast<std::size_t>(indexArea)].item.get();
}

void vItemManager::AddItem(const vItemReference& reference, bool immediate) {
    FindParts();  // an item may be added before the manager has started
    const vItemData* data = Data(reference.id);
    if (!data) {
        engine::Log::Warning("{}: the item list has no item of id {}; nothing is added.", gameObject().name(),
                             reference.id);
        return;
    }
    vInventory* found = inventory.get();
    if (!found) {
        engine::Log::Warning("{}: there is no inventory to add {} to; nothing is added.", gameObject().name(),
                             data->name);
        return;
    }
    auto item = std::make_shared<vItem>(vItem{data->id, data->name, reference.amount});
    found->items.push_back(item);
    // The item is already in the inventory here, so it stays there even when the equip is refused.
    if (reference.autoEquip) EquipItemToArea(reference.indexArea, item, immediate);
}

// The item must not be null: its id is read as soon as the area has been accepted.
void vItemManager::EquipItemToArea(int indexArea, const std::shared_ptr<vItem>& item, bool immediate) {
    vEquipArea* area = Area(indexArea);
    if (!area || area->equipSlots.empty()) {
        engine::Log::Warning("{}: there is no equip area {} with a slot; {} is not equipped.", gameObject().name(),
                             indexArea, item ? item->name : std::string("the item"));
        return;
    }
    // Has to run before the new item is recorded, or it would take out the new item instead of the
    // old one.
    UnequipCurrentEquipedItem(indexArea, true);
    // Equipping in area 2 while held_ is empty makes three entries, the first two without an item.
    // Growing can move the entries, so no pointer to one may be kept across this line.
    if (held_.size() <= static_cast<std::size_t>(indexArea)) held_.resize(static_cast<std::size_t>(indexArea) + 1);
    held_[static_cast<std::size_t>(indexArea)].item = item;
    area->AddItemToEquipSlot(0, item);
    const float delay = immediate ? 0 : DelayOf(item->id);
    if (delay <= 0)
        TakeInHand(indexArea);
    else
        held_[static_cast<std::size_t>(indexArea)].pending = StartRoutine(TakeInHandAfter(indexArea, delay));
}

engine::Routine vItemManager::TakeInHandAfter(int indexArea, float seconds) {
    co_await engine::WaitSeconds(seconds);
    TakeInHand(indexArea);
}

void vItemManager::TakeInHand(int indexArea) {
    Held& held = held_[static_cast<std::size_t>(indexArea)];
    const vItemData* data = Data(held.item->id);
    if (const engine::SceneObject* original = data ? data->originalObject.get() : nullptr) {
        engine::Transform* point = equipPoint ? equipPoint.get() : &transform();
        engine::SceneObject& copy = engine::Instantiate(*original, point);
        copy.SetActive(true);
        held.copy = &copy;
        vShooterWeapon* weapon = copy.GetComponentInChildren<vShooterWeapon>(true);
        if (vShooterManager* manager = shooterManager.get(); manager && weapon) {
            // The manager's weapon is saved before it is replaced: if area 0 gave weapon A and
            // area 1 now gives B, taking B out puts A back.
            held.previousWeapon = manager->rWeapon;
            held.weapon = weapon;
            manager->rWeapon = weapon;
        }
    }
    // Raised for an item without a template or a weapon as well; such an item is equipped with no
    // copy in hand.
    onEquipItem.Invoke(indexArea, held.item.get());
}

void vItemManager::UnequipCurrentEquipedItem(int indexArea, bool immediate) {
    Held* held = HeldIn(indexArea);
    if (!held || !held->item) return;
    // The entry is moved out and cleared before any event, so a listener that asks for the
    // equipped item gets null and a nested unequip returns at once. The local copy keeps the item
    // alive until the last event has run.
    Held out = std::move(*held);
    *held = {};
    // Stops an equip that is still waiting; otherwise TakeInHand would later run on the cleared
    // entry and read the id of a null item.
    StopRoutine(out.pending);
    if (vEquipArea* area = Area(indexArea); area && !area->equipSlots.empty())
        area->RemoveItemOfEquipSlot(area->equipSlots[0]);
    // The earlier weapon comes back only while this copy's weapon is still the manager's; one set
    // since then is left alone.
    if (vShooterManager* manager = shooterManager.get(); manager && out.weapon && manager->rWeapon == out.weapon)
        manager->rWeapon = out.previousWeapon;
    if (engine::SceneObject* copy = out.copy.get()) engine::Destroy(*copy, immediate ? 0 : DelayOf(out.item->id));
    onUnequipItem.Invoke(indexArea, out.item.get());
}

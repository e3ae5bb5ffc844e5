/*
 * Puts items into numbered slots and takes them out, raising an event for each; a replaced item
 * leaves first, so listeners hear of its unequip before the new pick-up.
 */
#include "kits/third_person/inventory/vEquipArea.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "kits/third_person/inventory/vItem.h"

void vEquipArea::AddItemToEquipSlot(int slotIndex, std::shared_ptr<vItem> item) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(equipSlots.size()) ||
        !equipSlots[static_cast<std::size_t>(slotIndex)].isValid) {
        engine::Log::Warning("{}: equip slot {} does not exist or takes no item; the item is not equipped",
                             gameObject().name(), slotIndex);
        return;
    }
    vEquipSlot& slot = equipSlots[static_cast<std::size_t>(slotIndex)];
    RemoveItemOfEquipSlot(slot);
    slot.item = std::move(item);
    onPickUpItemCallBack.Invoke(this, &slot);
}

void vEquipArea::RemoveItemOfEquipSlot(vEquipSlot& slot) {
    if (!slot.item) return;
    // Emptied before the event is raised, so listeners find the slot already free.
    slot.item.reset();
    onUnequipItem.Invoke(this, &slot);
}

#pragma once
// Stand-in for the third-person controller package: an equip area of an inventory (the hands, the
// belt): a row of equip slots, each holding an item or none. Putting an item in a slot raises
// onPickUpItemCallBack with the area and the slot.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "kits/third_person/vBehaviour.h"

struct vItem;

class vEquipSlot {
public:
    std::shared_ptr<vItem> item;  // none when empty
    bool isValid = true;          // a slot that is not valid takes no item

    bool HasItem() const { return static_cast<bool>(item); }
};

class vEquipArea : public vBehaviour {
    ENGINE_COMPONENT(vEquipArea)
public:
    std::vector<vEquipSlot> equipSlots;
    engine::Event<vEquipArea*, vEquipSlot*> onPickUpItemCallBack;
    engine::Event<vEquipArea*, vEquipSlot*> onUnequipItem;

    // Puts the item in the slot (a bad index or an invalid slot is refused with a warning); the
    // item it held before is taken out first.
    void AddItemToEquipSlot(int slotIndex, std::shared_ptr<vItem> item);
    // Empties the slot, raising onUnequipItem when it held an item.
    void RemoveItemOfEquipSlot(vEquipSlot& slot);
};

/*
 * Removes duplicates within an equip area as items are picked up. Start subscribes to the area's
 * pick-up event, whose handler then empties the other slots holding the same item id; without an
 * area nothing is watched.
 */
#include "abilities/core/zkEquipAreaControl.h"

#include "engine/core/SceneObject.h"
#include "kits/third_person/inventory/vEquipArea.h"
#include "kits/third_person/inventory/vInventory.h"
#include "kits/third_person/inventory/vItem.h"

void zkEquipAreaControl::Start() {
    if (vEquipArea* equipArea = area.get())
        equipArea->onPickUpItemCallBack.AddListener(this, &zkEquipAreaControl::OnPickUpItemCallBack);
    if (vInventory* inventory = gameObject().GetComponentInParent<vInventory>())
        inventory->onOpenCloseInventory.AddListener(this, &zkEquipAreaControl::OnOpen);
}

void zkEquipAreaControl::OnOpen(bool) {}

void zkEquipAreaControl::OnPickUpItemCallBack(vEquipArea* equipArea, vEquipSlot* slot) {
    if (!equipArea || !slot || !slot->HasItem()) return;
    const int id = slot->item->id;
    // Slots are compared by address, so the one just filled keeps its item; empty slots are
    // skipped before their item is read.
    for (vEquipSlot& other : equipArea->equipSlots)
        if (&other != slot && other.HasItem() && other.item->id == id) equipArea->RemoveItemOfEquipSlot(other);
}

/*
 * Collects the equip areas below the object when none were set, and flips an open flag on a button
 * press, raising an event only when the flag changes.
 */
#include "kits/third_person/inventory/vInventory.h"

#include "engine/core/SceneObject.h"
#include "kits/third_person/inventory/vEquipArea.h"

void vInventory::Start() {
    if (!equipAreas.empty()) return;
    std::vector<vEquipArea*> found;
    gameObject().GetComponentsInChildren(found, true);
    for (vEquipArea* area : found) equipAreas.emplace_back(area);
}

void vInventory::Update() {
    if (openInventory.GetButtonDown()) OpenInventory(!isOpen);
}

void vInventory::OpenInventory(bool open) {
    if (open == isOpen) return;
    isOpen = open;
    onOpenCloseInventory.Invoke(isOpen);
}

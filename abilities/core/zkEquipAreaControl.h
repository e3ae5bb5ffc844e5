#pragma once
// Keeps one copy of an item per equip area: an item picked up into a slot leaves every other slot
// of the area that held an item of the same id.
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

class vEquipArea;
class vEquipSlot;

class zkEquipAreaControl : public vBehaviour {
    ENGINE_COMPONENT(zkEquipAreaControl)
public:
    engine::Ref<vEquipArea> area;

    // Listens to the area's pick-ups and to the open and close of an inventory above it.
    void Start() override;

    // A hook for the inventory's open and close; does nothing.
    virtual void OnOpen(bool open);
    virtual void OnPickUpItemCallBack(vEquipArea* equipArea, vEquipSlot* slot);
};

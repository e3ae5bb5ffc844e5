#pragma once
// Stand-in for the third-person controller package: a character's inventory: its items, its equip
// areas (found under it when it starts and none are set) and its window, opened and closed by the
// inventory button or by code, each change raising onOpenCloseInventory with the new state.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

struct vItem;
class vEquipArea;

class vInventory : public vBehaviour {
    ENGINE_COMPONENT(vInventory)
public:
    GenericInput openInventory{"I", "Back", "Back"};
    std::vector<std::shared_ptr<vItem>> items;
    std::vector<engine::Ref<vEquipArea>> equipAreas;
    engine::Event<bool> onOpenCloseInventory;
    bool isOpen = false;

    void Start() override;
    // The inventory button toggles the window.
    void Update() override;
    void OpenInventory(bool open);
};

#pragma once
// Stand-in for the third-person controller package: an item-collection pick-up, a generic action's
// trigger that holds references to items (which item, how many): the loot a beaten enemy leaves, or
// an item standing in the world. Using it raises the trigger's press-action event; with destroyAfter
// set, it goes once the action has ended.
#include <vector>

#include "kits/third_person/actions/vTriggerGenericAction.h"

struct vItemReference {
    int id = 0;  // the item's id
    int amount = 1;
};

class vItemCollection : public vTriggerGenericAction {
    ENGINE_COMPONENT(vItemCollection)
public:
    std::vector<vItemReference> items;
};

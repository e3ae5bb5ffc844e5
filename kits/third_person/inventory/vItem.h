#pragma once
// Stand-in for the third-person controller package: an item of an inventory, shared by the
// inventory's list and the equip slots that hold it.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

struct vItem {
    int id = 0;  // the kind of item: two items with one id are copies of one thing
    std::string name;
    int amount = 1;
    bool stackable = false;                         // copies are held as one item with an amount
    engine::Ref<engine::SceneObject> dropObject{};  // the pick-up that stands for the item in the world
};

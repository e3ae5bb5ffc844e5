#pragma once
// Stand-in for the third-person controller package: the inventory view. Headless it shows nothing;
// what stands is its place in the character's hierarchy, where the camera that draws its items is
// found (on the inventory's parent or below it).
#include "kits/third_person/vBehaviour.h"

class vInventory : public vBehaviour {
    ENGINE_COMPONENT(vInventory)
};

#pragma once
// Stand-in for the third-person controller package: the item manager on a playable body, which adds
// items to the body's inventory and equips and unequips them. The gameplay hub takes it from the
// active body.
#include "engine/core/Behaviour.h"

class vItemManager : public engine::Behaviour {
    ENGINE_COMPONENT(vItemManager)
};

#pragma once
// A marker the scene puts on a gun stall's props: nothing reads it, and it does nothing.
#include "engine/core/Component.h"

class EquipGun : public engine::Component {
    ENGINE_COMPONENT(EquipGun)
};

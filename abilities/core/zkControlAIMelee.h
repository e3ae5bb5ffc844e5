#pragma once
// The pack's melee AI: the kit's, on the pack's combat AI, with nothing of its own.
#include "abilities/core/zkControlAICombat.h"
#include "kits/third_person/ai/vControlAIMelee.h"

extern template class vControlAIMelee<zkControlAICombat>;

class zkControlAIMelee final : public vControlAIMelee<zkControlAICombat> {
    ENGINE_COMPONENT(zkControlAIMelee)
};

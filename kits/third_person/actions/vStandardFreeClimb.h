#pragma once
// Stand-in for the third-person controller package: the free climb as the package assembles it on
// its own, for a character with the standard input chain.
#include "kits/third_person/actions/vFreeClimb.h"
#include "kits/third_person/input/vStandardInput.h"

extern template class vFreeClimb<vStandardInputBase>;

class vStandardFreeClimb final : public vFreeClimb<vStandardInputBase> {
    ENGINE_COMPONENT(vStandardFreeClimb)
};

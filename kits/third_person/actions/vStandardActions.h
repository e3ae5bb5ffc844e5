#pragma once
// Stand-in for the third-person controller package: the generic action and the ladder action as
// the package assembles them on their own, for a character with the standard input chain.
#include "kits/third_person/actions/vGenericAction.h"
#include "kits/third_person/actions/vLadderAction.h"
#include "kits/third_person/input/vStandardInput.h"

extern template class vGenericAction<vStandardInputBase>;
extern template class vLadderAction<vStandardInputBase>;

class vStandardGenericAction final : public vGenericAction<vStandardInputBase> {
    ENGINE_COMPONENT(vStandardGenericAction)
};

class vStandardLadderAction final : public vLadderAction<vStandardInputBase> {
    ENGINE_COMPONENT(vStandardLadderAction)
};

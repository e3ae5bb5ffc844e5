#pragma once
// The pack's generic action: the kit's, on the pack's input. Its trigger check is the kit's own
// rule (the nearest trigger becomes the current action unless one is being done, then the action's
// button), so it overrides nothing.
#include "abilities/core/zkThirdPersonInput.h"
#include "kits/third_person/actions/vGenericAction.h"

extern template class vGenericAction<zkThirdPersonInput>;

class zkGenericAction : public vGenericAction<zkThirdPersonInput> {
    ENGINE_COMPONENT(zkGenericAction)
};

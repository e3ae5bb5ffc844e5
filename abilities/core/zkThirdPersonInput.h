#pragma once
// The pack's input: the kit's input driving the pack's controller, with the pack's jump rule (the
// wall run and the multi jump take the jump button) and no basic-input lock from outside while the
// motorcycle rider owns it. The kit's roll conditions are the pack's.
#include "abilities/core/zkThirdPersonController.h"
#include "kits/third_person/input/vThirdPersonInput.h"

extern template class vThirdPersonInput<zkThirdPersonController>;

class zkThirdPersonInput : public vThirdPersonInput<zkThirdPersonController> {
    ENGINE_COMPONENT(zkThirdPersonInput)
public:
    // Ignored while the motorcycle rider rides.
    void SetLockBasicInput(bool value) override;
    // A press the wall run uses is not a jump; with a multi jump on the hero (ready or not) the multi
    // jump jumps; otherwise the kit's jump.
    void JumpInput() override;
};

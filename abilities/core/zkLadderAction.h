#pragma once
// The pack's ladder action: the kit's, which may be limited to a hero standing on the ground, and
// which moves a moving enter match target (zkTriggerLadderAction) to the hero's height on entry.
// With useOnlyOnGrounded off (the default) a ladder is taken in the air too, while flying or
// swinging: the game means it so. It takes the hero through the hero's hold, so that taking the
// ladder ends the flight, the swing or the ride there is, and letting go gives back what it held.
#include "abilities/core/zkThirdPersonInput.h"
#include "kits/third_person/actions/vLadderAction.h"

extern template class vLadderAction<zkThirdPersonInput>;

class zkLadderAction : public vLadderAction<zkThirdPersonInput> {
    ENGINE_COMPONENT(zkLadderAction)
    using Base = vLadderAction<zkThirdPersonInput>;

public:
    bool useOnlyOnGrounded = false;

    // With useOnlyOnGrounded set, only a hero that is grounded, not jumping and not rolling takes
    // the ladder; then the kit's conditions.
    void EnterLadderInput() override;
    // The kit's entry; then a ladder trigger that is exactly a zkTriggerLadderAction, with its
    // match target not static, gets that target at its own X and Z and the hero's height plus the
    // trigger's offset.
    void TriggerEnterLadder() override;

protected:
    void TakeCharacter(zkThirdPersonController& controller, zkThirdPersonInput& input) override;
    void GiveCharacterBack() override;
};

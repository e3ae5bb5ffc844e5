#pragma once
// The pack's free climb: the kit's free climb, which may start while the grappling hook, the rope,
// soft flying or swimming run (each by its switch) and then ends them, and which keeps the animator's
// "IsFreeClimb" while the hero holds a wall. While the rope pulls a climbing hero off the wall, the
// climb holds still and the left hand stays where it last held.
#include <string>

#include "abilities/core/FreeClimbAnimator.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/actions/vFreeClimb.h"

extern template class vFreeClimb<zkThirdPersonInput>;

class zkFreeClimb : public vFreeClimb<zkThirdPersonInput> {
    ENGINE_COMPONENT(zkFreeClimb)
    using Base = vFreeClimb<zkThirdPersonInput>;

public:
    std::string chainedAction = "Chained-Actions are provided as an option";
    bool allowFromGrapplingHook = true;
    bool allowFromGrapplingRope = true;
    bool allowFromSoftFlying = true;
    bool allowFromSwimming = true;
    engine::Vector3 ikLeftHandPosition;  // the left hand's last IK goal during the climb
    int isFreeClimbHash = FreeClimbAnimator::IsFreeClimb.id;

    // While the rope pulls during a climb: no climb input and the animator's input floats 0;
    // otherwise the kit's climb step.
    void Update() override;
    // While the rope pulls during a climb the left hand stays at ikLeftHandPosition; otherwise the
    // kit's hands, and the left hand's goal is remembered.
    void OnIK(int layerIndex) override;
    // Only when FreeClimbStartCondition holds: "IsFreeClimb" on, the chained abilities ended, then
    // the kit's entry.
    void EnterClimb() override;
    // Every way the kit's climb lets go comes here, as ExitClimb(false).
    void ExitClimb() override;

    // False while the hook, the rope or soft flying runs and its switch is off; while swimming, the
    // swimming switch; otherwise true.
    virtual bool FreeClimbStartCondition() const;
    // Ends, in this order, the hook, the rope, soft flying and swimming when each runs and may be
    // climbed from.
    virtual void CheckChainedAction();
    // Other abilities call this when they start from a climb.
    virtual void Interrupt();

    bool IsOnAction() const { return dragInfo.inDrag; }
    bool IsFreeClimb() const;
    void SetIsFreeClimb(bool value);
    // The kit's exit, "IsFreeClimb" off, and when the rope takes over the climb, the remembered climb
    // input lowered by 1.8 (downward). Nothing when not climbing. `exitOnGround` is not used.
    void ExitClimb(bool exitOnGround);

protected:
    // Through the hero's hold: letting go gives back what the climb held (the ground check with it).
    void TakeCharacter(zkThirdPersonController& controller) override;
    void GiveCharacterBack(zkThirdPersonController& controller) override;

private:
    // The rope pulls while the hero climbs.
    bool RopeHoldsClimb() const;
};

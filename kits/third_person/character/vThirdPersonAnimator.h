#pragma once
// Stand-in for the third-person controller package: the animator layer. Each frame it writes the
// motor's state into the character's animator parameters ("InputHorizontal", "InputVertical",
// "InputMagnitude", "IsGrounded", "IsCrouching", "IsStrafing", "IsSprinting", "IsSliding",
// "GroundDistance", "GroundAngle", "VerticalVelocity", "isDead"; those the controller has), keeps the
// state-info tracker listening and plays the dead animation. Member definitions are in
// vThirdPersonAnimatorImpl.h.
// Inserting a layer after it: docs/inserting-a-layer.md.
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vAnimatorStateInfos.h"
#include "kits/third_person/character/vThirdPersonMotor.h"

template <class Base>
class vThirdPersonAnimator : public Base {
public:
    vAnimatorStateInfos animatorStateInfos;

    void Init() override;
    // The parameters from the motor's state; the custom-action flag from the "CustomAction" tag.
    virtual void UpdateAnimator();
    // The locomotion floats, damped with the record's animation smoothing.
    virtual void SetAnimatorMoveSpeed(const vMovementSpeed& speed);
    // Sprint, slide and crouch off, grounded on, distances and inputs 0.
    virtual void ResetInputAnimatorParameters();
    // The "Dead" state (when the controller has one) and, as deathBy says, the ragdoll.
    virtual void DeadAnimation();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The ids of the parameters the playing controller has.
    const vAnimatorParameters& parameters();

private:
    vAnimatorParameters parameters_;
    bool deathRagdollRaised_ = false;
};

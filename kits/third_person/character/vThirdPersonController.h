#pragma once
// Stand-in for the third-person controller package: the controller, top of the character chain.
// It runs the motor every physics step (the motor update, then locomotion and rotation), the animator
// layer every frame, and offers the actions the input handler calls. Member definitions are in
// vThirdPersonControllerImpl.h.
// Inserting a layer after it: docs/inserting-a-layer.md.
#include "kits/third_person/character/vThirdPersonAnimator.h"

namespace engine {
class Transform;
}

template <class Base>
class vThirdPersonController : public Base {
public:
    void PhysicsUpdate() override;
    void Update() override;
    // A disabled controller stops moving the character.
    void OnDisable() override;

    // Free or strafe speed record, then the move along the ground.
    virtual void ControlLocomotionType();
    // Toward the movement direction (free) or the camera's forward (strafe, rotate with camera).
    virtual void ControlRotationType();
    // The input turned into a world direction relative to the reference (the camera), or to the world.
    virtual void UpdateMoveDirection(engine::Transform* referenceTransform);
    virtual void Sprint(bool value);
    // Crouches, or stands up when there is head room.
    virtual void Crouch();
    // Between free and strafe movement, unless strafing is locked or the locomotion type allows one only.
    virtual void Strafe();
    // Leaves the ground at once, or after the standing delay when the character stands still on the
    // ground. The conditions are the caller's (the input handler's jump conditions).
    virtual void Jump(bool consumeStamina = false);
    virtual void Roll();

protected:
    typename Base::MotorType& Motor() { return *this; }
    // inputMagnitude and the animator's side and forward values from the input and the gait.
    void UpdateLocomotionValues();
    // Fades the base layer into the state when the controller has it.
    void PlayState(int stateHash);
};

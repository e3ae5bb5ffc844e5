#pragma once
// Stand-in for the third-person controller package: the AI motor, the body of an enemy or a
// companion. A rigid-body capsule that stands on the ground, faces and moves the way its control
// layer asks (`input`, in its own space: x to the side, z forward, 0.5 walking, 1 running, 1.5
// sprinting), writes its state into the animator, and dies (the "Dead" state or the ragdoll, as
// deathBy says). The movement is applied in the animator's root-motion callback, so a dead or
// ragdolled AI (whose animator is off) stands still. Its base is a character (template parameter)
// so that another layer can be inserted between them; member definitions are in vAIMotorImpl.h.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vAnimatorStateInfos.h"
#include "kits/third_person/character/vCharacter.h"
#include "kits/third_person/character/vMovementSpeed.h"
#include "kits/third_person/character/vThirdPersonMotor.h"

namespace engine {
class CapsuleCollider;
class RigidBody;
}  // namespace engine

template <class Base>
class vAIMotor : public Base {
public:
    using MotorType = vAIMotor;

    // Locomotion.
    vMovementSpeed freeSpeed;
    vMovementSpeed strafeSpeed;
    vDeathBy deathBy = vDeathBy::Animation;
    bool removeComponentsAfterDie = false;

    // Ground.
    int groundLayer = 1;
    float groundMinDistance = 0.1f;  // grounded at or below this distance
    float groundMaxDistance = 0.5f;  // stays grounded up to this distance

    // Components, found when the motor starts.
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;
    vAnimatorStateInfos animatorStateInfos;

    // State.
    engine::Vector3 input;  // the movement asked for, in the AI's own space
    float moveSpeed = 0;    // metres per second, following the record's target speed
    float groundDistance = 0;
    bool isGrounded = false;
    bool isStrafing = false;
    bool isCrouching = false;
    bool isRolling = false;
    bool customAction = false;  // a state tagged "CustomAction" plays
    bool lockMovement = false;
    bool lockRotation = false;

    void Start() override;
    // Finds the components, checks the settings and starts listening to the animator's tags.
    virtual void Init();
    // The health controller's frame, then the AI update.
    void Update() override;
    // Ground, custom action and the animator parameters; layers above add what the AI decides.
    virtual void UpdateAI();
    void OnRootMotion() override { OnAnimatorMove(); }
    // Holds a still or busy AI on the animator's root, otherwise moves it at the speed of the
    // record for its input (walking up to 0.5, running up to 1, sprinting above).
    virtual void OnAnimatorMove();
    // The body moves along the input's direction, its speed following `velocity` (metres per second).
    virtual void ControlSpeed(float velocity);
    // Turns toward a level direction at the current record's rotation speed.
    virtual void RotateTo(const engine::Vector3& direction);
    virtual void CheckGround();
    virtual void UpdateAnimator();
    // Up from the ragdoll; dead or alive.
    virtual void ResetRagdoll();
    void OnEnable() override;
    void OnDisable() override;

    const vMovementSpeed& CurrentSpeed() const { return isStrafing ? strafeSpeed : freeSpeed; }
    // The input's size that picks the speed: the largest axis while strafing, the length otherwise.
    float InputMagnitude() const;
    bool IsMotorReady() const;

protected:
    // The motor's death: still, the "Dead" state or the ragdoll, and the components removed when asked.
    void CheckHealth() override;
    // Removes what a dead AI no longer needs: the capsule, the body and this component.
    virtual void RemoveComponents();

private:
    void WriteParameters(engine::Animator& animator);

    vAnimatorParameters parameters_;
    bool reportedMissing_ = false;
};

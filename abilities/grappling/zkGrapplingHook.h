#pragma once
// The hero's grappling hook. While idle it keeps choosing the nearest grappling target of the scene
// and tests whether the hero can see it. The throw button, with a target in sight, turns the hero to
// the camera's view and plays the throw clip, whose events throw the hook's line at the target
// (ThrowHook) and start the pull (ReadyToGrapple): the hero is carried in a straight line at the
// target's speed to a point above the target's hook or destination point, with gravity off, input
// locked and its own camera state. The pull ends on arrival, when stamina runs out, on death or on the
// cancel button; other abilities and the riders end the hook through Interrupt. A throw whose pull
// never starts is given up once it has lasted as long as its clip. The state shows in the animator
// integer "GrapplingHookState".
#include <span>
#include <string>
#include <vector>

#include "abilities/core/ChainedActions.h"
#include "abilities/grappling/GrapplingAnimator.h"
#include "abilities/grappling/zkGrapplingHookTarget.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class SceneObject;
class Transform;
}  // namespace engine
class zkGrapplingHookUI;
class zkHookSpringRope;
class zkThirdPersonController;
class zkThirdPersonInput;

class zkGrapplingHook : public vBehaviour {
    ENGINE_COMPONENT(zkGrapplingHook)
public:
    // Written to the animator integer "GrapplingHookState".
    enum class GrapplingHookStateType : int { None = 0, Throw = 1, GrapplingMove = 2 };
    using GrapplingAnimationType = ::GrapplingAnimationType;

    // Buttons and camera.
    GenericInput throwInput{"Y", "", ""};
    GenericInput cancelInput{"Y", "", ""};  // ends a running pull
    std::string cameraState = "GrapplingHookMove";
    float gravityMultiplier = 0.5f;  // m/s: the vertical speed held while throwing; 1 leaves it alone

    // The line and the hands it leaves from (the humanoid's hands when it has them).
    engine::Ref<zkHookSpringRope> springRope;  // its object also carries the hook's audio source
    engine::Ref<engine::Transform> leftHandTransform;
    engine::Ref<engine::Transform> rightHandTransform;

    // Targets, gathered once when the hook becomes ready.
    std::string grapplingHookTargetTag = "GrapplingTarget";
    std::vector<engine::Ref<engine::SceneObject>> grapplingHookTargetObjects;
    std::vector<engine::Ref<zkGrapplingHookTarget>> grapplingHookTargetList;
    engine::Ref<zkGrapplingHookTarget> currentTarget;  // the nearest target while it is in sight, else none
    engine::Ref<zkGrapplingHookTarget> prevTarget;
    int findTargetLayerMask = -257;  // every layer but the hero's (8)

    // Hooks, when counted.
    bool useUnlimitedHook = true;
    int hookAmount = 0;
    int hookMaxAmount = 10;  // enforced by the collectables

    // Stamina, per second of pull; 0 or less spends none.
    float grapplingStamina = 20;
    float staminaRecoveryDelay = 1.5f;
    float timer = 0;  // s since the pull started

    // Read by the motor while the pull runs.
    bool noDamageOnAction = true;
    bool noActiveRagdollWhileAction = true;

    engine::AudioClip acThrowHook;
    engine::AudioClip acStartGrappling;
    float pitchRange = 0.2f;  // each sound plays at a pitch in 1 +- pitchRange

    // The abilities a hook may start from (and then ends when the pull starts).
    bool allowFromVehicleRider = false;
    bool allowFromMotorcycle = true;
    bool allowFromSoftFlying = true;
    bool allowFromAboveWater = true;
    bool allowFromUnderWater = true;
    bool allowFromWallRun = true;
    bool allowFromFreeClimb = true;

    engine::Event<> OnStartAction;  // the line is thrown
    engine::Event<> OnMoving;       // every pull step
    engine::Event<> OnFinishAction;
    engine::Event<> OnHookEmpty;         // the throw button with no hooks left
    engine::Event<int> OnHookCollected;  // hooks added

    // Run-time state.
    bool isAvailable = false;
    bool isOnAction = false;      // from ThrowHook to the end of the pull
    bool isOnMoveAction = false;  // the hero is being pulled
    bool isThrowing = false;
    GrapplingHookStateType grapplingHookStateType = GrapplingHookStateType::None;
    int grapplingHookStateHash = GrapplingAnimator::GrapplingHookState.id;
    int lookAngleHHash = GrapplingAnimator::LookAngleH.id;
    float lookAngleH = 0;          // below 0 the right hand throws, otherwise the left
    engine::Vector3 lookAtOffset;  // the eye point of the sight test, local to the hero
    float remainDistance = 0;      // m left to the pull's end point
    float targetDistance = 0;      // m of the whole pull
    engine::Ref<engine::Transform> tr;
    engine::Ref<zkThirdPersonInput> tpInput;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::AudioSource> audioSource;
    float colliderRadius = 0;  // m: the pull arrives this near its end point
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;
    engine::Vector3 newPosition;
    engine::Ref<zkGrapplingHookUI> grapplingHookUI;
    int DestinationChnage = 0;  // the pulls alternate between destination and hook points
    float maxThrowTime = GrapplingAnimator::kHookThrowSeconds;  // s a throw waits for its pull: the clip's length

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    GrapplingHookStateType GrapplingHookState() const { return grapplingHookStateType; }
    // Stores a new state and writes it to the animator.
    void SetGrapplingHookState(GrapplingHookStateType value);
    float LookAngleH() const { return lookAngleH; }
    void SetLookAngleH(float value);
    // The cached hook counter, looked up once more (the first active one of the scene) while there is none.
    zkGrapplingHookUI* GrapplingHookUI();

    void Start() override;
    void Update() override;
    void PhysicsUpdate() override;

    // Waits for the end of the first frame; ready with a line, the hero's input and its controller.
    virtual engine::Routine StartAbility();
    virtual void SetMainCamera(engine::Camera* camera);
    virtual void CreateGrapplingHookTargetList();
    virtual bool GrapplingHookThrowCondition();
    // Ends the abilities the pull starts from, by their switches.
    virtual void CheckChainedAction();
    virtual void UpdateThrowInput();
    virtual void UpdateCancelInput();
    // Turns the hero to the camera's view while throwing.
    virtual void MoveAndRotate();
    // Animation events of the throw clip.
    virtual void ThrowHook();
    virtual void ReadyToGrapple();
    // One step of the pull.
    virtual void UpdateGrapplingMove();
    virtual void ReleaseHook(bool immediate);
    // Ends a running pull: the hero falls from where it is. `byForce` counts it as arrived.
    virtual void FinishGrapplingMove(bool byForce);
    // Ends the throw or the pull at once; nothing while idle. Raises no event.
    virtual void Interrupt();

    // Adds hooks (no clamp), shows them, raises OnHookCollected.
    void SetAmount(int value);
    // Chooses the target of this frame (see FindGrapplingHookTarget).
    void UpdateGrapplingHookTarget();
    // The nearest target, marked as chosen, when it is on screen and in sight; otherwise none.
    zkGrapplingHookTarget* FindGrapplingHookTarget();
    // The target nearest to `from` (the first of equals in list order); none for an empty list.
    static zkGrapplingHookTarget* NearestTarget(std::span<const engine::Ref<zkGrapplingHookTarget>> targets,
                                                const engine::Vector3& from);

protected:
    // The throw clip's events.
    static void BindMethods(engine::MethodBinder& bind);
    // The hero's controller (its motor): the input's; null without either.
    zkThirdPersonController* Motor() const;
    engine::Animator* LiveAnimator() const;
    // Whether the hook was doing anything (thrown or pulling), for the variants' unlocks.
    bool IsRunning() const;

private:
    void PlayOnce(const engine::AudioClip& clip);
    void ShowAmount();
    void SetAnimatorBool(int id, bool value) const;
    // Releases the hero's hold: the input locks, gravity, the animations and the camera state come back.
    void GiveHeroBack();
    bool ThrowTimedOut();

    float throwTimer_ = 0;  // s in the current throw
};

// Locks the melee weapons while the hook runs (and hides drawn ones when the throw starts).
class zkMeleeCombatInput;
class vMeleeManager;
class vDrawHideMeleeWeapons;

class zkGrapplingHookMelee : public zkGrapplingHook {
    ENGINE_COMPONENT(zkGrapplingHookMelee)
public:
    bool hideWeapons = true;  // force-hides drawn weapons when the throw starts
    bool lockWeapons = true;  // weapon input locked during the hook
    engine::Ref<zkMeleeCombatInput> meleeCombatInput;
    engine::Ref<vMeleeManager> meleeManager;
    engine::Ref<vDrawHideMeleeWeapons> drawHideWeapons;

    engine::Routine StartAbility() override;
    void UpdateThrowInput() override;
    void FinishGrapplingMove(bool byForce) override;
    void Interrupt() override;
    // A melee weapon of the manager is in hand.
    virtual bool HasWeapon();

protected:
    virtual void LockWeapons(bool locked);
};

// Also the shooter weapons and the throwing kit.
class zkShooterMeleeInput;
class vShooterManager;
class vThrowManager;
class zkDrawHideShooterWeapons;

class zkGrapplingHookShooter : public zkGrapplingHookMelee {
    ENGINE_COMPONENT(zkGrapplingHookShooter)
public:
    engine::Ref<zkShooterMeleeInput> shooterMeleeInput;
    engine::Ref<vShooterManager> shooterManager;
    engine::Ref<zkDrawHideShooterWeapons> drawHideShooterWeapons;
    engine::Ref<vThrowManager> throwManager;

    engine::Routine StartAbility() override;
    // A shooter weapon of the manager is in hand.
    bool HasWeapon() override;

protected:
    void LockWeapons(bool locked) override;
};

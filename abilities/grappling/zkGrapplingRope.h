#pragma once
// The hero's aimed grappling rope. While the gameplay hub offers rope aiming (no weapon holds the
// crosshair), a ray through the hub's screen crosshair looks for a building; with one under the
// crosshair the aim button puts the hero in an aiming pose, and 0.3 s later the throw starts. The
// throw clip's events fire the rope's line from the right hand at the aim point (ThrowRope) and start
// the pull (ReadyToGrappleRope): the hero is carried along a timed curve to the aim point with gravity
// and the ground check off, and lands when within its capsule radius of the goal. Uses may be counted
// and refilled by collectables. Cancel and Interrupt end it at any stage, the pending throw included;
// a throw whose pull never starts is given up once it has lasted as long as its clip, and a throw at
// no aim point (the zero vector) is given up too. The state shows in the animator integer
// "GrapplingRopeState".
#include <array>
#include <string>

#include "abilities/core/FreeClimbAnimator.h"
#include "abilities/core/zkValueTypes.h"
#include "abilities/grappling/GrapplingAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class Transform;
struct Ray;
}  // namespace engine
class HeroHold;
class vHeadTrack;
class zkGrapplingRopeUI;
class zkScreenCrosshair;
class zkSpringRope;
class zkThirdPersonController;
class zkThirdPersonInput;

class zkGrapplingRope : public vBehaviour {
    ENGINE_COMPONENT(zkGrapplingRope)
public:
    // Written to the animator integer "GrapplingRopeState".
    enum class GrapplingRopeStateType : int { None = 0, Aiming = 1, Throw = 2, GrapplingMove = 3 };

    static constexpr float kThrowDelay = 0.3f;  // s from the aim press to the throw

    // Buttons and camera.
    GenericInput aimInput{"T", "", ""};
    GenericInput throwInput{"Mouse0", "", ""};  // reserved: the throw follows the aim by itself
    GenericInput cancelInput{"Y", "", ""};
    bool aimHoldingButton = false;  // reserved
    std::string cameraState = "GrapplingRope";
    float gravityMultiplier = 0.5f;  // m/s: the vertical speed held while throwing; 1 leaves it alone

    engine::Ref<zkSpringRope> springRope;  // required; its object also carries the rope's audio source

    // Uses, when counted.
    bool useUnlimitedRope = true;
    int ropeAmount = 0;
    int ropeMaxAmount = 10;

    // Read by the motor while the pull runs.
    bool noDamageOnAction = true;
    bool noRagdollOnAction = true;

    int targetLayerMask = 1;                                                        // layers of the aim ray
    engine::AnimationCurve moveSpeedCurve{{0, 1}, {0.95f, 1.5f}, {1, 1}};           // speed factor over the pull
    engine::AnimationCurve offsetYCurve{{0, 0, 0, 0.35f}, {0.65f, 0.06f}, {1, 0}};  // m added over the pull
    zkFloatMinMax distanceLimit{1, 20, 0};                                          // max: the aim distance, m
    float moveSpeed = 10;                                                           // m/s
    float grapplingStamina = 20;  // per second of pull; 0 or less spends none
    float staminaRecoveryDelay = 1.5f;
    float timer = 0;  // s since the pull started
    bool canMoveOnAiming = true;

    engine::AudioClip acThrowRope;
    engine::AudioClip acStartGrappling;
    float pitchRange = 0.2f;

    engine::Event<> OnStartAction;  // aiming starts
    engine::Event<> OnCancelAction;
    engine::Event<> OnMoving;  // every pull step
    engine::Event<> OnFinishAction;
    engine::Event<int> OnRopeCollected;  // uses added
    engine::Event<> OnRopeEmpty;         // the aim button with no uses left
    std::string aimingCameraState = "Aiming";

    // Run-time state.
    bool isAvailable = false;
    bool isOnAction = false;
    bool isOnMoveAction = false;  // the hero is being pulled
    bool isAiming = false;
    bool isValidTarget = false;  // the last aim check accepted the point
    bool isThrowing = false;
    std::string chainedAction = "This field is required in order to prevent compiler error.";

    // The abilities a rope may start from (and then ends when the pull starts).
    bool allowFromVehicleRider = false;
    bool allowFromMotorcycle = true;
    bool allowFromWallRun = true;
    bool allowFromFreeClimb = true;
    float maxAimingAngleOnFreeClimb = 100;  // degrees between the hero's forward and the aim ray
    bool autoTransitToFreeClimb = true;     // pushes the movement input forward when the pull starts

    int grapplingRopeStateHash = GrapplingAnimator::GrapplingRopeState.id;
    GrapplingRopeStateType grapplingRopeState = GrapplingRopeStateType::None;
    engine::Vector3 lookAtOffset;                       // up x capsule height; reserved
    engine::Ref<engine::Transform> rightHandTransform;  // the line leaves from it
    engine::Ref<engine::Transform> leftHandTransform;
    engine::Vector3 aimPosition;  // the zero vector: no target
    float remainDistance = 0;     // m left to the goal
    float targetDistance = 0;     // m from the pull's start to its goal
    engine::Ref<zkThirdPersonInput> tpInput;
    engine::Ref<zkThirdPersonController> cc;
    engine::Ref<engine::Transform> tr;
    engine::Ref<vHeadTrack> headTrack;
    engine::Ref<engine::AudioSource> audioSource;
    float colliderRadius = 0;  // m: the pull lands this near its goal
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;
    engine::Vector3 newPosition;
    engine::Ref<zkGrapplingRopeUI> grapplingRopeUI;
    engine::Ref<zkScreenCrosshair> screenCrosshair;
    bool THrowRopeBool = false;  // a building is under the crosshair and the hero is free: the aim may start
    float maxThrowTime = GrapplingAnimator::kRopeThrowSeconds;  // s a throw waits for its pull: the clip's length

    // The scene's crosshair, looked up on first use and then given the controller.
    virtual zkScreenCrosshair* ScreenCrosshair();
    // The point distanceLimit.max ahead of the input's main camera, and its view direction.
    virtual engine::Vector3 AimPoint() const;
    virtual engine::Vector3 AimDirection() const;
    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) {
        if (value != isOnAction) isOnAction = value;
    }
    GrapplingRopeStateType GrapplingRopeState() const { return grapplingRopeState; }
    // Stores a new state and writes it to the animator.
    void SetGrapplingRopeState(GrapplingRopeStateType value);
    // The cached rope counter, looked up once more (the first active one of the scene) while there is none.
    zkGrapplingRopeUI* GrapplingRopeUI();

    void Start() override;
    void Update() override;
    void PhysicsUpdate() override;
    void LateUpdate() override;

    // Waits for the end of the first frame; ready with a line, the hero's input, its controller and
    // head tracking.
    virtual engine::Routine StartAbility();
    virtual bool GrapplingRopeAimingCondition();
    virtual bool GrapplingRopeThrowCondition();
    // Ends the abilities the pull starts from, by their switches.
    virtual void CheckChainedAction();
    virtual void UpdateThrowInput();
    virtual void UpdateCancelInput();
    virtual void SetAimingMode(bool enable, bool isCancelled);
    virtual void MoveAndRotate();
    virtual void UpdateAimPosition();
    // Animation event of the throw clip: the pull starts.
    virtual void ReadyToGrappleRope();
    // One step of the pull.
    virtual void UpdateGrapplingMove();
    virtual void ReleaseHook(bool immediate);
    // Ends a running pull, landing the hero; an error without one.
    virtual void FinishGrapplingMove(bool byForce);
    // Ends the aim, the pending throw, the throw or the pull at once; nothing while idle.
    virtual void Interrupt();

    // Adds uses (no clamp), shows them, raises OnRopeCollected.
    void SetAmount(int value);
    // The delayed end of the aiming pose: the throw starts, unless the aim was ended meanwhile.
    void ThrowRopeNew();
    // Animation event of the throw clip: the line leaves the hand.
    void ThrowRope();

protected:
    // The delayed throw and the throw clip's events.
    static void BindMethods(engine::MethodBinder& bind);
    zkThirdPersonController* Motor() const { return cc.get(); }
    engine::Animator* LiveAnimator() const;
    bool IsRunning() const;
    bool IsFreeClimbing() const;

private:
    // The motor and input back to the player's, as a pull's end and an interrupt leave them.
    void ResetMotorAndInput();
    // The basic input and the motor's movement, while aiming keeps the hero in place.
    void LockAimingMove(HeroHold& hold, bool locked);
    void PlayOnce(const engine::AudioClip& clip);
    void ShowAmount();
    bool ThrowTimedOut();
    bool ThrowWithoutAim();
    // The aim ray met the hero itself: the nearest other hit along it, or the first hit.
    engine::Vector3 PastTheHero(const engine::Ray& ray, const engine::RaycastHit& first);

    static constexpr int kAimHits = 16;
    std::array<engine::RaycastHit, kAimHits> aimHits_{};  // buffer of the aim ray's all-hits form
    float throwTimer_ = 0;                                // s in the current throw
    bool crosshairSearched_ = false;                      // the scene has been searched for a crosshair
};

// Locks the melee input while aiming (and hides the weapons after an interrupt on a wall).
class zkMeleeCombatInput;
class vDrawHideMeleeWeapons;

class zkGrapplingRopeBasic : public zkGrapplingRope {
    ENGINE_COMPONENT(zkGrapplingRopeBasic)
};

class zkGrapplingRopeMelee : public zkGrapplingRope {
    ENGINE_COMPONENT(zkGrapplingRopeMelee)
public:
    engine::Ref<zkMeleeCombatInput> meleeCombatInput;
    engine::Ref<vDrawHideMeleeWeapons> drawHideWeapons;
    int isFreeClimbHash = FreeClimbAnimator::IsFreeClimb.id;

    // The animator's "IsFreeClimb".
    bool IsFreeClimb() const;
    engine::Routine StartAbility() override;
    void SetAimingMode(bool enable, bool isCancelled) override;
    void Interrupt() override;
};

// Also the shooter input and the shooter weapons.
class zkShooterMeleeInput;
class zkDrawHideShooterWeapons;

class zkGrapplingRopeShooter : public zkGrapplingRopeMelee {
    ENGINE_COMPONENT(zkGrapplingRopeShooter)
public:
    engine::Ref<zkShooterMeleeInput> shooterMeleeInput;
    engine::Ref<zkDrawHideShooterWeapons> drawHideShooterWeapons;

    engine::Routine StartAbility() override;
    void SetAimingMode(bool enable, bool isCancelled) override;
    void Interrupt() override;
};

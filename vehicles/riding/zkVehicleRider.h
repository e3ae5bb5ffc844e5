#pragma once
// The character side of the vehicle entry system, on the hero (or any character that rides). It gets
// the character into a vehicle through one of its doors, keeps it seated while the vehicle is ridden
// or driven, and takes it out again: by the exit button with an exit animation, thrown out as a
// ragdoll when the vehicle is too fast, or at once when another ability interrupts the ride. Each
// step calls the vehicle's assistant (zkVehicleAssistant), which owns the entries and seats. The
// rider's state lives in the character's animator ("VehicleRiderState", VehicleRiderAnimator).
#include <string>
#include <vector>

#include "abilities/casts/IZRKColliderFilter.h"
#include "abilities/casts/zkZRKShapes.h"
#include "engine/animation/AnimatorTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "kits/third_person/health/vDamage.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"
#include "vehicles/riding/zkVehicleEntry.h"

namespace engine {
class Animator;
class Camera;
class CapsuleCollider;
class Collider;
class SceneObject;
class Transform;
}  // namespace engine
class vHeadTrack;
class vRagdoll;
class zkThirdPersonController;
class zkThirdPersonInput;
class zkVehicleAssistant;

// The rider's step in entering, riding and leaving a vehicle.
enum class VehicleRidingState : int {
    None = 0,
    Enter = 1,
    Riding = 2,
    RidingReverse = 3,
    GearUp = 4,
    GearDown = 5,
    Collision = 6,
    Exit = 7,
};

// How the seated rider sits: riding along or at the wheel.
enum class VehicleRidingMode : int { None = 0, Riding = 1, Driving = 2 };

class zkVehicleRider : public vBehaviour, public IZRKColliderFilter {
    ENGINE_COMPONENT(zkVehicleRider)
public:
    // The rider that woke last; reads empty once it is gone.
    static inline engine::Ref<zkVehicleRider> instance;

    // input
    GenericInput enterInput{"E", "", ""};
    GenericInput exitInput{"Q", "", ""};

    // the seated capsule
    float ridingCapsuleColliderHeight = 0.9f;
    engine::Vector3 ridingCapsuleColliderCenter{0, 0.5f, 0};

    // leaving
    bool applyVehicleSpeedOnExit = true;  // an interrupted rider keeps the vehicle's velocity
    engine::LayerMask exitGroundLayerMask = (1 << 0) | (1 << 4);
    engine::LayerMask exitObstacleLayerMask = (1 << 0) | (1 << 12) | (1 << 17);
    bool useForceExitRagdoll = true;  // leaving a fast vehicle throws the character out
    vDamage forceExitDamage{30, true};
    float minForceExitVehicleSpeed = 5;  // m/s
    float exitRagdollForce = 8;          // m/s given to a thrown-out character

    // finding a door
    engine::LayerMask doorLayerMask = 1 << 29;
    zkZRKCapsuleCast doorCheckCaster;  // in the character's space, ahead

    // what may be running when entering starts (it is then stopped)
    std::string chainedAction = "Chained-Actions are provided as an option";
    bool allowFromGrapplingHook = true;
    bool allowFromGrapplingRope = true;
    bool allowFromSoftFlying = true;
    bool allowFromSwimming = true;
    bool allowFromWallRun = true;

    engine::Event<> OnStartRiderEnter;  // players only
    engine::Event<> OnStartAction;      // seated
    engine::Event<> OnStartRiderExit;   // players only
    engine::Event<> OnFinishAction;     // left
    engine::Event<> OnInterruptedAction;
    bool debugMode = false;  // report why an exit point is refused

    // state
    bool isAvailable = false;
    bool isOnAction = false;  // entering, seated or leaving
    bool lockInput = false;   // refuses the enter and exit buttons (a destroyed vehicle keeps its riders)
    bool isPlayer = false;    // the character has the pack's input
    bool hasInterrupted = false;
    int seatIndex = -1;  // in the entry's seat list; -1 none
    engine::Ref<zkThirdPersonInput> tpInput;
    engine::Ref<engine::Transform> tr;
    engine::Ref<vRagdoll> ragdoll;
    engine::Ref<vHeadTrack> headTrack;
    std::vector<engine::Ref<engine::Collider>> colliders;  // the character's own, found as it wakes
    engine::Ref<zkVehicleAssistant> vehicleAssistant;      // the vehicle being entered, ridden or left
    zkVehicleEntryRef vehicleEntry;                        // the door being used
    engine::MatchTargetWeightMask weightMask;
    engine::Vector3 exitPosition;               // the ground below the exit point, as last found
    engine::Quaternion exitRotation;            // facing away from the vehicle there
    engine::Ref<engine::Camera> palomirCamera;  // the input's main camera at start
    float oldHeadTrackFreeBodyWeight = 0;       // head tracking's body weights, as found at start
    float oldHeadTrackStrafeBodyWeight = 0;
    float oldHeadTrackAimingBodyWeight = 0;
    engine::Ref<engine::Camera> inventoryCamera;
    int oldCullingMask = 0;
    engine::Vector3 oldInventoryCameraPosition;
    engine::Vector3 oldInventoryCameraEuler;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetAvailable(bool value) { isAvailable = value; }
    // The animator's values; None (and nothing written) without an animator.
    virtual float AnimationSpeed() const;
    virtual void SetAnimationSpeed(float value);
    virtual VehicleRidingMode VehicleRidingModeState() const;
    virtual void SetVehicleRidingModeState(VehicleRidingMode value);
    virtual VehicleRidingState VehicleRiderState() const;
    virtual void SetVehicleRiderState(VehicleRidingState value);
    // The motorcycle rider's state, as it writes it to the animator.
    virtual int RiderState() const;

    const zkMatchTarget* EnterMatchTarget() const;
    const zkMatchTarget* ExitMatchTarget() const;
    // The chosen seat; null without an entry or a seat index.
    VehicleEntrySeat* Seat() const;
    bool IsMultiSeat() const;

    bool FilterCollider(engine::Collider& collider) override;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnRootMotion() override;
    void OnIK(int layerIndex) override;

    virtual void EnterInput();
    virtual void EnterVehicle();
    virtual void ExitInput();
    virtual void ExitVehicle();
    virtual void SetHeadTrackCamera(engine::Camera* camera);
    virtual void ResetHeadTrackCamera();
    // The input's main camera, and back to the one it had at start.
    virtual void SetPalomirCamera(engine::Camera* camera);
    virtual void ResetPalomirCamera();
    virtual void SetCapsuleEnable(engine::CapsuleCollider* capsule, bool enable);
    virtual void SetCapsuleCollider(engine::CapsuleCollider* capsule, float height, const engine::Vector3& center);
    // The vehicle, door and seat for an enter request: the entry trigger's choice, else the door
    // ahead, else the door the car HUD last saw touched.
    virtual bool FindEntry();
    virtual void ChangeRidingDirection(bool forward);
    virtual void ChangeGear(bool gearUp);
    virtual void RidingCollision();
    virtual void SetRigidbodyVelocity(const engine::Vector3& velocity);
    virtual bool HasWeapon() const { return false; }
    virtual bool IsRagdolled() const;
    virtual bool HasInterrupted() const { return hasInterrupted; }
    virtual bool EnterEntryCondition();
    // Whether a character of that radius and height can stand at the exit point; finds exitPosition
    // and exitRotation.
    virtual bool ExitEntryCondition(float radius, float height);
    virtual void EnterEntry();
    // Leaving starts: with the exit animation, or at once at the exit point.
    virtual void ExitEntry(bool useAnimation);
    virtual void ExitByRagdoll(const vDamage& damage, const engine::Vector3& direction, float force);
    virtual void CheckChainedAction();
    // Seated: the enter animation has ended.
    virtual void EnterActionState();
    // Left: the exit animation has ended, or the rider left at once.
    virtual void ExitActionState(bool byRagdoll);
    // Ends the ride at once, from outside.
    virtual void Interrupt();
    // Called by name 2 s after a thrown-out player gets the on-foot controls back: the bike's button is
    // the hub's own (it shows it after a dismount), so this reads the hub's flight and leaves it.
    void EnableBikeButton() {}

protected:
    static void BindMethods(engine::MethodBinder& bind);
    virtual engine::Routine StartupRoutine();
    virtual void OnIKHands(engine::Animator& animator);
    virtual void OnIKFeet(engine::Animator& animator);
    // Brings the animator's root to the pose at endTime of the playing state, from startTime.
    virtual void MatchTarget(engine::Animator& animator, const engine::Vector3& position,
                             const engine::Quaternion& rotation, engine::AvatarTarget target, float normalizedTime,
                             const engine::MatchTargetWeightMask& mask, float startTime, float endTime);
    // Along the seat's spline at t (entering) or 1 - t (leaving), turned by the seat's curve.
    virtual void MatchTarget(bool enter, float normalizedTime);

    // Entering, seated or leaving: an interrupt has something to end.
    bool InVehicle() const;
    zkThirdPersonController* Controller() const;
    engine::Animator* CharacterAnimator() const;
    engine::CapsuleCollider* Capsule() const;
    // Locks the character to its seat, and gives it back to its controller.
    void ApplySeatLock();
    void RestoreController();
    zkThirdPersonController* SetControllerSeated(bool seated);
    // Forgets the vehicle and the door, its timer back to 0.
    void ForgetEntry();
    // The animator state by name, and whether the base layer plays it.
    void PlayState(std::string_view state);
    bool Playing(std::string_view state) const;
    // The door the car HUD last saw touched, when the door check meets none.
    const engine::SceneObject* LastTouchedDoor() const;
    // A thrown-out player is on foot again for the hub and the car HUD.
    void ResetHubAfterForcedExit();

private:
    void MatchEnter(engine::Animator& animator, float t);
    void MatchExit(engine::Animator& animator, float t);
    // The walk to the door's match target, then the door's animation: true while the walk plays.
    bool MatchWalk(engine::Animator& animator, const zkMatchTarget* walk, std::string_view next, float t);
    // An animation that never starts ends the step once its length has passed.
    void ArmAnimationDeadline(std::string_view state);
    bool AnimationDeadlinePassed() const;
    void FaceLevelForward();

    double animationDeadline_ = 0;  // game seconds
};

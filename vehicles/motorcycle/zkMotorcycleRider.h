#pragma once
// The hero's motorcycle rider: the state machine that gets the hero onto the gameplay hub's
// motorbike, keeps the hero seated while riding and takes the hero off again, by the exit button with
// a get-off animation or at once when something forces the hero off. Every change of state is written
// to the hero animator's integer "RiderState". A concrete rider (zkMotorcycleRiderBasic) supplies the
// animations, the matching, the driving input and the hands and feet.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "abilities/core/zkValueTypes.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "kits/third_person/input/GenericInput.h"
#include "vehicles/motorcycle/MotorcycleRiderAnimator.h"

namespace engine {
class AudioSource;
class Camera;
class Collider;
}  // namespace engine
class vHeadTrack;
class vRagdoll;
class zkMotorcycleInput;
class zkThirdPersonController;
class zkThirdPersonInput;
class zkVehicleGetOnOff;
struct EntryPoint;
struct vDamage;

// An animator state by name and by the animator's hash of that name; -1 for none.
struct AnimationHash {
    std::string animationState;
    int animationHash = -1;

    AnimationHash() = default;
    explicit AnimationHash(std::string_view state)
        : animationState(state), animationHash(state.empty() ? -1 : engine::AnimatorHash(state)) {}
};

class zkMotorcycleRider : public zkBehaviour {
public:
    // Also the animator's "RiderState".
    enum class MotorcycleRidingState : int { None = 0, WaitingAutoEnter = 1, Enter = 2, Riding = 3, Exit = 4 };

    // Input.
    GenericInput horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    GenericInput verticallInput{"Vertical", "LeftAnalogVertical", "Vertical"};
    float moveInputSmoothDamp = 3;  // per s, of the animator's input floats
    GenericInput LeftControlInput{"LeftControl", "", ""};
    GenericInput enterInput{"E", "", ""};
    GenericInput exitInput{"Q", "", ""};

    // Getting on and off.
    engine::Vector3 exitWorldPoint;  // the get-off point, taken when getting off starts
    bool applyVehicleSpeedOnExit = true;
    zkFloatMinMax maxEnterDistance{4, 10, 0};  // min: largest squared distance (m^2) of a near get-on
    float enterDistanceProportion = 0;         // 0..1, from the search
    float towardVehicleRotationThreshold = 0.4f;
    AnimationHash getOnNearLeftAnimation, getOnNearRightAnimation, getOnFarLeftAnimation, getOnFarRightAnimation;
    AnimationHash getOffLeftAnimation, getOffRightAnimation, getOnDummyAnimation, getOffDummyAnimation;
    int exitObstacleLayerMask = 1;  // obstacles that block getting off
    engine::Vector3 riderCenter;    // the capsule while riding
    float riderHeight = 1.2f;
    engine::Ref<engine::AudioSource> riderAudioSource;
    std::vector<engine::AudioClip> callingVehicleClipList;

    // The abilities the hero may get on from (and which then end).
    std::string chainedAction = "Chained-Actions are provided as an option";
    bool allowFromVehicleRider = true;
    bool allowFromGrapplingRope = true;
    bool allowFromGrapplingHook = true;
    bool allowFromSoftFlying = true;
    bool allowFromWallRun = true;
    bool allowFromFreeClimb = true;

    engine::Event<> OnStartGetOn, OnFinishGetOn, OnFailGetOn, OnStartGetOff, OnFinishGetOff;
    engine::Event<> OnStartAnimation, OnFinishAnimation;
    bool debugMode = false;

    // State.
    bool isAvailable = false;
    bool isOnAction = false;  // seated: from the end of getting on until leaving
    engine::Vector3 input;    // x steering, z throttle
    bool lockInput = false;
    bool lockMoveInput = false;
    engine::Vector3 inputSmooth;  // for the animator
    engine::Ref<zkThirdPersonInput> tpInput;
    engine::Ref<vHeadTrack> headTrack;
    engine::Ref<vRagdoll> ragdoll;
    engine::Ref<zkMotorcycleInput> vcInput;  // of the bike being mounted or ridden
    engine::Ref<engine::Camera> inventoryCamera;
    float oldInventoryCameraY = 0;
    float deltaTime = 0;  // s
    engine::Ref<zkVehicleGetOnOff> vehicleGetOnOff;
    int entryPointIndex = -1;  // the chosen entry point of vehicleGetOnOff, -1 for none
    int targetLayerMask = 0;
    std::array<engine::Ref<engine::Collider>, 16> vehicleColliders;  // 0 holds the searched bike's collider
    bool finishMatchRotation = false, finishMatchXZPosition = false, finishMatchYPosition = false;
    float oldHeadTrackStrafeBodyWeight = 0, oldHeadTrackAimingBodyWeight = 0, oldHeadTrackFreeBodyWeight = 0;
    int riderStateHash = MotorcycleRiderAnimator::RiderState.id;
    int riderState = 0;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    MotorcycleRidingState RiderState() const { return static_cast<MotorcycleRidingState>(riderState); }
    // A different state is stored and written to the animator's "RiderState"; the same one writes nothing.
    void SetRiderState(MotorcycleRidingState value);
    // The animator's layer 0 plays the get-on or get-off animation of the present state and entry point.
    virtual bool InActionAnimation() const = 0;
    // Whether getting on or off is under way in its animation; see the definition.
    virtual bool IsPlayingAnimation();
    virtual void SetIsPlayingAnimation(bool value) { _isPlayingAnimation = value; }
    // The chosen entry point, while its bike's get-on holder exists.
    EntryPoint* entryPoint() const;

    void OnCreate() override;
    void Start() override;
    // Waits for the end of the first frame, then finds the hero's input, ragdoll, head track and
    // inventory camera; available from then on, for good.
    virtual engine::Routine StartRider();
    void PhysicsUpdate() override = 0;
    void Update() override = 0;
    void OnIK(int layerIndex) override = 0;
    virtual void InputHandle();
    virtual void MoveInput() = 0;
    virtual void UpdateAnimator(float deltaTime);
    virtual bool HasWeapon() const = 0;
    virtual bool HasLeftHandWeapon() const = 0;
    virtual bool HasRightHandWeapon() const = 0;
    // The matching loop, after all frame updates.
    void LateUpdate() override;
    virtual bool EnterEntryCondition() const;
    virtual void CheckChainedAction();
    virtual void EnterInput();
    virtual void ExitInput();
    // The nearest free entry point of the hub's motorbike; null when there is none the rider may take.
    virtual EntryPoint* FindEntryPoint();
    virtual void EnterEntry(EntryPoint& chosen);
    virtual void ExitEntry(bool byRagdoll);
    virtual void EvaluateToTargetPosition(float /*animationNormalizedTime*/) {}
    virtual void EvaluateToTargetRotation(float /*animationNormalizedTime*/) {}
    virtual void FinishEnterExitAction();
    // The hero standing at the get-off point would touch no obstacle (the bike and the hero's own
    // colliders aside).
    virtual bool CheckExitPoint();
    virtual void SetRiderCapsuleCollider();
    void onReceiveDamage(const vDamage& damage);
    // Off the bike at once: with ragdoll the hero keeps the bike's speed and falls; without, the hero
    // stands where it is and another ability takes over. While still getting on, the getting on is
    // given up (GiveUpGetOn), then the ragdoll when asked.
    virtual void ExitByForce(bool ragdolled);
    // Getting on ends before the seat: the bike is left, the hero stands where it was carried, at
    // rest, with everything the rider held given back, and OnFailGetOn is raised.
    virtual void GiveUpGetOn();
    virtual void EnterActionState();
    virtual void ExitActionState(bool byRagdoll);

protected:
    zkThirdPersonController* Controller() const;
    // Locks the hero's input and controller while getting on, riding and getting off, or gives them back;
    // the controller, or null when the rider never found it.
    zkThirdPersonController* SetSeatLock(bool locked);
    // Carries the hero toward `goal` while it gets on or off, as far as its standing body goes without
    // entering a solid (the bike and the hero's own colliders aside), stepping over what is lower
    // than kCarryStep and keeping its feet on what is under them. False when a solid stopped it short.
    bool CarryTo(const engine::Vector3& goal);
    bool _isPlayingAnimation = false;

private:
    static constexpr float kCarryStep = 0.3f;   // m: a ledge this low does not stop the carry
    static constexpr float kCarrySkin = 0.01f;  // m kept between the carried body and what it meets
    // A collider the hero's body may not enter: solid, and neither the bike's nor the hero's own.
    bool Blocks(const engine::Collider* collider) const;
    // The nearest blocking hit of the hits' first `count`, or null.
    const engine::RaycastHit* FirstBlocking(int count) const;
    std::array<engine::RaycastHit, 8> carryHits_;
    std::array<engine::Collider*, 8> exitOverlaps_{};
};

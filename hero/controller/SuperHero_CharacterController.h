#pragma once
// The hero's power controller: the super powers on top of the hero's third-person movement. It is the
// scene's single one, reached through its static `instance` and through the gameplay hub's
// `_SuperHeroController`. It owns the hero's power state: the target under the crosshair, the laser
// eyes, the punch approach and combo, the sprint, the inactivity stop, the built-in guns and the hand
// and foot hit colliders. The hub's buttons check a power's charge and call the operations here.
//
// Its operations live by concern: SuperHero_CharacterController.cpp (start-up, the frame step, the
// inactivity stop), HeroSprint.cpp, HeroTargeting.cpp (the crosshair target and the laser) and
// HeroPunch.cpp (the punch approach and combo), HeroTriggerOffers.cpp (the offers the hero's body opens).
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/controller/CharacterState.h"

namespace engine {
class Collider;
class LineRenderer;
class RigidBody;
class SceneObject;
class Transform;
struct Ray;
}  // namespace engine
class HeroPlayerSkinsHandler;
struct vAnimatorStateName;
class HeroUIManager;
class vThirdPersonCamera;
class zkThirdPersonController;
class zkThirdPersonInput;

class SuperHero_CharacterController : public engine::Behaviour {
    ENGINE_COMPONENT(SuperHero_CharacterController)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    // The last one created; reads empty once it is gone.
    static inline engine::Ref<SuperHero_CharacterController> instance;

    // ---- The hero and the game (found on start unless the scene gives them) -----------------------
    CharacterState _CharacterState = CharacterState::None;  // a giant moves by the heavy-body rules
    engine::Ref<zkThirdPersonController> _vThirdPersonController;  // also the hero's motor
    engine::Ref<vThirdPersonCamera> _vThirdPersonCamera;            // scene
    engine::Ref<zkThirdPersonInput> cc;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<HeroPlayerSkinsHandler> _HeroPlayerSkinsHandler;
    engine::Ref<HeroUIManager> _UIManager;
    ObjectRef CollsionDetection;  // the hero's contact zone; the hub switches it on
    std::string TrafficCarTag = "TrafficCar";
    engine::Ref<engine::Transform> VehicleSpwanPosition;  // where a helicopter taken beside the hero stands

    // ---- Bones and hit colliders ------------------------------------------------------------------
    engine::Ref<engine::Transform> head, RightHand, RightFoot;
    ObjectRef RightHandCollider, RightFootCollider;  // built on start, their colliders off until a strike

    // ---- Powers under way: while any is set the hero is busy and aiming changes nothing -------------
    bool attackbool = false;       // an approach, attack or sprint runs
    bool PickVehicleBool = false;  // flying to a target to pick it up
    bool PunchAttackBool = false;  // flying to a target to punch it, or striking it
    bool VehicleFocus = false;     // a power, pick, punch or gun is under way
    engine::Vector3 throwDirection;  // the hand's forward, every frame

    // ---- Targeting (the crosshair ray) --------------------------------------------------------------
    int targetLayer = 0;          // layers of vehicles
    int PedistianLayer = 0;       // layers of pedestrians
    float maxLockDistance = 100;  // m, the ray's length
    ObjectRef currentTarget;      // the targeted vehicle or pedestrian
    float rotationSpeed = 5;      // turn rate toward a target

    // ---- What the hero holds: both empty when its hands are free ------------------------------------
    ObjectRef heldVehicle;  // the vehicle wreck in hand, or the last wreck or explosion made
    bool isVehiclePickedUp = false;
    ObjectRef currentStone;  // the stone in hand
    bool isStonePickedUp = false;
    engine::Ref<engine::Transform> handTransform;  // the hand point of carried objects and throws

    // ---- The punch combo ---------------------------------------------------------------------------
    engine::Vector3 direction;  // of the last approach step
    int index = 0;              // the next move, 0 to 3
    float reduceTime = 0.3f;    // s taken off each move's hit time

    // ---- The inactivity stop -----------------------------------------------------------------------
    engine::Ref<engine::Transform> player;  // the hero's own transform
    float checkInterval = 2;                // s between two checks
    engine::Vector3 lastPosition;
    bool isMovementStopped = false;  // the check is not running

    // ---- Laser eyes --------------------------------------------------------------------------------
    engine::Ref<engine::LineRenderer> lineRenderer;  // the beam's line: the scene's, then the live beam's
    ObjectRef laserPrefab;          // the beam: a line renderer and its sound
    ObjectRef fireEffectPrefab;     // the burn at the beam's end
    ObjectRef fireEffectPedistian;  // the burn on a pedestrian
    engine::Ref<engine::Transform> eyePosition;  // where the beam leaves
    float fireEffectDuration = 2;                // s the burns last once the beam is off
    ObjectRef laserInstance, fireEffectInstance;
    engine::Vector3 endPosition;  // the beam's end
    bool LaserBool = false;       // the laser input is held
    int fireEffectLayerMask = 0;  // layers the beam burns

    // ---- Effects and the built-in guns -------------------------------------------------------------
    ObjectRef SprintParticle;
    std::array<ObjectRef, 2> guns;  // each with a shooter weapon; the hub shows and hides them

    void OnCreate() override;
    void Start() override;
    void Update() override;

    // ---- Sprint (HeroSprint.cpp): the on-screen joystick asks for it through the hub -----------------
    void StartSprint();
    void StopSprint();

    // ---- The inactivity stop: an approach that cannot reach its target ends after the hero stands
    // still for one check period ------------------------------------------------------------------
    void ChekMovmentDelay();
    void CheckPlayerMovement();
    void StopPlayerMovement();
    void CameraSetDelay();
    static bool IsInLayerMask(const engine::SceneObject& object, int mask);

    // ---- Targeting and the laser (HeroTargeting.cpp) -------------------------------------------------
    void VehicleFocusUpdate();
    void CreateLaser();
    void UpdateLaser();
    void DestroyLaser();
    void ApplyFireEffect(const engine::Vector3& point);
    void DestroyVehicleWithLaser();
    void InstantiateDummyCar();
    void FireUpPedestrian(engine::SceneObject& enemy);

    // ---- The punch (HeroPunch.cpp) -------------------------------------------------------------------
    // The punch-follow power: the hero flies to the target.
    void PunchBoolFollow();
    // Every frame of the approach.
    void ForwardToPunch();
    // The hero's contact zone reports what entered it.
    void k_OnCollisionEnter(engine::Collider& other);
    void k_OnCollisionStay(engine::Collider&) {}
    void k_OnTriggerExit(engine::Collider&) {}
    // The next move of the combo.
    void ChooseAttak();
    void PushBackPunch();
    void PushUpPunch();
    void PushBackKick();
    void PushupKick();
    void PushRollPunch();
    // The combo clip's end (animation event): the hero's controls and buttons back.
    void DisableHandAndFootCollider();
    void CancelPunchVehicle();

    // The hero body's own trigger: an offer zone entered opens its offer on the hub, left closes it
    // (HeroTriggerOffers.cpp).
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    // Start-up.
    void FindTheHero();
    void ApplyCharacterState();
    ObjectRef BuildHitCollider(engine::Transform* bone, const char* name, const engine::Vector3& size);
    // The frame step.
    void FireBuiltInGuns();
    void ReadLaserKey();
    void ReadLaserButton();
    void StartLaser();
    void StopLaser();
    void FollowTheHeavyBodyRules();
    // Targeting.
    void SelectTarget(engine::SceneObject& hit);
    void DropTarget(const engine::Ray& ray);
    // Punch.
    void Strike(const vAnimatorStateName& move, float baseTime);
    void SetRotateWithCamera(bool on);
    void SetHeroControls(bool on);
    void SetContactZone(bool on);
    void SetTargetKinematic(bool kinematic);
    void SetInputMagnitude(float value);

    float nextBurn_ = 0;       // game time of the next burn a held beam may make on a pedestrian
    bool laserWarned_ = false;  // the missing beam template was told once
};

#pragma once
// The hero's power controller: the super powers on top of the hero's third-person movement. It is the
// scene's single one, reached through its static `instance` and through the gameplay hub's
// `_SuperHeroController`. It owns the hero's power state: the target under the crosshair, the laser
// eyes, the punch approach and combo, the sprint, the inactivity stop, the built-in guns and the hand
// and foot hit colliders. The hub's buttons check a power's charge and call the operations here.
//
// Its operations live by concern: SuperHero_CharacterController.cpp (start-up, the frame step, the
// inactivity stop), HeroSprint.cpp, HeroTargeting.cpp (the crosshair target and the laser) and
// HeroPunch.cpp (the punch approach and combo), HeroTriggerOffers.cpp (the offers the hero's body opens),
// HeroContact.cpp (what the contact zone meets, the wrecks and their timer), HeroPickVehicle.cpp (the
// vehicle's pick, carry and throw), HeroRopePull.cpp (the rope pull), HeroStone.cpp (the stone) and
// HeroAreaPowers.cpp (area rage, thunder clap and atomic rush).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/controller/CharacterState.h"

namespace engine {
class CapsuleCollider;
class Collider;
class LineRenderer;
class Material;
class PhysicsMaterial;
class Renderer;
class RigidBody;
class SceneObject;
class Transform;
struct Ray;
}  // namespace engine
class HeroPlayerSkinsHandler;
struct vAnimatorStateName;
class HeroUIManager;
class vGenericAnimation;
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
    engine::Ref<vGenericAnimation> _vGenericAnimation;  // plays the clap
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
    std::vector<ObjectRef> heldVehicles;  // wrecks thrown, dropped or knocked, waiting for the wreck timer
    engine::Vector3 hitPosition;          // aim point of throws without a target; zero: the camera's look

    // ---- Pick, carry and throw ---------------------------------------------------------------------
    float CollisonAttackForce = 10;  // push of a car knocked on contact (plus 1000 up)
    std::vector<engine::Ref<engine::Collider>> colliders;  // the last area or summon query
    std::vector<engine::Ref<engine::Renderer>> renderers;  // of the carried vehicle
    // The materials each renderer of the carried vehicle had before the pick, renderer by renderer.
    std::vector<std::vector<std::shared_ptr<engine::Material>>> materialsList;
    std::shared_ptr<engine::Material> TranparentMaterial;  // a carried vehicle is seen through
    ObjectRef stonePrefab;
    std::shared_ptr<engine::PhysicsMaterial> stonePhysicsMaterial;
    float dragSpeed = 2;          // m/s sideways of a dropped object
    float StoneupwardForce = 2;   // m/s upward
    float StoneForwardForce = 2;  // m/s forward
    float throwDelay = 1.5f;      // s of the delayed stone throw

    // ---- The rope pull: a targeted traffic car's wreck drawn in on a rope, swung round and let fly ----
    float pullSpeed = 5;              // m/s the wreck comes in
    float throwForce = 10;            // m/s of the wreck let fly along the hero's forward
    float rotationStartDistance = 2;  // m from the hero where the pull ends and the swing starts
    bool isRopeAttached = false;      // the wreck is being pulled in
    bool isRotating = false;          // the wreck swings round the hero

    // ---- Area powers -------------------------------------------------------------------------------
    float radius = 5;                // m, area rage
    float BlastForce = 10;           // area rage's push ...
    float attackForceMultipier = 10;  // ... times this, over (distance + 1)
    float upwardForce = 2;           // area rage's upward part
    float triangleDistance = 3;      // m, thunder clap's reach
    float triangleAngle = 45;        // degrees either side of the hero's forward
    float triangleHeight = 5;        // bound on the cosine to the hero's up
    float forceMagnitude = 10;       // thunder clap's push
    float UpwardRadius = 5;          // m, atomic rush
    std::vector<engine::Ref<engine::Collider>> hitColliders;  // the last thunder-clap query
    ObjectRef AreaDamageParticle, ClapParticle, UpwardParticle;
    ObjectRef StartJumpParticle, GroundHitJumpParticle;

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

    // ---- Effects, the bodies' mount point and the built-in guns ------------------------------------
    ObjectRef SprintParticle;
    ObjectRef RobotPosition;              // where a suit is mounted on this body
    ObjectRef PlayerFbx;                  // this body's own model, hidden under a suit
    ObjectRef ParticleInstantiatedRobot;  // the transformation effect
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

    // ---- The contact zone and the wrecks (HeroContact.cpp) -------------------------------------------
    // The wreck timer: `seconds` from now a wreck still in `heldVehicles` explodes and goes; the HUD's
    // car-entry buttons are hidden in every case.
    engine::Routine DestroyHeldVehicleAfterSeconds(ObjectRef wreck, float seconds);
    // Takes the traffic car out for its wreck, which becomes `heldVehicle` and joins `heldVehicles`.
    engine::SceneObject* WreckTrafficCar(engine::SceneObject& car);

    // ---- The vehicle: pick, carry and throw (HeroPickVehicle.cpp) -------------------------------------
    // The throw-vehicle power: with a targeted vehicle the hero flies to it; without, it summons one.
    void PicVehicleFollow();
    // Every frame of the approach.
    void MoveTowardVehicle();
    void PickNearestVehicle();
    void PickNearestVehicleOnStand();
    // The pick clip's events: the vehicle into the hand.
    void PickUpNearestVehicle();
    void PickUpNearestVehicleAreaCheck();
    void PickUpNearestVehicleOnStand();
    void ThrowVehcileButton();
    void ThrowHeldVehicle();
    void DropVehicleWithDrag();
    void CancelVehiclePick();

    // ---- The rope pull (HeroRopePull.cpp): the hub's rope buttons throw the rope and let the wreck fly; the
    // frame step pulls, swings and draws the rope ------------------------------------------------------
    void ThrowRopeToPullVehicle();
    void PullObject();
    void RotateObject(float distance);
    void ThrowObject();
    void UpdateRopePosition();

    // ---- The stone (HeroStone.cpp) ---------------------------------------------------------------------
    // The throw-stone power: a stone in hand, or the held one dropped.
    void PickUpStone();
    void ThrowStone();
    void DropStoneWithDrag();
    engine::Routine DelayedThrowStone();
    void PickStoneButtonEnable();
    void StopDelayStonePick();
    void ApplyPhysicsMaterialToStone(engine::SceneObject& stone);

    // ---- Area powers (HeroAreaPowers.cpp): each button starts the clip whose event runs the blast --------
    void ApplyForForceToNearbyVehiclesButton();  // area rage
    void ApplyForceToNearbyVehicles();
    void ApplyForwardForceToNearbyVehiclesButton();  // thunder clap
    void ApplyForwardForceToObjectsInArea();
    void ForceAppliedUpwardDirectionButton();  // atomic rush
    void ForceAppliedUpwardDirection();
    void DisbaleRotateCamera();
    // The area-rage clip's events: the leap and the landing, whose blast it runs.
    void StartJumpEvent();
    void StopJumpEvent();
    void StartGroundHitParticle();
    void DelayParticle();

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
    // Contact.
    void PunchContact(engine::Collider& other);
    void PickContact(engine::Collider& other);
    void WallContact(engine::Collider& other);
    void KnockOnContact(engine::Collider& other);
    // Pick, carry and throw.
    void AttachHeldVehicle(bool fromSummon);
    void ReleaseHeldVehicle();
    void SeeThrough(engine::SceneObject& vehicle);
    void IgnoreCarried(engine::SceneObject& vehicle);
    void RestoreMaterials();
    void SpendVehicleOrStone(int power);
    void HideRideButtons();
    void LevelTheHero();
    void StopInactivityCheck();
    void StoneLeavesTheHand();
    // The rope pull.
    bool RopeInPlay() const { return isRopeAttached || isRotating; }
    void StepRopePull();
    // Area powers.
    struct Blast;
    void StrikeArea(const Blast& blast);
    void EndBlast(bool ring);
    static engine::Routine CameraRotateEnd(engine::Ref<SuperHero_CharacterController> powers);
    engine::Routine RingEnd();
    void SetAbilityButtons(bool on);
    bool IsGrounded() const;
    // Punch.
    void FlyToward(const engine::Vector3& to);
    void EndApproach();
    void Strike(const vAnimatorStateName& move, float baseTime);
    void SetRotateWithCamera(bool on);
    void SetHeroControls(bool on);
    void SetContactZone(bool on);
    void SetTargetKinematic(bool kinematic);
    void SetInputMagnitude(float value);

    float heroCapsuleHeight_ = 0;  // m, the capsule's height before atomic rush lowered it; 0: not lowered
    float nextBurn_ = 0;       // game time of the next burn a held beam may make on a pedestrian
    bool laserWarned_ = false;  // the missing beam template was told once
};

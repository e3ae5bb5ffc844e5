// The power controller's start-up, its frame step and the inactivity stop.
#include "hero/controller/SuperHero_CharacterController.h"

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/FootCollider.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/third_person/actions/vGenericAnimation.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/combat/vShooterWeapon.h"

namespace {

constexpr float kCameraSetDelay = 1;    // s after start: the hub's camera values
constexpr float kLaserWidth = 0.1f;     // m, at both ends of the beam
constexpr float kGiantSprintSpeed = 25; // m/s
constexpr int kHitColliderLayer = 8;
constexpr engine::Vector3 kFootColliderSize{0.3f, 0.3f, 0.4f};
constexpr engine::Vector3 kHandColliderSize{0.7f, 0.5f, 0.7f};
// The heavy body's camera smoothing while it sprints or jumps, and while it stands on the ground.
constexpr float kGiantCameraSmoothMoving = 0;
constexpr float kGiantCameraSmoothStanding = 6;

}  // namespace

// Ties names to methods for calls made by text, such as Invoke, CancelInvoke and the clips'
// events. Renaming an entry means changing every string that uses it, including those in the
// animation clips.
void SuperHero_CharacterController::BindMethods(engine::MethodBinder& bind) {
    bind("CameraSetDelay", &SuperHero_CharacterController::CameraSetDelay);
    bind("CheckPlayerMovement", &SuperHero_CharacterController::CheckPlayerMovement);
    bind("PushRollPunch", &SuperHero_CharacterController::PushRollPunch);
    bind("DisableHandAndFootCollider", &SuperHero_CharacterController::DisableHandAndFootCollider);
    // The power clips' events.
    bind("PickUpNearestVehicle", &SuperHero_CharacterController::PickUpNearestVehicle);
    bind("PickUpNearestVehicleAreaCheck", &SuperHero_CharacterController::PickUpNearestVehicleAreaCheck);
    bind("PickUpNearestVehicleOnStand", &SuperHero_CharacterController::PickUpNearestVehicleOnStand);
    bind("PickStoneButtonEnable", &SuperHero_CharacterController::PickStoneButtonEnable);
    bind("StartJumpEvent", &SuperHero_CharacterController::StartJumpEvent);
    bind("StopJumpEvent", &SuperHero_CharacterController::StopJumpEvent);
    bind("StartGroundHitParticle", &SuperHero_CharacterController::StartGroundHitParticle);
    bind("DelayParticle", &SuperHero_CharacterController::DelayParticle);
    bind("ApplyForwardForceToObjectsInArea", &SuperHero_CharacterController::ApplyForwardForceToObjectsInArea);
    bind("ForceAppliedUpwardDirection", &SuperHero_CharacterController::ForceAppliedUpwardDirection);
}

void SuperHero_CharacterController::OnCreate() { instance = this; }

// Order matters here: the components are found first, then the bones, and only then the hit
// colliders that hang on those bones. A missing bone costs its collider and a warning, and the
// rest of the start-up goes on.
void SuperHero_CharacterController::Start() {
    FindTheHero();
    engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
    // Without an animator the three bone references keep whatever they already held.
    if (animator) {
        head = animator->GetBoneTransform(engine::HumanBodyBones::Head);
        RightHand = animator->GetBoneTransform(engine::HumanBodyBones::RightHand);
        RightFoot = animator->GetBoneTransform(engine::HumanBodyBones::RightFoot);
    }
    RightFootCollider = BuildHitCollider(RightFoot.get(), "RightFootCollider", kFootColliderSize);
    if (!RightFootCollider) engine::Log::Warning("Right foot bone not found!");
    RightHandCollider = BuildHitCollider(RightHand.get(), "RightHandCollider", kHandColliderSize);
    if (!RightHandCollider) engine::Log::Warning("Right hand bone not found!");
    player = &transform();
    // This widens only the line known at start. CreateLaser later points the field at the live
    // beam's line, which keeps its template's width.
    if (engine::LineRenderer* line = lineRenderer.get()) {
        line->SetStartWidth(kLaserWidth);
        line->SetEndWidth(kLaserWidth);
    }
    Invoke("CameraSetDelay", kCameraSetDelay);
}

// Looks up the hero's partners once. A failed lookup leaves an empty reference, which is why the
// methods below test each one before use.
void SuperHero_CharacterController::FindTheHero() {
    engine::SceneObject& hero = gameObject();
    _vThirdPersonController = hero.GetComponent<zkThirdPersonController>();
    cc = hero.GetComponentInParent<zkThirdPersonInput>();
    // Needs the motor found two lines above; with an empty motor the giant's settings would be
    // skipped.
    ApplyCharacterState();
    _vGenericAnimation = hero.GetComponent<vGenericAnimation>();
    _rigidbody = hero.GetComponent<engine::RigidBody>();
    // The hub and the HUD are read from their static references at this moment only, so both have
    // to exist before the hero starts.
    _HeroPlayerSkinsHandler = HeroPlayerSkinsHandler::Instance;
    _UIManager = HeroUIManager::instance;
}

// Changes the motor only for a giant; any other state keeps the motor's own settings. It is
// applied during start-up, not on every frame.
void SuperHero_CharacterController::ApplyCharacterState() {
    zkThirdPersonController* motor = _vThirdPersonController.get();
    if (_CharacterState != CharacterState::Giant || !motor) return;
    motor->freeSpeed.sprintSpeed = kGiantSprintSpeed;
    motor->jumpWithRigidbodyForce = true;
}

// Builds a trigger box as a child of the bone, so that it follows the animated hand or foot. A
// null bone gives an empty reference, which Start reports.
SuperHero_CharacterController::ObjectRef SuperHero_CharacterController::BuildHitCollider(engine::Transform* bone,
                                                                                       const char* name,
                                                                                       const engine::Vector3& size) {
    if (!bone) return {};
    engine::SceneObject& object = gameObject().world().CreateObject(name, bone);
    object.transform().SetLocalPosition(engine::Vector3::zero);
    auto& box = object.AddComponent<engine::BoxCollider>();
    object.AddComponent<FootCollider>();
    object.SetLayer(kHitColliderLayer);
    box.SetSize(size);
    box.SetIsTrigger(true);
    // The box starts switched off, so that a limb moving in ordinary animation touches nothing
    // until a strike enables it.
    box.SetEnabled(false);
    return &object;
}

void SuperHero_CharacterController::CameraSetDelay() {
    if (HeroPlayerSkinsHandler* hub = _HeroPlayerSkinsHandler.get()) hub->SetDefaultCamera_Values();
}

// Tests the object's layer as one bit of the mask. Layer 8 gives 1 << 8 = 256, so a mask of 256
// matches and a mask of 255, which holds layers 0 to 7, does not.
bool SuperHero_CharacterController::IsInLayerMask(const engine::SceneObject& object, int mask) {
    return (mask & (1 << object.layer())) != 0;
}

// ---- The frame step ---------------------------------------------------------------------------

void SuperHero_CharacterController::Update() {
    // Input is read before targeting, so a laser pressed or released in this frame already counts
    // when VehicleFocusUpdate decides whether to burn. When both approach flags are set, the pick
    // runs and the punch waits.
    FireBuiltInGuns();
    ReadLaserKey();
    ReadLaserButton();
    if (PickVehicleBool)
        MoveTowardVehicle();
    else if (PunchAttackBool)
        ForwardToPunch();
    // The crosshair picks no new target while an approach or the rope has one.
    if (RopeInPlay())
        StepRopePull();
    else if (!PickVehicleBool && !PunchAttackBool && !attackbool)
        VehicleFocusUpdate();
    // Runs after the laser input, so for a giant sprinting on the ground it overrides the turn
    // with the camera that StartLaser has just switched on.
    if (_CharacterState == CharacterState::Giant) FollowTheHeavyBodyRules();
    // Without a hand point the last direction is kept.
    if (const engine::Transform* hand = handTransform.get()) throwDirection = hand->forward();
}

// Fired once on the frame "Shoot" goes down and once on every frame it is held, that one too.
void SuperHero_CharacterController::FireBuiltInGuns() {
    const HeroPlayerSkinsHandler* hub = _HeroPlayerSkinsHandler.get();
    // An equipped gun silences the built-in ones. Without a hub they still fire.
    if (hub && hub->EquipGunBool) return;
    const int shots = (engine::VirtualInput::GetButtonDown("Shoot") ? 1 : 0) +
                      (engine::VirtualInput::GetButton("Shoot") ? 1 : 0);
    for (int shot = 0; shot < shots; ++shot)
        for (const ObjectRef& gun : guns)
            if (auto* weapon = gun ? gun->GetComponent<vShooterWeapon>() : nullptr) weapon->Shoot(&transform());
}

// LaserBool is what lets the beam do harm; the beam itself is only its picture, so the laser works
// even when CreateLaser finds no template.
void SuperHero_CharacterController::StartLaser() {
    CreateLaser();
    SetRotateWithCamera(true);
    LaserBool = true;
}

void SuperHero_CharacterController::StopLaser() {
    DestroyLaser();
    SetRotateWithCamera(true);
    LaserBool = false;
}

// On the frame the key goes down, both the first and the second test hold, so the beam is created
// and drawn at once instead of showing its template's points for a frame.
void SuperHero_CharacterController::ReadLaserKey() {
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) StartLaser();
    if (engine::Input::GetKey(engine::KeyCode::L)) UpdateLaser();
    if (engine::Input::GetKeyUp(engine::KeyCode::L)) StopLaser();
}

// Runs after ReadLaserKey and also looks after a laser started by the key, because the part below
// the release test depends on LaserBool and not on the button.
void SuperHero_CharacterController::ReadLaserButton() {
    if (engine::VirtualInput::GetButtonDown("Lazer")) StartLaser();
    if (engine::VirtualInput::GetButton("Lazer")) UpdateLaser();
    if (engine::VirtualInput::GetButtonUp("Lazer")) {
        StopLaser();
        return;
    }
    // Clears what is left of a beam on every frame the laser is off, whichever input had started
    // it.
    if (!LaserBool) {
        DestroyLaser();
        return;
    }
    // A beam that vanished while the laser is held is made anew.
    if (!laserInstance) CreateLaser();
    UpdateLaser();
}

// Sets turning and camera smoothing for the giant from what it is doing. A sprint on the ground
// gives smoothing 0 and no turning with the camera, a jump gives 0 with turning, and standing or
// walking gives 6. In the air without a jump, as in a plain fall, no case applies and the last
// values stay.
void SuperHero_CharacterController::FollowTheHeavyBodyRules() {
    zkThirdPersonController* motor = _vThirdPersonController.get();
    vThirdPersonCamera* camera = _vThirdPersonCamera.get();
    if (!motor) return;
    const auto smooth = [&](float value) {
        // The value is written to both camera states, so the blended one does not lag behind the
        // current one.
        if (camera) camera->lerpState.smooth = camera->currentState.smooth = value;
    };
    if (motor->isSprinting && motor->isGrounded) {
        motor->freeSpeed.rotateWithCamera = false;
        smooth(kGiantCameraSmoothMoving);
    } else if (motor->isJumping && !motor->isGrounded) {
        motor->freeSpeed.rotateWithCamera = true;
        smooth(kGiantCameraSmoothMoving);
    } else if (motor->isGrounded && !motor->isSprinting) {
        // rotateWithCamera is not touched here: after a sprint it stays false until a jump or
        // SetRotateWithCamera turns it on.
        smooth(kGiantCameraSmoothStanding);
    }
}

void SuperHero_CharacterController::SetRotateWithCamera(bool on) {
    if (zkThirdPersonController* motor = _vThirdPersonController.get()) motor->freeSpeed.rotateWithCamera = on;
}

// ---- The inactivity stop ----------------------------------------------------------------------

void SuperHero_CharacterController::ChekMovmentDelay() {
    // The position is recorded before the checks begin, because the first one, a full
    // checkInterval from now, compares against it.
    lastPosition = transform().position();
    InvokeRepeating("CheckPlayerMovement", checkInterval, checkInterval);
    isMovementStopped = false;
    engine::Log::Info("Player ChekMovmentDelay.");
}

// Compares the position with that of the previous check. With checks at 2, 4 and 6 s and a hero
// that gets stuck at 2.5 s, the check at 4 s still sees a change and records the new place; the
// one at 6 s finds it equal and stops the approach.
void SuperHero_CharacterController::CheckPlayerMovement() {
    const engine::Vector3 position = transform().position();
    if (position == lastPosition && !isMovementStopped) {
        StopPlayerMovement();
        isMovementStopped = true;
    } else {
        lastPosition = position;
        isMovementStopped = false;
    }
    engine::Log::Info("Player CheckPlayerMovement Inovke Working.");
}

// Cancels whichever approach is under way and ends the repeated check. The check does not resume
// by itself: ChekMovmentDelay has to be called again for the next approach.
void SuperHero_CharacterController::StopPlayerMovement() {
    if (PunchAttackBool) CancelPunchVehicle();
    if (PickVehicleBool) CancelVehiclePick();
    engine::Log::Info("Player movement stopped due to inactivity.");
    // The text must match the name given to InvokeRepeating, or the check would keep running.
    CancelInvoke("CheckPlayerMovement");
    isMovementStopped = true;
}

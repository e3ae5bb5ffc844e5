// The throw-vehicle power: the hero flies to the targeted vehicle (a traffic car becomes its wreck) or
// summons one, lifts it over its head, carries it seen-through, and throws it at the target or ahead,
// or drops it. A thrown or dropped wreck explodes through the wreck timer.
#include "abilities/core/zkThirdPersonController.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "hero/controller/HeroCamera.h"
#include "hero/controller/PowerStrikes.h"
#include "hero/controller/StonePhysics.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/outline/Outline.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"

namespace {

using Hub = HeroPlayerSkinsHandler;
using hub::SetInteractable;
using hub::SetShown;

constexpr int kThrowVehicle = 4;       // the power whose charge a pick spends
constexpr float kSummonRadius = 10;    // m around the hero
constexpr float kWreckFromTheAir = 8;  // m above the hero
// With a target the push grows with the distance: 5 m gives an impulse of 15000 and 10 m gives
// 30000. It passes the fixed 25000 of a throw along the look direction at a little over 8 m.
constexpr float kThrowAtTarget = 3000;     // impulse per metre to the target
constexpr float kThrowAhead = 25000;       // impulse along the aim
constexpr float kThrownWreckDelay = 1;     // s until a thrown wreck explodes
constexpr float kDroppedWreckDelay = 2;    // s until a dropped one does
constexpr int kCarriedLayer = 2;           // rays and the camera pass through what the hero carries
constexpr int kCameraMaskAfterThrow = 2;
constexpr const char* kPick = "Pick";

void SetOutlineOf(engine::SceneObject& object, bool on) {
    if (auto* outline = object.GetComponentInChildren<Outline>(true)) outline->SetEnabled(on);
}

// What is being lifted stays where it is until the lift's clip puts it into the hand, touching nothing
// on the way (a wreck would otherwise take its landing on the road for its first hit and go 3 s later,
// out of the hero's hand).
void HoldForTheLift(const engine::Ref<engine::SceneObject>& vehicle) {
    // The body may sit above the given object, hence the search through the parents. The throw and
    // the drop make it non-kinematic again, so any new way out of the hand has to do the same.
    if (auto* body = vehicle ? vehicle->GetComponentInParent<engine::RigidBody>() : nullptr) body->SetIsKinematic(true);
}

}  // namespace

// Starts an approach to the targeted vehicle, or summons one when there is no vehicle target. The
// approach lifts nothing itself: it raises the flags and opens the contact zone, and PickContact
// calls PickNearestVehicle once the hero touches a part of the target. With a vehicle already in
// the hand and no vehicle target, the summon call drops what is carried.
void SuperHero_CharacterController::PicVehicleFollow() {
    // A targeted pedestrian is no vehicle to lift: the power summons one instead.
    const bool vehicleTargeted = currentTarget && !currentTarget->CompareTag(power_strikes::kEnemyTag);
    if (!vehicleTargeted) {
        if (!PunchAttackBool && !PickVehicleBool) PickNearestVehicleOnStand();
        return;
    }
    // A second press during a punch or pick approach changes nothing.
    if (PunchAttackBool || PickVehicleBool) return;
    // PickVehicleBool makes k_OnCollisionEnter look for the target and for walls, while attackbool
    // makes it knock away cars met on the way. PickContact clears both before the knock is tested,
    // so the target is lifted and not knocked.
    PickVehicleBool = attackbool = true;
    SetContactZone(true);
    Hub* hub = _HeroPlayerSkinsHandler.get();
    if (hub) {
        SetShown(hub->PickVehicleButton, false);
        hub->AbilititesButtonState(false);
    }
    VehicleFocus = true;
    if (hub) SetShown(hub->CancelVehicleButton, true);
}

// A step of the approach: it hands FlyToward the whole offset to the target, not a unit direction.
// If the target is gone it returns with the approach flags as they were.
void SuperHero_CharacterController::MoveTowardVehicle() {
    const engine::SceneObject* target = currentTarget.get();
    if (!target) return;
    VehicleFocus = true;
    FlyToward(target->transform().position() - transform().position());
    attackbool = true;
}

// Begins the lift of the target once the hero has reached it, or drops the vehicle already
// carried. It readies the vehicle and starts the clip; the move into the hand is left to
// AttachHeldVehicle.
void SuperHero_CharacterController::PickNearestVehicle() {
    if (isVehiclePickedUp) {
        DropVehicleWithDrag();
        return;
    }
    heldVehicle = currentTarget;
    if (heldVehicle) SetOutlineOf(*heldVehicle, false);
    if (engine::SceneObject* car = heldVehicle ? TrafficCarOf(*heldVehicle) : nullptr) {
        engine::SceneObject* wreck = SwapForWreck(*car);
        // Both references move on to the wreck together. A swap that yields no wreck empties both,
        // which leads into the cancel branch below.
        heldVehicle = currentTarget = wreck;
        if (wreck) engine::Log::Info("{}", wreck->name());
    }
    if (!heldVehicle) {
        // Nothing came of the target (a car without a wreck): the hero gets its controls back.
        CancelVehiclePick();
        return;
    }
    HoldForTheLift(heldVehicle);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool(kPick, true);
    VehicleFocus = true;
    // The charge goes when the lift starts, so an approach that is cancelled or that finds no
    // vehicle costs nothing. Dropping the vehicle later does not return it.
    SpendVehicleOrStone(kThrowVehicle);
}

// Summons a vehicle to the hero without an approach: a traffic car within 10 m if there is one,
// otherwise a copy of a wreck template. The car is the first one the sphere query lists; distances
// are not compared.
void SuperHero_CharacterController::PickNearestVehicleOnStand() {
    if (isVehiclePickedUp) {
        DropVehicleWithDrag();
        return;
    }
    colliders.clear();
    for (engine::Collider* near : engine::Physics::OverlapSphere(transform().position(), kSummonRadius))
        if (near->gameObject().CompareTag(TrafficCarTag)) colliders.emplace_back(near);
    // Emptied first, so that the test after the search tells whether this summon found something
    // and not what an earlier pick left behind.
    heldVehicle = {};
    Hub* hub = _HeroPlayerSkinsHandler.get();
    if (!colliders.empty()) {
        // The tagged collider can be a part of a car, so the object that owns its rigid body is
        // taken, or the collider's own object if it has no body.
        engine::RigidBody* body = power_strikes::StruckBody(*colliders.front());
        engine::SceneObject* vehicle = body ? &body->gameObject() : &colliders.front()->gameObject();
        heldVehicle = vehicle;
        // The swap is made when the object is itself the traffic car; anything else is lifted as
        // it is. A swap without a wreck leaves heldVehicle empty and ends the summon below.
        if (engine::SceneObject* car = TrafficCarOf(*vehicle); car == vehicle) heldVehicle = SwapForWreck(*car);
    } else if (hub && !hub->DummyVehicle.empty()) {
        // A wreck out of the air, one of the templates there are.
        const int pick = engine::Random::Range(0, static_cast<int>(hub->DummyVehicle.size()));
        if (const engine::SceneObject* wreck = hub->DummyVehicle[static_cast<std::size_t>(pick)].get()) {
            engine::SceneObject& copy = engine::Instantiate(
                *wreck, transform().position() + transform().up() * kWreckFromTheAir, engine::Quaternion::identity);
            // Switched on explicitly, whatever state the template is in. If the copy has a rigid
            // body, HoldForTheLift keeps it hanging 8 m up until it is attached to the hand.
            copy.SetActive(true);
            heldVehicle = &copy;
        }
    } else {
        engine::Log::Warning("SuperHero_CharacterController: no traffic car near and no wreck templates; nothing is "
                             "summoned.");
    }
    // Leaving here, before the clip, the buttons and the charge, means that a summon that finds
    // nothing costs nothing and leaves the HUD as it was.
    if (!heldVehicle) return;
    HoldForTheLift(heldVehicle);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool(kPick, true);
    if (hub) {
        SetShown(hub->PickVehicleButton, false);
        hub->AbilititesButtonState(false);
        hub->DisableAbilityAnimator();
        for (const Hub::ObjectRef* button : {&hub->PunchFollowButton, &hub->CancelVehicleButton, &hub->CancelPunchButton})
            SetShown(*button, false);
        HideRideButtons();
    }
    VehicleFocus = true;
    StopInactivityCheck();
    SpendVehicleOrStone(kThrowVehicle);
}

void SuperHero_CharacterController::PickUpNearestVehicle() { AttachHeldVehicle(false); }
void SuperHero_CharacterController::PickUpNearestVehicleAreaCheck() { AttachHeldVehicle(false); }

// Reads the list that the summon filled. Area rage and atomic rush clear and refill the same
// `colliders` list, so it holds the selection of whichever ran last.
void SuperHero_CharacterController::PickUpNearestVehicleOnStand() {
    if (colliders.empty()) return;
    // The references are tested again because a collider can be gone by the time the lift's clip
    // gets here.
    for (const engine::Ref<engine::Collider>& near : colliders)
        if (engine::RigidBody* body = near ? power_strikes::StruckBody(*near) : nullptr)
            body->SetInterpolation(engine::RigidbodyInterpolation::None);
    AttachHeldVehicle(true);
}

// The carried or pulled vehicle and the hero's own body do not push each other, in the hand or on the
// rope nor as it leaves them (it explodes or goes soon after).
void SuperHero_CharacterController::IgnoreCarried(engine::SceneObject& vehicle) {
    engine::Collider* own = gameObject().GetComponent<engine::Collider>();
    if (!own) return;
    std::vector<engine::Collider*> parts;
    vehicle.GetComponentsInChildren(parts, true);
    // Collisions are switched off pair by pair, so a collider added to the vehicle after this call
    // would still push the hero.
    for (engine::Collider* part : parts) engine::Physics::IgnoreCollision(*own, *part);
}

// Into the hand, seen through, with the carrying camera. A vehicle without renderers is carried too.
void SuperHero_CharacterController::AttachHeldVehicle(bool fromSummon) {
    engine::SceneObject* vehicle = heldVehicle.get();
    // The second test matters if the attach is asked for twice: SeeThrough would then save the
    // see-through material as the vehicle's own, and RestoreMaterials could no longer bring back
    // the real ones.
    if (!vehicle || isVehiclePickedUp) return;
    engine::RigidBody* body = vehicle->GetComponentInParent<engine::RigidBody>();
    if (body) body->SetInterpolation(engine::RigidbodyInterpolation::None);
    SeeThrough(*vehicle);
    attackbool = false;
    if (body) body->SetIsKinematic(true);
    // Without a hand the hero's own transform carries the vehicle. The throw and the drop fall
    // back the same way, so the launch starts from where the vehicle was held.
    engine::Transform* hand = handTransform ? handTransform.get() : &transform();
    vehicle->transform().SetParent(hand);
    vehicle->transform().SetPosition(hand->position());
    // The rotation is relative to the parent, so it has to follow SetParent; identity then means
    // turned exactly as the hand is.
    vehicle->transform().SetLocalRotation(engine::Quaternion::identity);
    SetHeroControls(true);
    vThirdPersonCamera* camera = _vThirdPersonCamera.get();
    // Tighter pitch limits while carrying, -20 to 30 degrees. The throw and the drop each set
    // their own wider ones, up to 75.
    hero_camera::SetPitchLimits(camera, -20, 30);
    hero_camera::SetDistance(camera, 3);
    if (camera) camera->cullingLayer = 0;
    vehicle->SetLayer(kCarriedLayer);
    IgnoreCarried(*vehicle);
    SetRotateWithCamera(true);
    LevelTheHero();
    // From here on both pick methods drop the vehicle instead of picking another.
    isVehiclePickedUp = true;
    Hub* hub = _HeroPlayerSkinsHandler.get();
    if (hub) {
        SetShown(hub->ThrowVehicleButton, true);
        SetShown(hub->FlyButton, false);
        SetShown(hub->JumpButton, false);
        // The summon did these steps when its clip started, so they are made here for a pick by
        // approach; the same goes for the inactivity check below.
        if (!fromSummon) {
            hub->AbilititesButtonState(false);
            hub->DisableAbilityAnimator();
            SetShown(hub->PunchFollowButton, false);
        }
        HideRideButtons();
    }
    VehicleFocus = true;
    if (!fromSummon) StopInactivityCheck();
}

// Saves the materials of the vehicle's renderers and shows it through the see-through one. Entry i
// of `renderers` belongs to entry i of `materialsList`, so the two lists must be filled and
// cleared together. They hold one vehicle at a time.
void SuperHero_CharacterController::SeeThrough(engine::SceneObject& vehicle) {
    std::vector<engine::Renderer*> found;
    vehicle.GetComponentsInChildren(found, true);
    renderers.clear();
    materialsList.clear();
    for (engine::Renderer* renderer : found) {
        renderers.emplace_back(renderer);
        // Saved before the swap, and also when there is no see-through material, so that restoring
        // works either way.
        materialsList.push_back(renderer->sharedMaterials());
        // The replacement list is as long as the original: a renderer with three materials gets
        // the see-through one three times, so no slot keeps its old look.
        if (TranparentMaterial)
            renderer->SetSharedMaterials(
                std::vector<std::shared_ptr<engine::Material>>(renderer->sharedMaterials().size(), TranparentMaterial));
    }
}

// Each renderer gets back the materials it had itself before the pick.
void SuperHero_CharacterController::RestoreMaterials() {
    // Works from the saved lists and not from heldVehicle, so the drop can call it after that
    // reference is cleared. Renderers that have gone are skipped.
    for (std::size_t i = 0; i < renderers.size() && i < materialsList.size(); ++i)
        if (engine::Renderer* renderer = renderers[i].get()) renderer->SetSharedMaterials(materialsList[i]);
}

void SuperHero_CharacterController::ThrowVehcileButton() {
    ThrowHeldVehicle();
    // Cleared here as well because ThrowHeldVehicle returns early, without touching the flag, when
    // nothing is held.
    PickVehicleBool = false;
}

// Launches the held vehicle and puts the hero, camera and HUD back to normal. The impulse must be
// worked out before currentTarget is cleared, and the release must come before heldVehicle is.
void SuperHero_CharacterController::ThrowHeldVehicle() {
    engine::SceneObject* vehicle = heldVehicle.get();
    if (!vehicle) return;
    RestoreMaterials();
    engine::RigidBody* body = vehicle->GetComponentInParent<engine::RigidBody>();
    // Has to come before AddForce, since a kinematic body does not respond to forces.
    if (body) body->SetIsKinematic(false);
    const engine::Vector3 hand = handTransform ? handTransform->position() : transform().position();
    engine::Vector3 impulse;
    // A target takes precedence over an aimed point. A hitPosition of exactly zero counts as no
    // aimed point, and the throw then follows the camera's view.
    if (currentTarget) {
        impulse = (currentTarget->transform().position() - hand) * kThrowAtTarget;
    } else if (hitPosition == engine::Vector3::zero) {
        impulse = hero_camera::LookDirection() * kThrowAhead;
    } else {
        impulse = (hitPosition - hand) * kThrowAhead;
    }
    if (body) body->AddForce(impulse, engine::ForceMode::Impulse);
    // Puts the wreck into heldVehicles before its timer starts, because the timer hands that list
    // to ExplodeIfWaiting when the delay is over.
    ReleaseHeldVehicle();
    StartRoutine(DestroyHeldVehicleAfterSeconds(vehicle, kThrownWreckDelay));
    vThirdPersonCamera* camera = _vThirdPersonCamera.get();
    hero_camera::SetDistance(camera, 2);
    if (body) body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    heldVehicle = {};
    isVehiclePickedUp = false;
    if (camera) camera->cullingLayer = kCameraMaskAfterThrow;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool(kPick, false);
    SetHeroControls(true);
    SetRotateWithCamera(false);
    currentTarget = {};
    PickVehicleBool = false;
    hero_camera::SetPitchLimits(camera, -25, 75);
    Hub* hub = _HeroPlayerSkinsHandler.get();
    // Without a hub there are no buttons or default camera values to restore; the vehicle,
    // animator and controls are already done by this point.
    if (!hub) {
        VehicleFocus = false;
        return;
    }
    SetShown(hub->ThrowVehicleButton, false);
    for (const Hub::ObjectRef* button : {&hub->PickVehicleButton, &hub->FlyButton, &hub->JumpButton})
        SetShown(*button, true);
    hub->AbilititesButtonState(true);
    // A flying hero gets its flight camera here, whose 0.5 m replaces the 2 m set above.
    if (!hub->Flying) {
        hub->EnableAbilityAnimator();
        hub->SetDefaultCamera_Values();
        if (camera) camera->clipPlaneMargin = 1;
    } else if (camera) {
        hero_camera::SetDistance(camera, 0.5f);
        camera->lerpState.right = 0.1f;
        camera->currentState.height = 1;
        camera->lerpState.height = 0.65f;
        camera->currentState.rotationOffSet.x = 5;
    }
    hub->MotorbikeBool = hub->Flying;
    VehicleFocus = false;
}

// What a throw and a drop share: the wreck out of the hand, waiting for its timer, ready to hit a car.
void SuperHero_CharacterController::ReleaseHeldVehicle() {
    // Dereferenced without a test, so callers must have checked heldVehicle and must not have
    // cleared it yet.
    engine::SceneObject& vehicle = *heldVehicle;
    heldVehicles.emplace_back(&vehicle);
    // The layer goes to 0 whatever it was before the pick; the earlier one is not saved.
    vehicle.SetLayer(0);
    SetOutlineOf(vehicle, true);
    vehicle.transform().SetParent(nullptr, true);
    if (auto* impact = vehicle.GetComponent<StonePhysics>()) impact->hasHitCar = false;
}

// Lets go of the held vehicle with a gentle toss. It shares ReleaseHeldVehicle with the throw, but
// sets a velocity instead of adding an impulse, so the vehicle's mass does not change how it
// leaves the hand, and its wreck waits 2 s instead of 1 s.
void SuperHero_CharacterController::DropVehicleWithDrag() {
    engine::SceneObject* vehicle = heldVehicle.get();
    if (!vehicle) return;
    engine::RigidBody* body = vehicle->GetComponentInParent<engine::RigidBody>();
    ReleaseHeldVehicle();
    if (body) {
        // Made non-kinematic before the velocity is set, as a kinematic body would not keep it.
        body->SetIsKinematic(false);
        const engine::Transform* hand = handTransform ? handTransform.get() : &transform();
        body->SetVelocity(hand->forward() * StoneForwardForce + engine::Vector3::up * StoneupwardForce +
                          hand->right() * dragSpeed);
        body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    }
    StartRoutine(DestroyHeldVehicleAfterSeconds(vehicle, kDroppedWreckDelay));
    heldVehicle = {};
    isVehiclePickedUp = false;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool(kPick, false);
    RestoreMaterials();
    SetRotateWithCamera(false);
    Hub* hub = _HeroPlayerSkinsHandler.get();
    if (hub) hub->SetDefaultCamera_Values();
    vThirdPersonCamera* camera = _vThirdPersonCamera.get();
    if (camera) camera->cullingLayer = kCameraMaskAfterThrow;
    PickVehicleBool = false;
    SetHeroControls(true);
    // Set after SetDefaultCamera_Values, so these limits hold whatever that call has put in place.
    hero_camera::SetPitchLimits(camera, -20, 75);
    currentTarget = {};
    VehicleFocus = false;
    if (!hub) return;
    SetShown(hub->ThrowVehicleButton, false);
    for (const Hub::ObjectRef* button : {&hub->PickVehicleButton, &hub->FlyButton, &hub->JumpButton})
        SetShown(*button, true);
    hub->AbilititesButtonState(true);
    hub->EnableAbilityAnimator();
    hub->MotorbikeBool = hub->Flying;
}

// Ends a pick that has not reached the lift and brings the HUD back. No charge is returned because
// none has been spent: that happens when the lift starts.
void SuperHero_CharacterController::CancelVehiclePick() {
    EndApproach();
    Hub* hub = _HeroPlayerSkinsHandler.get();
    if (hub) {
        // On foot the whole set of power buttons becomes usable again. In flight it is just the
        // pick and punch-follow buttons, through the two calls after this block.
        if (!hub->Flying) {
            for (const Hub::ObjectRef* button :
                 {&hub->PickStoneButton, &hub->LazerEyeButton, &hub->ThunderClapButton, &hub->AtomicRushButton,
                  &hub->AreaDamage, &hub->PlayerAbilititesButton, &hub->PlayerGunsButton, &hub->PickVehicleButton,
                  &hub->PunchFollowButton})
                SetInteractable(*button, true);
            hub->MotorbikeBool = true;
            hub->EnableAbilityAnimator();
        }
        SetInteractable(hub->PickVehicleButton, true);
        SetInteractable(hub->PunchFollowButton, true);
        SetShown(hub->ThrowVehicleButton, false);
        SetShown(hub->PickVehicleButton, true);
        if (hub->GorillaSpawnBool) SetShown(hub->GorillaCanvas, true);
        for (const Hub::ObjectRef* button : {&hub->CancelPunchButton, &hub->CancelVehicleButton})
            SetShown(*button, false);
        SetShown(hub->FlyButton, true);
        SetShown(hub->JumpButton, true);
    }
    VehicleFocus = false;
    if (hub) hub->SetDefaultCamera_Values();
    LevelTheHero();
    StopInactivityCheck();
    // Replaces the true set above for a hero on foot, so MotorbikeBool ends up equal to Flying, as
    // it does after a throw or a drop.
    if (hub) hub->MotorbikeBool = hub->Flying;
}

// ---- Shared steps ------------------------------------------------------------------------------

void SuperHero_CharacterController::SpendVehicleOrStone(int power) {
    // The shared way to spend a charge: the area powers pass 0, 1 or 2 and the picks pass 4.
    // Without a hub nothing is spent, yet the power still runs.
    if (Hub* hub = _HeroPlayerSkinsHandler.get()) hub->SpendCharge(power);
}

// The ride and car-entry buttons go while the hero's hands are busy; so does the ride.
void SuperHero_CharacterController::HideRideButtons() {
    // Comes before the hub test, so the car-entry buttons are hidden even without a hub.
    power_strikes::HideCarEntryButtons();
    Hub* hub = _HeroPlayerSkinsHandler.get();
    if (!hub) return;
    SetShown(hub->MotorCycleEnterButton, false);
    SetShown(hub->MotorCycleSpwanButton, false);
    hub->MotorbikeBool = false;
}

// Takes out the pitch and keeps heading and roll: angles of (35, 90, 0) become (0, 90, 0). A
// flying hero keeps its pitch; without a hub the hero counts as not flying and is levelled.
void SuperHero_CharacterController::LevelTheHero() {
    const Hub* hub = _HeroPlayerSkinsHandler.get();
    if (hub && hub->Flying) return;
    const engine::Vector3 euler = transform().eulerAngles();
    transform().SetEulerAngles({0, euler.y, euler.z});
}

void SuperHero_CharacterController::StopInactivityCheck() {
    // The pending call is found by its name, so this string has to match the one it was scheduled
    // with.
    CancelInvoke("CheckPlayerMovement");
    isMovementStopped = true;
}

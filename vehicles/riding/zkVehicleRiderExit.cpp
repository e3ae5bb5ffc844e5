// The rider seated and on its way out: the seat lock and the controller's restore, the exit point,
// leaving by the door, thrown out, or interrupted.
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/character/vHeadTrack.h"
#include "vehicles/riding/VehicleEntryExtension.h"
#include "vehicles/riding/VehicleRiderAnimator.h"
#include "vehicles/riding/zkVehicleAssistant.h"
#include "vehicles/riding/zkVehicleRider.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Level and of unit length, or zero when too short.
Vector3 LevelDirection(const Vector3& v) { return Vector3::ProjectOnPlane(v, Vector3::up).normalized(); }

}  // namespace

// Drops pitch and roll and keeps only the heading, so a rider leaving a vehicle tilted on a slope
// stands upright. It needs a forward that is not straight up or down, since the projection would
// then be zero and give no heading.
void zkVehicleRider::FaceLevelForward() {
    const Vector3 forward = Vector3::ProjectOnPlane(tr->forward(), Vector3::up);
    tr->SetRotation(Quaternion::LookRotation(forward));
}

// The capsule goes off only when a controller was found and locked. It stays off until
// EnterActionState gives it the riding size and enables it again.
void zkVehicleRider::ApplySeatLock() {
    if (!SetControllerSeated(true)) return;
    SetCapsuleEnable(Capsule(), false);
}

// Locks the controller into the seat (through the hold that boarding took) or gives it back: the locks,
// the ground check and the animations, and a body that rides kinematic without gravity; given back,
// also the capsule and the camera state. The controller, or null when it never found it.
zkThirdPersonController* zkVehicleRider::SetControllerSeated(bool seated) {
    zkThirdPersonController* controller = Controller();
    if (!controller || !tpInput) return nullptr;  // never found its controller: nothing to lock or give back
    zkThirdPersonController& cc = *controller;
    // The movement flags are cleared both on boarding and on leaving, so that no crouch, jump or
    // sprint begun before the change carries on after it.
    cc.isCrouching = false;
    cc.isGrounded = true;
    cc.isJumping = false;
    cc.isSprinting = false;
    cc.isStrafing = false;
    cc.ResetInputAnimatorParameters();
    if (!seated) {
        cc.verticalVelocity = 0;
        // Every lock set below was taken through the hold in this rider's name, so one release
        // gives them all back, including those that EnterActionState and ExitEntry add later.
        cc.hold.Release(*this);
        return controller;
    }
    for (HeroSwitch locked :
         {HeroSwitch::DisableCheckGround, HeroSwitch::DisableAnimations, HeroSwitch::LockBasicInput,
          HeroSwitch::LockMoveInput, HeroSwitch::LockMovement, HeroSwitch::LockRotation, HeroSwitch::LockSetMoveSpeed})
        cc.hold.Set(*this, locked, true);
    cc.verticalVelocity = 0;
    cc.hold.Set(*this, HeroSwitch::UseGravity, false);
    cc.hold.Set(*this, HeroSwitch::IsKinematic, true);
    // Speed left over from walking is cleared, so that the character has none of its own while the
    // vehicle carries it.
    if (engine::RigidBody* body = cc._rigidbody.get()) body->SetVelocity(Vector3::zero);
    return controller;
}

void zkVehicleRider::RestoreController() {
    const zkThirdPersonController* controller = SetControllerSeated(false);
    if (!controller) return;
    const zkThirdPersonController& cc = *controller;
    // Undoes what EnterActionState did to the head tracking, where all three body weights were set
    // to zero for the ride.
    if (vHeadTrack* head = headTrack.get()) {
        head->freeBodyWeight = oldHeadTrackFreeBodyWeight;
        head->strafeBodyWeight = oldHeadTrackStrafeBodyWeight;
        head->aimingBodyWeight = oldHeadTrackAimingBodyWeight;
    }
    if (inventoryCamera) {
        inventoryCamera->SetCullingMask(oldCullingMask);
        inventoryCamera->transform().SetLocalPosition(oldInventoryCameraPosition);
        inventoryCamera->transform().SetLocalEulerAngles(oldInventoryCameraEuler);
    }
    // Back from the riding size to the controller's own default height and centre.
    SetCapsuleCollider(Capsule(), cc.colliderHeightDefault, cc.colliderCenterDefault);
    if (tpInput->tpCamera) tpInput->tpCamera->lockCamera = false;
    SetVehicleRiderState(VehicleRidingState::None);
    SetVehicleRidingModeState(VehicleRidingMode::None);
    // The entry is dropped last. Callers that still need it, as ExitActionState does when it tells
    // the vehicle, must use it before they restore the controller.
    ForgetEntry();
}

// ---- seated

void zkVehicleRider::EnterActionState() {
    // Being seated already ends the call, so the camera pose saved below can't be overwritten with
    // the seat's own pose by a second call.
    if (VehicleRiderState() == VehicleRidingState::Riding) return;
    if (vehicleAssistant) vehicleAssistant->EnterActionState(*this);
    // The animation may end slightly off the seat. Zeroing the local pose puts the rider exactly
    // on its parent's origin and removes that remainder.
    tr->SetLocalPosition(Vector3::zero);
    tr->SetLocalRotation(Quaternion::identity);
    const VehicleEntrySeat* seat = Seat();
    if (vHeadTrack* head = headTrack.get()) head->freeBodyWeight = head->strafeBodyWeight = head->aimingBodyWeight = 0;
    if (inventoryCamera) {
        // A layer name that doesn't exist gives a negative index, which must not be used as a
        // shift. With layer 8 the mask gains the bit 1 << 8, that is 256, and keeps its other
        // bits.
        if (const int layer = engine::LayerMask::NameToLayer("Vehicle"); layer >= 0)
            inventoryCamera->SetCullingMask(inventoryCamera->cullingMask() | (1 << layer));
        engine::Transform& camera = inventoryCamera->transform();
        // Saved before the seat's values overwrite them, and saved even without a seat, because
        // RestoreController writes them back whenever there is an inventory camera.
        oldInventoryCameraPosition = camera.localPosition();
        oldInventoryCameraEuler = camera.localEulerAngles();
        if (seat) {
            camera.SetLocalPosition(seat->inventoryCameraLocalPosition);
            camera.SetLocalEulerAngles(seat->inventoryCameraLocalEuler);
        }
    }
    if (zkThirdPersonController* controller = Controller())
        controller->hold.Set(*this, HeroSwitch::LockBasicInput, true);
    // Sized before it is enabled, so that the standing capsule is never active inside the vehicle.
    SetCapsuleCollider(Capsule(), ridingCapsuleColliderHeight, ridingCapsuleColliderCenter);
    SetCapsuleEnable(Capsule(), true);
    // Boarding may have run at another animation speed; the ride itself plays at normal speed.
    SetAnimationSpeed(1);
    SetVehicleRiderState(VehicleRidingState::Riding);
    const zkVehicleEntry* entry = vehicleEntry.get();
    // Only an entry that allows driving makes the rider a driver; any other entry, or none, makes
    // it a passenger.
    SetVehicleRidingModeState(entry && entry->canDrive ? VehicleRidingMode::Driving : VehicleRidingMode::Riding);
    hasInterrupted = false;
    OnStartAction.Invoke();
}

// ---- leaving

void zkVehicleRider::ExitVehicle() {
    // Works only from the seated state, so a press while boarding or already leaving does nothing.
    if (VehicleRiderState() != VehicleRidingState::Riding || lockInput || !vehicleAssistant) return;
    const zkThirdPersonController& cc = *Controller();
    // Evaluated before the speed test, because it also fills exitPosition and exitRotation for the
    // animated exit. The result itself matters only to that exit: above the speed limit the rider
    // is thrown out even when the exit point is blocked.
    const bool ok = ExitEntryCondition(cc.colliderRadiusDefault, cc.colliderHeightDefault);
    // With a minimum of 10, a vehicle at 12 throws the rider out, while at 8 it lets the rider use
    // the door if the exit point is free.
    if (useForceExitRagdoll && vehicleAssistant->speed >= minForceExitVehicleSpeed) {
        const zkVehicleEntry* entry = vehicleEntry.get();
        const Vector3 direction = entry && entry->exitCheckPoint
                                      ? LevelDirection(entry->exitCheckPoint->position() - tr->position())
                                      : Vector3{};
        // Sender and direction must be taken now, since ExitByRagdoll starts with Interrupt, which
        // lets go of the vehicle and the entry.
        forceExitDamage.sender = vehicleAssistant->tr;
        forceExitDamage.activeRagdoll = true;
        ExitByRagdoll(forceExitDamage, direction, exitRagdollForce);
        ResetHubAfterForcedExit();
        return;
    }
    // The call is virtual, so a rider with weapons locks them before the base exit begins.
    if (ok) ExitEntry(true);
}

// The standing point is tested where the character would stand: an obstacle already inside the
// character's radius there counts, so the overlap is checked as well as the short sweep.
bool zkVehicleRider::ExitEntryCondition(float radius, float height) {
    if (!vehicleAssistant || !vehicleAssistant->ExitEntryCondition()) return false;
    const zkVehicleEntry* entry = vehicleEntry.get();
    if (!entry || !entry->exitCheckPoint) return false;
    const Vector3 d = entry->exitCheckPoint->position() - tr->position();
    // The direction is flattened after it was normalized and then scaled by the full distance,
    // which gives the exit point's horizontal place at the rider's own height. For d = (3, -4, 0)
    // the length is 5 and the direction (0.6, -0.8, 0); flattened and scaled it is (3, 0, 0).
    Vector3 dir = d.normalized();
    dir.y = 0;
    const Vector3 p = tr->position() + dir * d.magnitude();
    engine::RaycastHit hit;
    const bool blocked = engine::Physics::CheckSphere(p, radius, exitObstacleLayerMask) ||
                         engine::Physics::SphereCast(p, radius, dir, hit, 0.01f, exitObstacleLayerMask);
    if (blocked) {
        if (debugMode) engine::Log::Warning("[ZRK-VehicleRider]There is an obstacle on the Exit point");
        return false;
    }
    // The ray starts one character height above the point and looks down, so ground somewhat
    // higher than the rider's origin is found too. The hit becomes the standing position.
    if (!engine::Physics::Raycast(p + Vector3::up * height, Vector3::down, hit, engine::Physics::Infinity,
                                  exitGroundLayerMask)) {
        if (debugMode) engine::Log::Warning("[ZRK-VehicleRider]There is no ground detected");
        return false;
    }
    exitPosition = hit.point;
    // The character will face the way the exit point faces, levelled so that it doesn't lean.
    Vector3 away = entry->exitCheckPoint->forward();
    away.y = 0;
    exitRotation = Quaternion::LookRotation(away);
    return true;
}

// Leaving at once puts the character where a rider leaving by the door stands, outside the vehicle.
void zkVehicleRider::ExitEntry(bool useAnimation) {
    if (VehicleRiderState() != VehicleRidingState::Riding) return;
    // Detached first, so that the vehicle's movement no longer carries the character and the
    // levelled heading is set in world space.
    tr->SetParent(nullptr);
    FaceLevelForward();
    // Off while the character passes through the door, so that it doesn't collide with the
    // vehicle.
    SetCapsuleEnable(Capsule(), false);
    if (isPlayer) OnStartRiderExit.Invoke();
    const zkVehicleEntry* entry = vehicleEntry.get();
    if (!useAnimation) {
        if (entry && entry->exitCheckPoint) tr->SetPosition(entry->exitCheckPoint->position());
        // Finishes at once: the state goes from Riding straight to None without passing through
        // Exit.
        ExitActionState(false);
        return;
    }
    const VehicleEntrySeat* seat = Seat();
    // On a multi-seat vehicle the seat's duration sets the pace: a duration of 2 gives speed 0.5,
    // so a one-second clip takes two seconds.
    SetAnimationSpeed(IsMultiSeat() && seat ? 1.0f / seat->duration : 1.0f);
    // From here LateUpdate hands each frame to MatchExit, which ends in ExitActionState.
    SetVehicleRiderState(VehicleRidingState::Exit);
    if (vehicleAssistant) vehicleAssistant->ExitEntry(vehicleEntry.get(), *this, 0);
    zkThirdPersonController* controller = Controller();
    if (!controller || !tpInput) return;  // never found its controller: nothing to lock or give back
    HeroHold& hold = controller->hold;
    for (HeroSwitch locked :
         {HeroSwitch::LockBasicInput, HeroSwitch::LockMoveInput, HeroSwitch::LockMovement, HeroSwitch::LockRotation})
        hold.Set(*this, locked, true);
    if (vehicleAssistant) hold.ChangeCameraState(*this, vehicleAssistant->boardingCameraState, true);
    // A walk clip, when the entry has one, plays first, and MatchWalk then blends into the seat's
    // exit clip. Otherwise the exit clip starts directly.
    const zkMatchTarget* walk = ExitMatchTarget();
    if (walk && walk->matchTarget && !walk->animation.empty())
        PlayState(walk->animation);
    else if (seat)
        PlayState(VehicleRiderAnimator::Name(seat->exitAnimation));
}

void zkVehicleRider::ExitActionState(bool /*byRagdoll*/) {
    // Clearing the flag before anything else makes a second call, even one made from the vehicle's
    // callbacks below, return here.
    if (!isOnAction) return;
    isOnAction = false;
    if (zkVehicleAssistant* vehicle = vehicleAssistant.get()) {
        vehicle->SetVehicleCameraController(this, false);
        // The vehicle is told while the entry is still known, before the references are dropped.
        vehicle->ExitActionState(vehicleEntry.get(), *this);
    }
    vehicleAssistant.Reset();
    RestoreController();
    OnFinishAction.Invoke();
}

// Either sign is enough, so boarding and leaving count as well as sitting.
bool zkVehicleRider::InVehicle() const { return isOnAction || VehicleRiderState() != VehicleRidingState::None; }

// Ends the ride from any stage, without animation and without moving the character to the exit
// point.
void zkVehicleRider::Interrupt() {
    if (!InVehicle()) return;
    isOnAction = false;
    zkVehicleAssistant* vehicle = vehicleAssistant.get();
    // Read before the vehicle is told and its reference reset. Further down the local pointer
    // serves only to tell whether there was a vehicle.
    const Vector3 vehicleVelocity = vehicle && vehicle->rb ? vehicle->rb->velocity() : Vector3::zero;
    if (vehicle) vehicle->Interrupt(*this);
    vehicleAssistant.Reset();
    tr->SetParent(nullptr);
    FaceLevelForward();
    // A multi-seat exit may have been cut short at its own pace.
    SetAnimationSpeed(1);
    RestoreController();
    // Once the body is dynamic again, so that the velocity holds.
    if (applyVehicleSpeedOnExit && vehicle) SetRigidbodyVelocity(vehicleVelocity);
    hasInterrupted = true;
    OnInterruptedAction.Invoke();
}

void zkVehicleRider::ExitByRagdoll(const vDamage& damage, const Vector3& direction, float force) {
    Interrupt();
    // Set after Interrupt, so it replaces any velocity taken over from the vehicle. The force acts
    // as a speed: a unit direction and a force of 6 ask for a velocity of length 6.
    SetRigidbodyVelocity(direction * force);
    ApplyDamage(gameObject(), damage);
}

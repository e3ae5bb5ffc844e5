/*
 * Runs a physics-kit car for its riders. A driver's arrival sets isOnAction, which opens the crash
 * check in PhysicsUpdate and the weapon buttons in Update, while a player's arrival also moves the
 * view from the hero's camera to the vehicle's or the HUD's. The base class drives the way out and
 * calls back into SetVehicleCameraController with enable false, which undoes the camera handover
 * piece by piece. Both directions share the saved lock-on camera, its flag and the hold on the
 * hero's controller, so whatever one side takes the other must return.
 */
#include "vehicles/riding/zkCarAssistantXVB.h"

#include "abilities/core/ZRKVector.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/car_physics/XVB_Settings.h"
#include "kits/minimap/MiniMapItem.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "modes/stunts/CarHandler.h"
#include "vehicles/riding/zkVehicleCamera.h"
#include "vehicles/riding/zkVehicleRider.h"
#include "vehicles/weapons/zkVWRocketLauncher.h"

using engine::QueryTriggerInteraction;
using engine::Vector3;

bool zkCarAssistantXVB::IsGrounded() const {
    // Reads the last cast and runs none itself, so DetectGround has to come first when a current
    // answer matters, as in ExitEntryCondition.
    return groundCaster.isDetected && groundCaster.distance <= minGroundDistance;
}

void zkCarAssistantXVB::OnCreate() {
    zkVehicleAssistant::OnCreate();
    xvb = GetComponent<XVB_CarController>();
    // Being available stands for having found the controller, which is why Start uses xvb without
    // a null check after testing IsAvailable.
    if (xvb) SetAvailable(true);
}

// The car's mass as it starts is the mass it goes back to once it is left at rest.
void zkCarAssistantXVB::Start() {
    zkVehicleAssistant::Start();
    if (rb) originMass = rb->mass();
    if (!IsAvailable()) return;
    originXvbUseDamage = xvb->useDamage;
    xvb->canControl = true;
    // With no rider and no auto drive this leaves the engine alone; what it does here is enable
    // the launchers with the car's transform and body.
    SetVehicleController(nullptr, true, false);
    gunInput.useInput = static_cast<bool>(gunLauncher);
    rocketInput.useInput = static_cast<bool>(rocketLauncher);
}

void zkCarAssistantXVB::PhysicsUpdate() {
    // The base step measures speed from the body, and DetectCrash compares that fresh value, so
    // the order matters.
    zkVehicleAssistant::PhysicsUpdate();
    if (isOnAction) DetectCrash();
}

void zkCarAssistantXVB::Update() {
    zkVehicleAssistant::Update();
    if (!IsAvailable() || !isOnAction) return;
    GunLaunchInput();
    RocketLaunchInput();
}

// Only a car fast enough to crash looks ahead. The damage of the throw is worked out for this crash;
// the record stays as the scene set it.
void zkCarAssistantXVB::DetectCrash() {
    if (!useCrashRagdoll || speed < crashVelocity.origin) return;
    // The cast runs along the car's forward direction, so an obstacle within the caster's reach
    // counts as the crash before the bodies touch.
    crashCaster.Cast(*tr, tr->forward(), tr->rotation(), tr->lossyScale(), obstacleLayerMask,
                     QueryTriggerInteraction::Ignore, this);
    if (!crashCaster.isDetected) return;
    crashVelocity.current = speed;
    const float k = crashVelocity.origin == 0 ? 0.0f : engine::Mathf::Clamp01(speed / crashVelocity.origin);
    vDamage damage = crashDamage;
    if (crashDamageByVelocity) damage.damageValue = static_cast<int>(static_cast<float>(damage.damageValue) * k);
    const float force = crashForceByVelocity ? crashRagdollForce * k : crashRagdollForce;
    damage.sender = crashCaster.hit.collider ? &crashCaster.hit.collider->transform() : nullptr;
    damage.activeRagdoll = true;
    // The base method sets speed to 0 and throws out just the riders whose seat is Occupied; one
    // still climbing in or out stays with the car.
    ApplyRagdollForce(damage, ragdollMass, ZRKVector::UpAngleDirection(upwardAngle, tr->forward()), force);
}

void zkCarAssistantXVB::DetectGround() {
    groundCaster.Cast(*tr, -tr->up(), tr->rotation(), tr->lossyScale(), groundLayerMask,
                      QueryTriggerInteraction::Ignore, this);
}

bool zkCarAssistantXVB::EnterEntryCondition() {
    // A car on its roof or without health refuses new riders even while its controller is still
    // there.
    return IsAvailable() && currentHealth > 0 && !entryList.empty() && !IsOverturned();
}

bool zkCarAssistantXVB::ExitEntryCondition() {
    // The speed limit holds only while the controller exists: with a limit of 5, a car at 8 keeps
    // its rider, but a wreck whose xvb is gone skips the test. A dead car also lets riders out in
    // the air.
    if (xvb && speed > maxExitVehicleSpeed) {
        if (debugMode) engine::Log::Warning("[ZRK-CarRider]The current speed exeeds the maxGetOffVehicleSpeed");
        return false;
    }
    DetectGround();
    return IsGrounded() || isDead;
}

bool zkCarAssistantXVB::EnterEntry(zkVehicleEntry* entry, zkVehicleRider& rider) {
    // The base call claims the seat and may refuse; the rider is tied to this car only after it
    // succeeds, so a refusal leaves vehicleAssistant as it was.
    if (!zkVehicleAssistant::EnterEntry(entry, rider)) return false;
    rider.vehicleAssistant = this;
    return true;
}

void zkCarAssistantXVB::EnterActionState(zkVehicleRider& rider) {
    // Only a driver puts the car in action: leaving clears it only for a door that drives, so a
    // passenger who set it would leave the car driven, its gun firing on the hero's trigger.
    const zkVehicleEntry* entry = rider.vehicleEntry.get();
    if (entry && entry->canDrive) isOnAction = true;
    SetVehicleController(&rider, true, false);
    if (rider.isPlayer) {
        isPlayerOnBoard = true;
        SetVehicleCameraController(&rider, true);
    }
    // Occupied ends the Enter state. The door routine waits for this before closing, and a crash
    // throws out a rider only from this state on.
    if (VehicleEntrySeat* seat = rider.Seat()) seat->seatState = VehicleSeatState::Occupied;
    OnStartAction.Invoke();
}

void zkCarAssistantXVB::SetVehicleController(zkVehicleRider* rider, bool enable, bool autoDrive) {
    // Without a controller nothing below runs, the launchers included.
    if (!xvb) return;
    if (enable) {
        // Someone takes the car while it is still waiting to come to rest. The wait must be
        // stopped, or its callback could freeze the body during the ride; the mass it would have
        // restored is therefore restored here.
        if (WaitUntilStabledCoroutine) {
            StopRoutine(WaitUntilStabledCoroutine);
            WaitUntilStabledCoroutine = {};
            if (rb) rb->SetMass(originMass);
        }
        const zkVehicleEntry* entry = rider ? rider->vehicleEntry.get() : nullptr;
        // A passenger passes through here without starting the engine; that takes an entry that
        // drives, or auto drive.
        if (autoDrive || (entry && entry->canDrive)) {
            xvb->canControl = true;
            if (!xvb->engineRunning) xvb->StartEngine();
            lastGear = xvb->currentGear();
            if (autoDrive) isOnAction = true;
        }
    } else {
        speed = 0;
        if (autoDrive) isOnAction = false;
        // One wait at a time: a second switch-off while the car still rolls keeps the running
        // routine. When the kit's autoReset is on, no wait is started at all.
        if (!XVB_Settings::Instance().autoReset && !WaitUntilStabledCoroutine)
            WaitUntilStabled([this] {
                if (rb) rb->SetMass(originMass);
                // With enable false this freezes the body if useFreeze is set and otherwise leaves
                // its constraints untouched.
                SetVehicleRigidbody(false, useFreeze);
            });
    }
    if (gunLauncher) gunLauncher->SetEnable(tr.get(), rb.get(), enable);
    if (rocketLauncher) rocketLauncher->SetEnable(tr.get(), rb.get(), enable);
}

void zkCarAssistantXVB::SetVehicleCameraController(zkVehicleRider* rider, bool enable) {
    if (enable) {
        // The HUD is offered the car only after the vehicle camera was found and handed over, and
        // only for the player.
        if (rider && rider->isPlayer && GiveCamera(*rider)) HandToCarHud();
        return;
    }
    if (rider && rider->isPlayer) TakeCameraBack(*rider);
    if (vehicleCamera) {
        vehicleCamera->SetMainTarget(nullptr, VehicleCameraMode::None, nullptr, nullptr, nullptr, nullptr, nullptr);
        vehicleCamera->gameObject().SetActive(false);
    }
    TakeBackFromCarHud();
    // Cleared last, since the steps above still use it. The next ride finds it empty, so
    // GiveCamera searches the scene again.
    vehicleCamera.Reset();
}

bool zkCarAssistantXVB::GiveCamera(zkVehicleRider& rider) {
    if (!vehicleCamera && !FindVehicleCamera()) return false;
    if (zkTargetManager* lockOn = zkTargetManager::Instance()) {
        // The flag records that a camera was saved, because the saved one may itself be empty and
        // could not tell the two cases apart.
        oldLockOnCamera = lockOn->mainCamera;
        lockOn->mainCamera = vehicleMainCamera;
        lockOnCameraTaken_ = true;
    }
    // The body moves in physics steps; interpolation smooths the frames between them, which a
    // camera following the car would otherwise show as jitter.
    if (rb) rb->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    const VehicleEntrySeat* seat = rider.Seat();
    vehicleCamera->SetMainTarget(tr.get(), defaultCameraMode, seat ? seat->cameraPivot.get() : nullptr,
                                 outsidePivot.get(), insideModeData, outsideModeData, orbitModeData);
    vehicleCamera->gameObject().SetActive(true);
    // The hero's own camera is off while the vehicle's drives; it comes back when the car gives the
    // camera back, or when the car is gone.
    zkThirdPersonController* controller = rider.tpInput ? rider.tpInput->cc.get() : nullptr;
    if (controller && rider.tpInput->tpCamera) {
        // The hold is keyed by this car, so the Release in TakeCameraBack ends exactly what was
        // taken here.
        controller->hold.Acquire(*this, nullptr);
        controller->hold.Set(*this, HeroSwitch::CameraActive, false);
        rider.tpInput->tpCamera->Init();
    }
    if (vehicleMainCamera) {
        rider.SetHeadTrackCamera(vehicleMainCamera.get());
        rider.SetPalomirCamera(vehicleMainCamera.get());
    }
    return true;
}

void zkCarAssistantXVB::TakeCameraBack(zkVehicleRider& rider) {
    // The lock-on gets back the camera it had, also when that was none (it then takes the scene's
    // main camera again, not the vehicle camera switched off).
    zkTargetManager* lockOn = zkTargetManager::Instance();
    if (lockOn && lockOnCameraTaken_) lockOn->mainCamera = oldLockOnCamera;
    // A second call must not write the emptied oldLockOnCamera into the lock-on, so the flag drops
    // together with the saved camera.
    lockOnCameraTaken_ = false;
    oldLockOnCamera.Reset();
    if (rb) rb->SetInterpolation(engine::RigidbodyInterpolation::None);
    if (zkThirdPersonController* controller = rider.tpInput ? rider.tpInput->cc.get() : nullptr)
        controller->hold.Release(*this);
    if (vehicleMainCamera) {
        rider.ResetHeadTrackCamera();
        rider.ResetPalomirCamera();
    }
}

// The game's car HUD drives the car with its own camera, shown while the car is driven.
void zkCarAssistantXVB::HandToCarHud() {
    HeroUIManager* hud = HeroUIManager::instance.get();
    if (!hud || !hud->UseXvbCamera || !hud->XVB_Camera) return;
    engine::SceneObject& car = gameObject();
    hud->CurrentXvbCar = &car;
    // Forces do not move a kinematic body, so the car must be dynamic before its controller can
    // drive it.
    if (rb) rb->SetIsKinematic(false);
    hud->XVB_Camera->SetTarget(tr.get());
    hud->XVB_Camera->gameObject().SetActive(true);
    if (xvb) xvb->SetEnabled(true);
    // GiveCamera has just switched this camera on; the HUD's camera replaces it, while the hero's
    // own stays held off.
    if (vehicleCamera) vehicleCamera->gameObject().SetActive(false);
    if (auto* item = car.GetComponent<MiniMapItem>()) item->SetEnabled(false);
    // RocketLaunchInput asks for this flag, so the rocket button works from here on.
    SetUseVehicleWeapon(true);
    if (CarHandler* handler = car.GetComponent<CarHandler>()) {
        if (handler->TankBool) handler->EnableCollision = true;
        const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
        if (hub && hub->CarShootingButton) hub->CarShootingButton->SetActive(handler->EnableWeapon);
    }
}

void zkCarAssistantXVB::TakeBackFromCarHud() {
    HeroUIManager* hud = HeroUIManager::instance.get();
    if (!hud || !hud->UseXvbCamera) return;
    // The camera is tested apart from the HUD so that CurrentXvbCar is cleared even when the
    // camera is gone.
    if (XVB_CarCamera* camera = hud->XVB_Camera.get()) {
        camera->RemoveTarget();
        camera->gameObject().SetActive(false);
    }
    hud->CurrentXvbCar.Reset();
}

// A dead car loses its wheels and its controller: it is a wreck from then on.
void zkCarAssistantXVB::OnReceiveDamage(const vDamage& damage) {
    zkVehicleAssistant::OnReceiveDamage(damage);
    if (!useHealth || !isDead || !xvb) return;
    for (const XVB_Wheel& wheel : xvb->wheels)
        if (engine::WheelCollider* collider = wheel.wheelCollider.get()) collider->SetEnabled(false);
    engine::Destroy(*xvb);
    // With the reference empty, SetVehicleController returns at once and later damage stops at the
    // check above.
    xvb.Reset();
}

void zkCarAssistantXVB::GunLaunchInput() {
    if (gunInput.useInput && gunInput.GetButton()) LaunchGun();
}

void zkCarAssistantXVB::LaunchGun() {
    if (gunLauncher) gunLauncher->Shoot();
}

void zkCarAssistantXVB::RocketLaunchInput() {
    // Stricter than the gun, which needs just a driven car and its button: a rocket also needs the
    // player aboard and vehicle weapons switched on.
    if (isPlayerOnBoard && UseVehicleWeapon() && rocketInput.useInput && rocketInput.GetButton()) LaunchRocket();
}

void zkCarAssistantXVB::LaunchRocket() {
    if (rocketLauncher) rocketLauncher->Shoot();
}

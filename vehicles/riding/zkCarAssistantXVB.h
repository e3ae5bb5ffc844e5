#pragma once
// The vehicle assistant of a car driven by the car-physics kit's controller (on the same object): it
// is available once it has found the controller, hands the car and the camera to the rider who sits
// at the wheel, throws the riders out on a crash, takes the wheels off a dead car and fires the car's
// gun and rocket launchers from two buttons.
#include "abilities/core/zkValueTypes.h"
#include "engine/core/Ref.h"
#include "kits/third_person/health/vDamage.h"
#include "kits/third_person/input/GenericInput.h"
#include "vehicles/riding/zkVehicleAssistant.h"

class XVB_CarController;

class zkCarAssistantXVB : public zkVehicleAssistant {
    ENGINE_COMPONENT(zkCarAssistantXVB)
public:
    float ragdollMass = 50;

    // overturned (kept for the scene)
    bool useOverturnedRagdoll = true;
    vDamage overturnedDamage{0, true};
    bool overturnedDamageByVelocity = true;
    bool overturnedForceByVelocity = true;
    float overturnedRagdollForce = 10;

    // a crash throws the riders out
    bool useCrashRagdoll = true;
    vDamage crashDamage{0, true};  // dealt to each thrown-out rider
    bool crashDamageByVelocity = true;
    bool crashForceByVelocity = true;
    float upwardAngle = 30;               // degrees the throw is tilted up from the car's forward
    float crashRagdollForce = 45;         // m/s of the throw
    zkFloatOrigin crashVelocity{30, 30};  // m/s: from origin a hit is a crash; current: the last crash's speed

    // weapons
    GenericInput gunInput{"Mouse0", "", ""};
    GenericInput rocketInput{"Mouse1", "", ""};
    engine::Ref<zkVWLauncher> gunLauncher;
    engine::Ref<zkVWRocketLauncher> rocketLauncher;

    int lastGear = 0;  // the controller's gear when the car was handed over
    engine::Ref<XVB_CarController> xvb;
    bool originXvbUseDamage = false;
    engine::Ref<engine::Camera> oldLockOnCamera;

    bool HasVehicleWeapon() const override { return gunLauncher || rocketLauncher; }
    // The ground caster, as last run, met ground within minGroundDistance.
    bool IsGrounded() const override;

    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override;
    void Update() override;

    void SetVehicleController(zkVehicleRider* rider, bool enable, bool autoDrive) override;
    void SetVehicleCameraController(zkVehicleRider* rider, bool enable) override;
    void OnReceiveDamage(const vDamage& damage) override;
    bool EnterEntryCondition() override;
    // Slower than maxExitVehicleSpeed and on the ground (or dead); the ground is looked for now.
    bool ExitEntryCondition() override;
    bool EnterEntry(zkVehicleEntry* entry, zkVehicleRider& rider) override;
    void EnterActionState(zkVehicleRider& rider) override;

    virtual void GunLaunchInput();
    virtual void LaunchGun();
    virtual void RocketLaunchInput();
    virtual void LaunchRocket();

private:
    void DetectGround();
    void DetectCrash();
    // The vehicle camera for the player; false without one in the scene.
    bool GiveCamera(zkVehicleRider& rider);
    void TakeCameraBack(zkVehicleRider& rider);
    void HandToCarHud();
    void TakeBackFromCarHud();

    bool lockOnCameraTaken_ = false;  // the lock-on's camera is the vehicle camera's for this ride
};

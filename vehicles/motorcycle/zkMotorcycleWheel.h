#pragma once
// One wheel of the motorcycle: a wheel collider driven by the bike's physics step. The wheel knows
// the ground kind under it by its physics material and adapts its grip to it and to the hand brake
// (and, optionally, loosens it for drifting); it lays skid marks, plays the skid sound and emits tyre
// smoke while it slips, spins the visible wheel and moves the visible suspension.
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/motorcycle/zkGroundData.h"

namespace engine {
class AudioSource;
class Collider;
class SceneObject;
class Transform;
}  // namespace engine
class zkMotorcycleBase;
class zkMotorcycleRearAxle;
class zkMotorcycleShockAbsorber;
class zkParticleEmitter;
class zkSkidmarkManager;

class zkMotorcycleWheel : public zkBehaviour {
    ENGINE_COMPONENT(zkMotorcycleWheel)
public:
    struct ConfigureVehicleSubsteps {
        float speedThreshold = 10;  // m/s
        int stepsBelowThreshold = 5;
        int stepsAboveThreshold = 5;
    };

    engine::Ref<engine::Transform>
        wheelModel;        // spun by the wheel's rpm; its collider stands in while the wheel's is off
    float width = 0.275f;  // m: of the skid mark
    ConfigureVehicleSubsteps cvs;
    engine::Ref<engine::WheelCollider> wheelCollider;
    engine::Ref<engine::Collider> wheelModelCollider;
    engine::Ref<engine::Transform> suspension;  // optional
    float suspensionExpensionSpeed = 2;         // per s: back to rest while in the air

    bool isFrontWheel = false;
    bool hasSteer = false;
    bool hasPower = true;
    bool hasBrake = true;
    bool hasHandbrake = false;  // never on a front wheel
    bool useExtreamDrift = false;
    engine::WheelFrictionCurve forwardFrictionCurve{0, 0, 0, 0, 0};
    engine::WheelFrictionCurve sidewaysFrictionCurve{0, 0, 0, 0, 0};
    float wheelSlipAmountForward = 0, wheelSlipAmountSideways = 0;
    float minForwardStiffness = 0.75f, maxForwardStiffness = 1;
    float minSidewaysStiffness = 0.75f, maxSidewaysStiffness = 1;

    engine::Ref<engine::SceneObject> skidmarkManagerPrefab;
    engine::Ref<zkSkidmarkManager> skidmarkManager;                     // made at start-up
    int lastSkidmark = -1;                                              // -1 while the mark is broken
    std::vector<engine::Ref<zkParticleEmitter>> wheelSmokeEmitterList;  // one per ground entry
    engine::Ref<engine::AudioSource> audioSource;                       // the skid sound
    engine::AudioClip audioClip;
    float audioVolume = 0.8f;
    engine::Ref<zkMotorcycleRearAxle> rearAxle;
    engine::Ref<zkMotorcycleShockAbsorber> rearShockAbsorber;
    bool debugMode = false;
    float debugMotorTorque = 0, debugBrakeTorque = 0, debugSteer = 0;

    bool isGrounded = false;
    int groundIndex = 0;
    float totalSlip = 0;  // smoothed
    engine::Ref<zkMotorcycleBase> vc;
    engine::WheelHit wheelHit;
    engine::Vector3 wheelPosition;
    engine::Quaternion wheelRotation;
    engine::Vector3 suspensionLocalPosition;

    bool WheelColliderEnable() const { return _wheelColliderEnable; }
    // On a change: the wheel collider on and the model's collider off, or the reverse.
    virtual void SetWheelColliderEnable(bool value);

    void OnCreate() override;
    void Start() override;

    virtual void SetWheelFrictionData();
    // The wheel's part at the start of the bike's wheel work: ground, grip, skid marks, sound, smoke.
    virtual void UpdateWheelCollider(float deltaTime);
    // The visible wheel and suspension follow the collider.
    virtual void UpdateWheelAlignment(float deltaTime);
    virtual void UpdateFrictions();
    virtual void UpdateSkidMarks(float deltaTime);
    virtual void UpdateDrift();
    virtual void UpdateAudio();
    virtual void UpdateWheelSmoke();
    // The steer angle is 0 when steerInput is exactly 0, else `angle`.
    virtual void ApplySteering(float steerInput, float angle, bool isSingle);
    virtual void ApplyBrakeTorque(float torque);
    virtual void ApplyMotorTorque(float torque);
    void SetSkidmarkManager();
    void SetWheelSmokePlayer();

private:
    // The ground entry under the wheel; null without a ground table.
    const zkGroundData::GroundFrictions* Ground() const;
    float BikeSpeed() const;

    bool _wheelColliderEnable = false;
};

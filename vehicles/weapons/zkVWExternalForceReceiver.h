#pragma once
// Lets an object with a rigid body be thrown by an impact or an explosion and then settle again,
// whatever its body's settings were (a kinematic one included). An accepted hit saves the body's
// settings, makes it a free, gravity-driven body for externalForceDuration seconds (with the
// explosion's push when it comes from one), then a righting phase brakes its motion and turns it
// back upright about the vertical over resetDuration seconds, and the saved settings come back.
//
// Hits are ignored while it is not available and during the free phase; a hit during the righting
// phase stops it and starts a new free phase, and the settings from before the first hit are the
// ones that come back at the end.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class RigidBody;
}

class zkVWExternalForceReceiver : public vBehaviour {
    ENGINE_COMPONENT(zkVWExternalForceReceiver)
public:
    float externalForceDuration = 1.5f;        // s of the free phase
    float resetDuration = 2;                   // s of the righting phase
    float resetRotationSpeedModifier = 0.15f;  // factor of the per-frame turn toward upright
    bool debugMode = false;                    // logs each righting step
    bool isAvailable = false;
    engine::Ref<engine::RigidBody> rb;
    float forceTimer = 0;
    engine::RoutineHandle forceCoroutine;  // the free phase
    engine::RoutineHandle resetCoroutine;  // the righting phase
    // The body's settings from before the hit.
    float originMass = 0, originDrag = 0, originAngularDrag = 0;
    bool originUseGravity = false, originKinematic = false;
    engine::RigidbodyInterpolation originInterpolate = engine::RigidbodyInterpolation::None;
    engine::RigidbodyConstraints originConstraints = engine::RigidbodyConstraints::None;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool UnderExternalForce() const { return forceCoroutine.running(); }
    bool UnderResetPositioning() const { return resetCoroutine.running(); }

    void Start() override;
    // Waits for the end of the first frame; available with a rigid body, else the receiver removes
    // itself.
    virtual engine::Routine StartReceiver();
    // An impact: the free phase, with `mass` for it when above 0.
    virtual void SetExternalForce(float mass);
    // An explosion: the same, with one explosion push on the body.
    virtual void SetExplosionForce(float mass, float force, const engine::Vector3& point, float forceDistance,
                                   float upwardsModifier, engine::ForceMode forceMode);
    virtual engine::Routine UpdateExternalForce(float forceDuration);
    virtual engine::Routine ResetPosition();
    // true saves the body's seven settings, false writes them back.
    void SetRigidbodyProperty(bool backup);
    void StopResetPosition();

private:
    // Whether the hit is accepted; then the settings are saved (unless saved settings wait to be
    // restored) and the body is made free.
    bool BeginFree(float mass);
    void BeginFreePhase();

    bool holdsSettings_ = false;  // saved and not yet restored
};

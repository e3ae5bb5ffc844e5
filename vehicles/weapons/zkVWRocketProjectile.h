#pragma once
// The rockets of the rocket weapons. A rocket flies and hits as the kit's projectile does; a decoy's
// trigger (tagged flareTag) it flies through becomes its target, once per flight. The homing kinds
// steer toward their target each physics step after homingDelay seconds of flight:
// zkVWHomingRocketProjectile straight at it, zkVWPredictionHomingRocketProjectile at a weaving point
// ahead of it, farther ahead the farther the target. A homing rocket that passes its target (or one
// that loses it) explodes or flies on, as lostTargetBehaviour says.
#include <string>

#include "abilities/core/zkValueTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/combat/vProjectileControl.h"

namespace engine {
class Collider;
class RigidBody;
class Transform;
}  // namespace engine

enum class VWRocketLostTargetBehaviour : int { KeepForward = 0, Explosion = 1 };

class zkVWRocketProjectile : public vProjectileControl {
    ENGINE_COMPONENT(zkVWRocketProjectile)
public:
    std::string flareTag = "Flare";
    float targetMissDistance = 5;  // m: a homing rocket this close that has passed its target gives up
    VWRocketLostTargetBehaviour lostTargetBehaviour = VWRocketLostTargetBehaviour::KeepForward;
    bool debugMode = false;
    engine::Ref<engine::Transform> targetTransform;
    bool isInitializedDirection = false;
    float magnitude = 0;         // m/s, the present speed
    bool isFlareTarget = false;  // a decoy has been taken in this flight

    void OnCreate() override;
    // The start of each flight: no decoy taken yet.
    void OnEnable() override;
    // The kit's hit test, then, once launched, the steering.
    void PhysicsUpdate() override;
    // An explosion in flight: the damage at its fullest at the rocket's place (for the pass-damage
    // event's listeners), the destroy event without a hit, the trail left behind, and the rocket goes.
    virtual void ExploreOnDemand();
    void OnTriggerEnter(engine::Collider& other) override;
    // After `delay` seconds: the rocket's mass shared by the projectiles of its shot, the rocket out of
    // the weapon into the object container, and launched along its instantiate data. A rocket gone
    // in the meantime is not launched.
    void LaunchAfter(float delay, int projectilesPerShot);

protected:
    // Each physics step of the flight; a plain rocket flies as it was launched.
    virtual void Steer() {}
    // Whether the target was there at launch (and so can be lost).
    bool hadTarget = false;

private:
    engine::Routine Launching(float delay, int projectilesPerShot);

    float restMass_ = 1;  // the body's mass as the template gives it
};

class zkVWHomingRocketProjectile : public zkVWRocketProjectile {
    ENGINE_COMPONENT(zkVWHomingRocketProjectile)
public:
    float homingDelay = 0.3f;  // s of flight before it steers
    float homingSpeed = 1;     // share of the way to the wanted direction per second
    float homingDelayTimer = 0;

    void OnEnable() override;

protected:
    void Steer() override;
    // The new direction of flight toward the target, once the homing delay is over.
    virtual engine::Vector3 SteeredDirection(const engine::Vector3& rocket, const engine::Vector3& target, float k);
    // The target lies this far ahead of the rocket or less (along its forward direction, in metres)
    // when it has been passed.
    virtual float PassedAhead() const { return 0.3f; }
    // The target was passed and the rocket flies on.
    virtual void KeepForward();
};

class zkVWPredictionHomingRocketProjectile : public zkVWHomingRocketProjectile {
    ENGINE_COMPONENT(zkVWPredictionHomingRocketProjectile)
public:
    zkFloatMinMax predictionDistance{5, 100, 0};  // m; current: the last prediction factor, 0..1
    zkFloatOrigin predictionTime{5, 0};           // s ahead at the farthest; current: the last one used
    float deviationSpeed = 1;                     // of the weave, radians per second
    float deviationAmount = 35;                   // m of the weave at the farthest
    engine::Ref<engine::RigidBody> targetRb;
    engine::Vector3 standardPrediction;
    engine::Vector3 deviatedPrediction;

    zkVWPredictionHomingRocketProjectile() { homingSpeed = 5; }
    // Also the target's body, from the target or its parents (and again for a decoy taken).
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Vector3 SteeredDirection(const engine::Vector3& rocket, const engine::Vector3& target, float k) override;
    float PassedAhead() const override { return 0; }
    void KeepForward() override;

private:
    void FindTargetBody();
};

#pragma once
// A jumping motorcycle blows loose objects away: the objects marked with zkJumpForceTarget within a
// radius are pushed horizontally away from this component, once or repeatedly. The starts are for
// scene bindings, such as the bike's jump events.
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Collider;
class Renderer;
class RigidBody;
}  // namespace engine

class zkJumpForceTarget : public vBehaviour {
    ENGINE_COMPONENT(zkJumpForceTarget)
public:
    enum class ForceTargetType : int { CenterOfMass = 0, Pivot = 1, RendererBoundsCenter = 2 };

    ForceTargetType windStormApplyTarget = ForceTargetType::CenterOfMass;
    engine::Ref<engine::RigidBody> targetRigidbody;  // looked up at start-up; may be none
    engine::Ref<engine::Renderer> targetRenderer;    // the first on the object or its children

    // Where the target is measured from: its body's centre of mass, its renderer's centre or its pivot
    // (each falling back to the pivot when the part is missing).
    engine::Vector3 Position() const;
    // A force along `direction` at the world point `origin`; nothing without a rigid body.
    void WindStorm(const engine::Vector3& origin, const engine::Vector3& direction, float power);

    void Start() override;
};

class zkJumpForce : public zkBehaviour {
    ENGINE_COMPONENT(zkJumpForce)
public:
    bool usePhysicalForce = false;  // nothing happens while false
    float forceRadius = 2;          // m
    int maxForceTargets = 10;
    float force = 300;               // N per target
    float continuousForceDelay = 1;  // s between repeated pushes
    int forceTargetLayerMaks = 1;
    std::vector<engine::Ref<zkJumpForceTarget>> forceTargetList;  // of the last search
    std::vector<engine::Collider*> forceTargetCollider;           // the search's buffer, kept between searches
    int defaultForceTargetCount = 20;
    float originalForce = 0;
    int originalMaxForceTargets = 0;
    engine::RoutineHandle coroutine;  // the repeated push

    void Start() override;
    void OnDisable() override;

    // One push, when a target is found.
    void StartOneTimeForce(bool fromGround);
    // A push now and then every continuousForceDelay seconds, until stopped.
    void StartContinuousForce(bool fromGround);
    void StopWindForce();
    void SetForceMultiplier(float multiplier) { force *= multiplier; }
    void ResetForce() { force = originalForce; }
    void SetMaxForceTargetsMultiplier(float multiplier);
    void ResetMaxForceTargets() { maxForceTargets = originalMaxForceTargets; }

private:
    bool FindWindStormTargets();
    void ApplyForce();
    void RestoreStartValues();
    engine::Routine WindForce();
};

/*
 * Carries a rocket through one flight. LaunchAfter waits, takes the rocket out of the weapon and
 * launches it; from then on PhysicsUpdate calls Steer each step, which the homing rocket fills in
 * and the plain one leaves empty. The homing Steer bends the velocity, then checks for a passed or
 * lost target, then turns the nose; the prediction rocket keeps that sequence and replaces the
 * direction it asks for. OnEnable starts the flight's state afresh from targetTransform, so the
 * target has to be set before the rocket is enabled.
 */
#include "vehicles/weapons/zkVWRocketProjectile.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/combat/vObjectContainer.h"

using engine::Vector3;

// The plain rocket.

void zkVWRocketProjectile::OnCreate() {
    vProjectileControl::OnCreate();
    // Read once, before a launch changes it: dividing the current mass instead would shrink a
    // reused rocket at each shot, 10 shared by 2 giving 5, then 2.5.
    if (const engine::RigidBody* body = rb.get()) restMass_ = body->mass();
}

void zkVWRocketProjectile::OnEnable() {
    vProjectileControl::OnEnable();
    isFlareTarget = false;
    magnitude = 0;
    // A rocket enabled without a target keeps this false and so does not explode for want of one,
    // unless it takes a decoy later.
    hadTarget = static_cast<bool>(targetTransform);
}

void zkVWRocketProjectile::LaunchAfter(float delay, int projectilesPerShot) {
    StartRoutine(Launching(delay, projectilesPerShot));
}

engine::Routine zkVWRocketProjectile::Launching(float delay, int projectilesPerShot) {
    // The routine ends with the rocket's object: a rocket gone back to the pool is not launched.
    co_await engine::WaitSeconds(delay);
    if (engine::RigidBody* body = rb.get(); body && projectilesPerShot > 0)
        body->SetMass(restMass_ / static_cast<float>(projectilesPerShot));
    transform().SetParent(&vObjectContainer::root(), true);
    // The direction was fixed when the shot was fired, so turning the weapon during the delay does
    // not change it.
    Launch(instantiateData.dir * instantiateData.vel);
}

void zkVWRocketProjectile::PhysicsUpdate() {
    vProjectileControl::PhysicsUpdate();
    // Steer does not run before the launch, so homingDelayTimer leaves out the launch delay.
    if (isLaunched()) Steer();
}

void zkVWRocketProjectile::OnTriggerEnter(engine::Collider& other) {
    if (!enabled() || isFlareTarget || !other.isTrigger() || !other.gameObject().CompareTag(flareTag)) return;
    targetTransform = &other.transform();
    // Even a rocket fired without a target can now lose one.
    hadTarget = true;
    isFlareTarget = true;
}

void zkVWRocketProjectile::ExploreOnDemand() {
    // Set first, because the force below is computed from it.
    damage.damageValue = maxDamage;
    damage.hitPosition = transform().position();
    damage.receiver.Reset();
    damage.force = transform().forward() * (static_cast<float>(damage.damageValue) * forceMultiplier);
    if (damage.damageValue > 0) onPassDamage.Invoke(damage);
    onDestroyProjectile.Invoke(engine::RaycastHit{});
    LeaveTrail();
    DestroyProjectile();
}

// The homing rocket.

void zkVWHomingRocketProjectile::OnEnable() {
    zkVWRocketProjectile::OnEnable();
    homingDelayTimer = 0;
}

Vector3 zkVWHomingRocketProjectile::SteeredDirection(const Vector3& rocket, const Vector3& target, float k) {
    const Vector3 toTarget = (target - rocket).normalized();
    const Vector3 flight = Velocity().normalized();
    // Both are unit vectors, so k is the share of the turn whatever the distance. Flying along z
    // with the target along x, k = 0.02 gives (0.02, 0, 0.98), a turn of about 1.2 degrees.
    return (flight + (toTarget - flight) * k).normalized();
}

void zkVWHomingRocketProjectile::KeepForward() {
    targetTransform.Reset();
    const Vector3 flight = Velocity().normalized();
    // Back to the launch speed; a rocket at rest has no direction of flight and takes the one its
    // nose points in.
    SetVelocity((flight == Vector3::zero ? transform().forward() : flight) * instantiateData.vel);
}

void zkVWHomingRocketProjectile::Steer() {
    const float step = engine::Time::fixedDeltaTime();
    // Taken before steering, which changes the direction and puts this speed back.
    magnitude = Velocity().magnitude();
    if (const engine::Transform* target = targetTransform.get()) {
        homingDelayTimer += step;
        const Vector3 rocket = transform().position();
        const Vector3 aim = target->position();
        if (homingDelayTimer >= homingDelay) {
            // The clamp keeps a long step or a high homingSpeed from swinging past the wanted
            // direction; 5 with a step of 0.02 s gives 0.1.
            const float k = engine::Mathf::Clamp(homingSpeed * step, 0.0f, 1.0f);
            SetVelocity(SteeredDirection(rocket, aim, k) * magnitude);
        }
        const Vector3 toTarget = aim - rocket;
        // Both must hold: a target behind but farther than targetMissDistance is still chased.
        // With 3 m to the target and 0.2 m of it ahead, this rocket (0.3) has passed it, the
        // prediction rocket (0) has not.
        if (toTarget.magnitude() < targetMissDistance &&
            Vector3::Dot(transform().forward(), toTarget) < PassedAhead()) {
            if (lostTargetBehaviour == VWRocketLostTargetBehaviour::Explosion) {
                ExploreOnDemand();
                // The rocket has been given up by now, so nothing more may be done to it in this
                // step.
                return;
            }
            KeepForward();
        }
    } else if (hadTarget && lostTargetBehaviour == VWRocketLostTargetBehaviour::Explosion) {
        ExploreOnDemand();
        return;
    }
    // Read again, since steering or KeepForward may have changed it. At 1 m/s or less the nose
    // stays as it is, as a velocity near zero gives no usable direction.
    const Vector3 velocity = Velocity();
    if (velocity.magnitude() > 1) transform().SetRotation(engine::Quaternion::LookRotation(velocity, transform().up()));
}

// The prediction homing rocket.

void zkVWPredictionHomingRocketProjectile::OnEnable() {
    zkVWHomingRocketProjectile::OnEnable();
    // Looked up at each enabling, or a reused rocket would predict from the body of its last
    // target.
    FindTargetBody();
}

void zkVWPredictionHomingRocketProjectile::OnTriggerEnter(engine::Collider& other) {
    // Comparing before and after shows whether this very trigger was taken as the decoy; other
    // triggers cause no new search.
    const bool hadDecoy = isFlareTarget;
    zkVWHomingRocketProjectile::OnTriggerEnter(other);
    if (isFlareTarget && !hadDecoy) FindTargetBody();
}

void zkVWPredictionHomingRocketProjectile::FindTargetBody() {
    const engine::Transform* target = targetTransform.get();
    targetRb = target ? target->gameObject().GetComponentInParent<engine::RigidBody>() : nullptr;
}

Vector3 zkVWPredictionHomingRocketProjectile::SteeredDirection(const Vector3& rocket, const Vector3& target, float k) {
    const engine::RigidBody* body = targetRb.get();
    if (!body) return zkVWHomingRocketProjectile::SteeredDirection(rocket, target, k);
    const float span = predictionDistance.max - predictionDistance.min;
    // 0 at the minimum distance or nearer, 1 at the maximum or beyond. With 5 to 100 m, a target
    // at 52.5 m gives 0.5: 2.5 of the 5 s ahead, and a weave of up to 17.5 of 35 m. An empty range
    // gives 0, which aims at the body itself.
    const float share =
        span > 0 ? engine::Mathf::Clamp01((Vector3::Distance(rocket, target) - predictionDistance.min) / span) : 0.0f;
    predictionDistance.current = share;
    predictionTime.current = predictionTime.origin * share;
    standardPrediction = body->position() + body->velocity() * predictionTime.current;
    const float weave = std::cos(engine::Time::time() * deviationSpeed) * deviationAmount * share;
    deviatedPrediction = standardPrediction + transform().right() * weave;
    // Mixed as they are, not as unit vectors: the way to the point pulls by its length.
    const Vector3 velocity = Velocity();
    // At 100 m/s along z and k = 0.1, a point 50 m to the side gives (5, 0, 90), about 3 degrees;
    // one 500 m to the side gives (50, 0, 90), about 29. Steer restores the speed.
    return (velocity + ((deviatedPrediction - rocket) - velocity) * k).normalized();
}

// Unlike the homing rocket, it keeps its present velocity instead of returning to the launch
// speed.
void zkVWPredictionHomingRocketProjectile::KeepForward() { targetTransform.Reset(); }

#pragma once
// Stand-in for the third-person controller package: the projectile a shooter weapon launches. Once
// launched it flies in the physics step (its rigid body's flight, or a straight one of its own when
// it has none), and each step it looks along the stretch it has just flown for the first solid
// collider of its hit layers: the object met (the collider's body's, else the collider's own) takes
// the damage record through all its damage receivers, and the projectile goes. Its damage falls from
// maxDamage to minDamage between the two damage distances when damageByDistance is set. A projectile
// that meets nothing goes after lifeTime seconds.
//
// Projectiles come from the object container's pool (vObjectContainer) and go back to it: a steady
// fire allocates nothing once the pool holds as many as are in flight at once. Its rigid body, if any,
// is kinematic from the moment it is taken until it is launched, so that it rides with its weapon.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "kits/third_person/health/vDamage.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

// Where a weapon meant the projectile to go, as it left the weapon.
struct vProjectileInstantiateData {
    engine::Vector3 aimPosition;
    engine::Vector3 dir;  // unit, or zero
    float vel = 0;        // m/s
};

class vProjectileControl : public vBehaviour {
    ENGINE_COMPONENT(vProjectileControl)
public:
    vDamage damage;  // the record each hit hands over; its value, place and receiver are set per hit
    engine::Ref<engine::Transform> shooterTransform;  // never hit by its own projectiles
    std::vector<std::string> ignoreTags;              // objects with one of these tags are flown through
    int hitLayer = 1;
    engine::Vector3 startPosition;  // where it left the weapon; the damage distance counts from here
    bool damageByDistance = false;
    int maxDamage = 15;
    int minDamage = 5;
    float minDamageDistance = 8;   // m: full damage up to here
    float maxDamageDistance = 50;  // m: minDamage from here on
    float forceMultiplier = 1;     // the record's force: the flight direction times the damage times this
    float lifeTime = 5;            // s of flight before it goes without a hit
    // Moved to the object container (keeping its place) when the projectile explodes, so that a trail
    // fades where it was; it comes back under the projectile when the pool hands it out again.
    engine::Ref<engine::SceneObject> trail;
    vProjectileInstantiateData instantiateData;

    engine::Event<const vDamage&> onPassDamage;                    // a damage with a value above 0 was dealt
    engine::Event<const engine::RaycastHit&> onDestroyProjectile;  // it goes; the hit is empty without one

    engine::Ref<engine::RigidBody> rb;  // found on creation; may be none

    bool isLaunched() const { return launched_; }
    engine::Vector3 Velocity() const;
    void SetVelocity(const engine::Vector3& velocity);
    // From now on it flies and hits: its body (made dynamic) gets the velocity as a change of velocity
    // in the next physics step; without a body it flies straight at that velocity.
    void Launch(const engine::Vector3& velocity);
    // The damage of a hit `distance` metres from the start.
    int DamageAt(float distance) const;
    // Back to the pool, out of play.
    void DestroyProjectile();

    void OnCreate() override;
    void OnEnable() override;
    // The hit test along the stretch flown since the last step, the life time, then (without a body)
    // the flight of this step.
    void PhysicsUpdate() override;

protected:
    // A hit: the damage to the object met, the events, and the projectile goes.
    virtual void OnHit(const engine::RaycastHit& hit);
    // Whether a collider met counts: not a trigger, not the shooter's, not one of the ignored tags.
    bool Counts(const engine::RaycastHit& hit) const;
    // Puts the trail in the container, keeping its place.
    void LeaveTrail();

    engine::Vector3 previousPosition;

private:
    friend class vObjectContainer;

    engine::Vector3 velocity_;  // without a body
    float flightTime_ = 0;
    bool launched_ = false;
    engine::Ref<engine::SceneObject> template_;   // the pool it goes back to; none for a projectile of no pool
    engine::Ref<engine::Transform> trailParent_;  // where the trail sits while it flies, and how
    engine::Vector3 trailLocalPosition_;
    engine::Quaternion trailLocalRotation_;
};

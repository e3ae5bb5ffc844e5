/*
 * Flies a launched projectile and finds what it hits by casting a ray over the stretch covered
 * since the last physics step. Launch starts the flight, PhysicsUpdate casts and filters the
 * results through Counts, and OnHit fills the damage record, delivers it and raises the events.
 * Both a hit and the end of the life time finish in DestroyProjectile, which gives the projectile
 * back to its container. Because the same object is used for many shots, OnEnable clears the
 * flight state of the previous one. Velocity lives in the rigid body when there is one and in
 * velocity_ otherwise.
 */
#include "kits/third_person/combat/vProjectileControl.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/combat/vObjectContainer.h"

using engine::Vector3;

namespace {

// The look along one step's stretch; projectiles take turns with it.
std::array<engine::RaycastHit, 8> stepHits;

// `t` is `other`, under it, or above it (the vehicle that carries the shooter).
bool Related(const engine::Transform& t, const engine::Transform& other) {
    return t.IsChildOf(other) || other.IsChildOf(t);
}

}  // namespace

void vProjectileControl::OnCreate() {
    rb = gameObject().GetComponent<engine::RigidBody>();
    // The trail's home is recorded once, before any flight can move it to the container;
    // vObjectContainer::Show restores it from these fields.
    if (const engine::SceneObject* path = trail.get()) {
        trailParent_ = path->transform().parent();
        trailLocalPosition_ = path->transform().localPosition();
        trailLocalRotation_ = path->transform().localRotation();
    }
}

void vProjectileControl::OnEnable() {
    launched_ = false;
    flightTime_ = 0;
    velocity_ = Vector3::zero;
    previousPosition = transform().position();
    if (engine::RigidBody* body = rb.get()) {
        body->SetIsKinematic(true);
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
}

Vector3 vProjectileControl::Velocity() const {
    const engine::RigidBody* body = rb.get();
    return body ? body->velocity() : velocity_;
}

void vProjectileControl::SetVelocity(const Vector3& velocity) {
    if (engine::RigidBody* body = rb.get())
        body->SetVelocity(velocity);
    else
        velocity_ = velocity;
}

void vProjectileControl::Launch(const Vector3& velocity) {
    launched_ = true;
    flightTime_ = 0;
    // The projectile may have been carried along with its weapon since it was enabled. Starting
    // the stretch here keeps the first cast from sweeping over that ride.
    previousPosition = transform().position();
    if (engine::RigidBody* body = rb.get()) {
        body->SetIsKinematic(false);
        // The change is added to the velocity the body already has, which OnEnable set to zero.
        body->AddForce(velocity, engine::ForceMode::VelocityChange);
    } else {
        velocity_ = velocity;
    }
}

int vProjectileControl::DamageAt(float distance) const {
    if (!damageByDistance) return maxDamage;
    // With the default values a hit at 20 m gives t = 12 / 42, about 0.29, and a damage of about
    // 12.14, which the cast cuts to 12. Clamping t holds the damage at 15 below 8 m and at 5
    // beyond 50 m.
    const float span = maxDamageDistance - minDamageDistance;
    // Equal distances: full damage up to them, the least beyond.
    const float t = span > 0 ? engine::Mathf::Clamp01((distance - minDamageDistance) / span)
                             : (distance <= minDamageDistance ? 0.0f : 1.0f);
    return static_cast<int>(engine::Mathf::Lerp(static_cast<float>(maxDamage), static_cast<float>(minDamage), t));
}

bool vProjectileControl::Counts(const engine::RaycastHit& hit) const {
    const engine::Collider* collider = hit.collider.get();
    if (!collider || collider->isTrigger()) return false;
    const engine::Transform* struck = hit.transform.get();
    if (const engine::Transform* shooter = shooterTransform.get()) {
        // The struck transform can be that of the body a collider belongs to, so both it and the
        // collider's own transform are compared with the shooter.
        if (struck && Related(*struck, *shooter)) return false;
        if (Related(collider->transform(), *shooter)) return false;
    }
    const std::string& tag = collider->gameObject().tag();
    return std::find(ignoreTags.begin(), ignoreTags.end(), tag) == ignoreTags.end();
}

void vProjectileControl::PhysicsUpdate() {
    if (!launched_) return;
    const Vector3 position = transform().position();
    // Casting over the whole stretch catches thin obstacles between two positions: at 300 m/s and
    // a step of 0.02 s the projectile moves 6 m at a time.
    const Vector3 path = position - previousPosition;
    const float length = path.magnitude();
    // Guards the division by length below when the projectile has not moved, as in the first step
    // of a flight without a body.
    if (length > 1e-5f) {
        const int count = engine::Physics::RaycastNonAlloc(previousPosition, path / length, stepHits, length, hitLayer,
                                                           engine::QueryTriggerInteraction::Ignore);
        for (int i = 0; i < count; ++i) {
            if (!Counts(stepHits[static_cast<std::size_t>(i)])) continue;
            // Copied because stepHits is shared by all projectiles, and the damage and events
            // raised from OnHit may run code that casts into it again.
            const engine::RaycastHit hit = stepHits[static_cast<std::size_t>(i)];
            OnHit(hit);
            // The projectile has been given back by now, so nothing more of this step may run on
            // it.
            return;
        }
    }
    // Time is counted after the hit test, so a hit on the last stretch still lands.
    flightTime_ += engine::Time::fixedDeltaTime();
    if (flightTime_ >= lifeTime) {
        DestroyProjectile();
        return;
    }
    // Stored before the move below, so the next step casts over exactly the stretch that move
    // adds.
    previousPosition = position;
    if (!rb) transform().SetPosition(position + velocity_ * engine::Time::fixedDeltaTime());
}

void vProjectileControl::OnHit(const engine::RaycastHit& hit) {
    engine::Transform* struck = hit.transform.get();
    // Distance counts from startPosition, not from the last step, so whoever launches the
    // projectile must set that field for the falloff to be right.
    damage.damageValue = DamageAt(Vector3::Distance(startPosition, hit.point));
    damage.hitPosition = hit.point;
    damage.receiver = struck;
    // Needs the damage value set above: 12 damage with a multiplier of 1 gives a force of length
    // 12 along the flight direction.
    damage.force = transform().forward() * (static_cast<float>(damage.damageValue) * forceMultiplier);
    if (struck) ApplyDamage(struck->gameObject(), damage);
    if (damage.damageValue > 0) onPassDamage.Invoke(damage);
    onDestroyProjectile.Invoke(hit);
    // Comes last so that the listeners above run while the projectile is still in play.
    DestroyProjectile();
}

void vProjectileControl::LeaveTrail() {
    if (engine::SceneObject* path = trail.get()) path->transform().SetParent(&vObjectContainer::root(), true);
}

void vProjectileControl::DestroyProjectile() {
    launched_ = false;
    vObjectContainer::Return(*this);
}

/*
 * Turns explosions and impacts into damage records and pushes on rigid bodies. The base collects
 * its own colliders on creation and starts the dealer's StartDealer routine. ApplyExplosionForce
 * handles a whole explosion in one call, while the physical dealer takes its impacts from a box
 * cast or from collisions, as dealTriggerType says, and sends both through ApplyPhysicalDamage.
 * Both dealers deliver through the base's ApplyDamage.
 */
#include "vehicles/weapons/zkVWDealDamage.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/character/vRagdoll.h"
#include "vehicles/weapons/zkVWExternalForceReceiver.h"

using engine::Vector3;

void zkVWDealDamage::BindMethods(engine::MethodBinder& bind) { bind("RemoveParent", &zkVWDealDamage::RemoveParent); }

// PhysicsUpdate hands this object to its box cast as the filter. The comparison is by identity
// with the list taken in OnCreate, so a collider added to the hierarchy later does not count as
// the dealer's own.
bool zkVWDealDamage::FilterCollider(engine::Collider& other) {
    return std::any_of(colliders.begin(), colliders.end(),
                       [&](const engine::Ref<engine::Collider>& own) { return own.get() == &other; });
}

void zkVWDealDamage::OnCreate() {
    std::vector<engine::Collider*> own;
    gameObject().GetComponentsInChildren<engine::Collider>(own, true);
    colliders.assign(own.begin(), own.end());
}

void zkVWDealDamage::Start() { StartRoutine(StartDealer()); }

bool zkVWDealDamage::IsTheTarget(const engine::SceneObject& hitObject) const {
    if (!targetTagMask.empty() &&
        std::find(targetTagMask.begin(), targetTagMask.end(), hitObject.tag()) == targetTagMask.end())
        return false;
    // The layer number becomes a bit: layer 9 gives 512, which matches the default mask.
    return (targetLayerMask & (1 << hitObject.layer())) != 0;
}

void zkVWDealDamage::ApplyDamage(engine::SceneObject& target, const Vector3& hitPoint, float damageValue,
                                 bool activeRagdoll) {
    // Works on a copy, since the fields below are overwritten for each target and the template
    // must serve the next one.
    vDamage dealt = damage;
    dealt.sender = overrideDamageSender ? overrideDamageSender.get() : &transform();
    dealt.receiver = &target.transform();
    dealt.hitPosition = hitPoint;
    dealt.damageValue = static_cast<int>(damageValue);
    dealt.activeRagdoll = activeRagdoll;
    ::ApplyDamage(target, dealt);
}

void zkVWDealDamage::SetOverrideDamageSender(engine::Transform* sender) { overrideDamageSender = sender; }

void zkVWDealDamage::RemoveParent() { transform().SetParent(nullptr, true); }

void zkVWDealDamage::RemoveParentOfOther(engine::Transform* other) {
    if (other) other->SetParent(nullptr, true);
}

// The explosion dealer.

void zkVWDealExplosionDamage::BindMethods(engine::MethodBinder& bind) {
    zkVWDealDamage::BindMethods(bind);
    bind("ApplyExplosionForce", &zkVWDealExplosionDamage::ApplyExplosionForce);
}

engine::Routine zkVWDealExplosionDamage::StartDealer() {
    co_await engine::EndOfFrame();
    targetObjectList.clear();
}

float zkVWDealExplosionDamage::FallOff(float distance) const {
    // Tested in this order, the share divides only by a range that is not empty.
    if (distance <= explosionRadius.min) return 1;
    if (distance >= explosionRadius.max) return 0;
    // With radii 5 and 10, a distance of 9 gives 0.2, so a damage of 100 becomes 20. A damage of 3
    // becomes 0.6, which ApplyDamage cuts to 0, and the record is still sent.
    return (explosionRadius.max - distance) / (explosionRadius.max - explosionRadius.min);
}

float zkVWDealExplosionDamage::GetPercentageForce(float distance, float value) const {
    return value * FallOff(distance);
}

bool zkVWDealExplosionDamage::Reached(const engine::SceneObject& object) const {
    return std::any_of(targetObjectList.begin(), targetObjectList.end(),
                       [&](const engine::Ref<engine::SceneObject>& reached) { return reached.get() == &object; });
}

void zkVWDealExplosionDamage::Reach(engine::SceneObject& object) {
    if (!Reached(object)) targetObjectList.emplace_back(&object);
}

void zkVWDealExplosionDamage::ApplyExplosionForce() {
    // Listeners run before the search, so they are told of the explosion before it has damaged or
    // pushed a target.
    OnExplosion.Invoke();
    targetObjectList.clear();
    const Vector3 centre = transform().position();
    // The array bounds one explosion to 64 colliders, counted before several colliders of one
    // object are merged.
    const int count = engine::Physics::OverlapSphereNonAlloc(centre, explosionRadius.max, found_, targetLayerMask);
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = found_[static_cast<std::size_t>(i)];
        // Damage dealt earlier in this loop can destroy objects whose colliders are still waiting
        // in the array, so each entry is checked when its turn comes.
        if (!collider || collider->destroyed()) continue;
        engine::SceneObject& object = collider->gameObject();
        if (object.destroyed() || Reached(object)) continue;
        const Vector3 point = collider->ClosestPointOnBounds(centre);
        const float distance = Vector3::Distance(centre, point);
        const float value = static_cast<float>(damage.damageValue);
        // The template's ragdoll flag holds in the inner half of the outer radius: with a maximum
        // of 10, a target at 5 m keeps it and one at 6 m gets false.
        const bool ragdoll = distance > explosionRadius.max * 0.5f ? false : damage.activeRagdoll;
        ApplyDamage(object, point, GetPercentageForce(distance, value), ragdoll);
        // Once per object, whatever number of its colliders lie in the radius.
        Reach(object);
        const float push = GetPercentageForce(distance, explosionForce);
        if (auto* receiver = object.GetComponentInParent<zkVWExternalForceReceiver>()) {
            // The receiver may sit on a parent of the object hit. Marking that parent as well
            // keeps its own collider, if it comes later in the loop, from bringing a second hit.
            Reach(receiver->gameObject());
            receiver->SetExplosionForce(targetMass, push, point, distance, upwardsModifier, forceMode);
        } else if (auto* body = object.GetComponent<engine::RigidBody>()) {
            if (targetMass > 0) body->SetMass(targetMass);
            body->AddExplosionForce(push, point, distance, upwardsModifier, forceMode);
        }
    }
}

// The physical dealer.

engine::Routine zkVWDealPhysicalDamage::StartDealer() {
    co_await engine::EndOfFrame();
    rb = gameObject().GetComponent<engine::RigidBody>();
    if (!rb) co_return;
    activateRagdoll = true;
    damage.activeRagdoll = false;
    // Comes last, because PhysicsUpdate and OnCollisionEnter both do nothing until the dealer is
    // available; a dealer without a rigid body therefore deals no impacts by itself.
    SetIsAvailable(true);
}

void zkVWDealPhysicalDamage::PhysicsUpdate() {
    if (!IsAvailable() || dealTriggerType != DealTriggerType::Raycast) return;
    engine::Transform& self = transform();
    dealCaster.Cast(self, self.forward(), self.rotation(), self.lossyScale(), targetLayerMask,
                    engine::QueryTriggerInteraction::Ignore, this);
    engine::Collider* collider = dealCaster.isDetected ? dealCaster.hit.collider.get() : nullptr;
    if (!collider) {
        // Forgetting the target when the cast is empty is what lets the same object be hit again
        // later.
        impacted_.Reset();
        return;
    }
    engine::SceneObject& target = collider->gameObject();
    if (impacted_ == &target) return;
    // ApplyPhysicalDamage remembers a target only once it accepts the impact. One met at 5 m/s
    // with a minimum of 8 is thus tried again each step, and takes its impact if the dealer speeds
    // up to 8 while the cast still meets it.
    impacted_.Reset();
    const Vector3 normal = dealCaster.hit.normal;
    // The push goes against the surface normal, into the target. A normal of almost no length
    // gives a zero direction, which leaves just the upward part of the push.
    const Vector3 direction = normal.magnitude() > 0.00001f ? -normal.normalized() : Vector3::zero;
    ApplyPhysicalDamage(&target, rb ? rb->velocity().magnitude() : 0.0f, dealCaster.hit.point, direction);
}

void zkVWDealPhysicalDamage::OnCollisionEnter(const engine::Collision& collision) {
    // The test for contacts protects the front() below, which is undefined on an empty list.
    if (!IsAvailable() || dealTriggerType != DealTriggerType::Collider || collision.contacts.empty()) return;
    const engine::ContactPoint& contact = collision.contacts.front();
    ApplyPhysicalDamage(collision.gameObject.get(), rb ? rb->velocity().magnitude() : 0.0f, contact.point,
                        -contact.normal.normalized());
}

void zkVWDealPhysicalDamage::ApplyPhysicalDamage(engine::SceneObject* target, float hitVelocity,
                                                 const Vector3& hitPoint, const Vector3& forceDirection) {
    if (!target) {
        if (debugMode) engine::Log::Error("Target object is null");
        return;
    }
    if (!IsTheTarget(*target)) {
        if (debugMode) engine::Log::Warning("This is not a target for this feature");
        return;
    }
    if (hitVelocity < damageVelocity.min) {
        if (debugMode) engine::Log::Warning("Low velocity");
        return;
    }
    // Remembered before the event and the damage, so the next step already sees this impact as
    // taken.
    impacted_ = target;
    OnHit.Invoke(target);
    float value = static_cast<float>(damage.damageValue);
    // The share is measured from 0, not from the minimum: with a maximum of 20, an impact at 8 m/s
    // deals 0.4 of the damage and one at 20 or more all of it. A maximum of 0 gives no damage
    // instead of a division by zero.
    if (damageByVelocity)
        value *= damageVelocity.max == 0 ? 0.0f : engine::Mathf::Clamp01(hitVelocity / damageVelocity.max);
    ApplyDamage(*target, hitPoint, value, false);
    Push(*target, hitVelocity, forceDirection);
    if (auto* receiver = target->GetComponentInParent<zkVWExternalForceReceiver>())
        receiver->SetExternalForce(targetMass);
}

// Skips the target filter and the minimum speed that ApplyPhysicalDamage applies; a null target or
// a speed of 0 does nothing.
void zkVWDealPhysicalDamage::ApplyForce(float velocityMagnitude, engine::SceneObject* target,
                                        const Vector3& /*hitPoint*/, const Vector3& forceDirection) {
    if (velocityMagnitude > 0 && target) Push(*target, velocityMagnitude, forceDirection);
}

void zkVWDealPhysicalDamage::Push(engine::SceneObject& target, float hitVelocity, const Vector3& forceDirection) {
    auto* body = target.GetComponent<engine::RigidBody>();
    if (!body) return;
    // The target's own velocity is added in and the cap holds for the sum: 15 m/s into a target
    // already moving away at 10 would make 25, and the default cap cuts it to 20. A target without
    // a rigid body has returned above, so its ragdoll is not activated either.
    const Vector3 pushed = forceDirection * hitVelocity + body->velocity() + Vector3::up * upwardsModifier;
    body->SetVelocity(Vector3::ClampMagnitude(pushed, damageVelocity.max));
    if (vRagdoll* ragdoll = activateRagdoll ? target.GetComponent<vRagdoll>() : nullptr) ragdoll->ActivateRagdoll();
}

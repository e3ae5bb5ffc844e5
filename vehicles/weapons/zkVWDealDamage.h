#pragma once
// The damage dealers: what turns an explosion or an impact into damage records and pushes. The
// abstract base holds the damage template, the target filter and the delivery;
// zkVWDealExplosionDamage deals area damage that falls off with distance, and zkVWDealPhysicalDamage
// impact damage from its own moving body. Which scene events set them off is scene data.
#include <array>
#include <vector>

#include "abilities/casts/IZRKColliderFilter.h"
#include "abilities/casts/zkZRKShapes.h"
#include "abilities/core/zkValueTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "kits/third_person/health/vDamage.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Collider;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

class zkVWDealDamage : public vBehaviour, public IZRKColliderFilter {
public:
    enum class DealTriggerType : int { Collider = 0, Raycast = 1 };

    vDamage damage{0, true};  // the template of every damage dealt; never changed by a delivery
    engine::Ref<engine::Transform> overrideDamageSender;  // named as the sender; none: the dealer
    int targetLayerMask = 1 << 9;
    zkTagList targetTagMask;  // when not empty, only objects with one of these tags are targets
    bool debugMode = false;
    bool isAvailable = false;
    engine::Ref<engine::RigidBody> rb;
    std::vector<engine::Ref<engine::Collider>> colliders;  // the dealer's own, taken on creation
    bool activateRagdoll = false;

    // One of the dealer's own colliders.
    bool FilterCollider(engine::Collider& other) override;
    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    void OnCreate() override;
    void Start() override;
    virtual engine::Routine StartDealer() = 0;
    // With a tag list, only objects with one of its tags; then those on targetLayerMask.
    virtual bool IsTheTarget(const engine::SceneObject& hitObject) const;
    // One damage of the template's kind to every damage receiver of the target: the value cut toward
    // zero to a whole number, the sender, the target as receiver, the hit point and the ragdoll flag.
    virtual void ApplyDamage(engine::SceneObject& target, const engine::Vector3& hitPoint, float damageValue,
                             bool activeRagdoll);
    void SetOverrideDamageSender(engine::Transform* sender);
    void SetDamage(const vDamage& newDamage) { damage = newDamage; }
    void RemoveParent();
    void RemoveParentOfOther(engine::Transform* other);

protected:
    static void BindMethods(engine::MethodBinder& bind);
};

class zkVWDealExplosionDamage : public zkVWDealDamage {
    ENGINE_COMPONENT(zkVWDealExplosionDamage)
public:
    float targetMass = 50;                    // given to a pushed rigid body, when above 0
    zkFloatMinMax explosionRadius{5, 10, 0};  // m: full effect up to min, none from max on
    float explosionForce = 500;
    float upwardsModifier = 1;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    engine::Event<> OnExplosion;
    // The objects this explosion has already reached; emptied at the start of each explosion, so
    // that a dealer set off again reaches them again.
    std::vector<engine::Ref<engine::SceneObject>> targetObjectList;

    engine::Routine StartDealer() override;
    // One explosion at the dealer's position: each object on the target layers within
    // explosionRadius.max takes damage once and one push (through its external force receiver
    // when it has one).
    virtual void ApplyExplosionForce();
    // `value` times the fall-off at `distance`: 1 up to min, 0 from max on, linear between.
    float GetPercentageForce(float distance, float value) const;

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    float FallOff(float distance) const;
    bool Reached(const engine::SceneObject& object) const;
    void Reach(engine::SceneObject& object);

    std::array<engine::Collider*, 64> found_{};  // the colliders of the last explosion
};

class zkVWDealPhysicalDamage : public zkVWDealDamage {
    ENGINE_COMPONENT(zkVWDealPhysicalDamage)
public:
    float targetMass = 50;      // handed to the target's external force receiver
    float upwardsModifier = 1;  // m/s upward added to the pushed target
    DealTriggerType dealTriggerType = DealTriggerType::Raycast;
    zkZRKBoxCast dealCaster;
    bool damageByVelocity = true;
    zkFloatMinMax damageVelocity{8, 20, 0};  // m/s: slowest impact that deals damage; full damage and push cap
    engine::Event<engine::SceneObject*> OnHit;

    // Available once it has found its rigid body; it then activates ragdolls and deals no ragdoll of
    // its own through the damage record.
    engine::Routine StartDealer() override;
    // The box cast ahead, each step. A target takes one impact while the cast keeps meeting it, and
    // another only after the cast has left it (the collision form, by its nature, one per contact).
    void PhysicsUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    virtual void ApplyPhysicalDamage(engine::SceneObject* target, float hitVelocity, const engine::Vector3& hitPoint,
                                     const engine::Vector3& forceDirection);
    // The push of an impact without damage.
    virtual void ApplyForce(float velocityMagnitude, engine::SceneObject* target, const engine::Vector3& hitPoint,
                            const engine::Vector3& forceDirection);

private:
    void Push(engine::SceneObject& target, float hitVelocity, const engine::Vector3& forceDirection);

    engine::Ref<engine::SceneObject> impacted_;  // the last target that took an impact, while the cast meets it
};

#pragma once
// Small props that work with the hero's swimming: an oxygen pick-up and a trigger that takes the hero
// out of the water, both on trigger colliders, the marker of a diving spot, and the splash of a
// projectile that meets water.
#include <string>
#include <vector>

#include "abilities/core/zkValueTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// Taken by a swimmer that touches it while short of oxygen; a swimmer with full oxygen leaves it. The
// collider that touches it must be on the object that carries the swimming.
class zkOxygenItem : public vBehaviour {
    ENGINE_COMPONENT(zkOxygenItem)
public:
    bool useRandom = true;  // a random amount in value's range; otherwise value.max
    zkFloatMinMax value{10, 50, 0};
    std::string tagFilter = "Player";

    void OnTriggerEnter(engine::Collider& other) override;
};

// A diving spot: a hero that walks into its trigger facing within forwardAngle of its forward makes
// a diving jump that way. The spot has no behaviour of its own; swimming reads it.
class zkMSwimmingDivingTrigger : public vBehaviour {
    ENGINE_COMPONENT(zkMSwimmingDivingTrigger)
public:
    std::string swimDivingAnimation = "Diving_Start";
    float forwardAngle = 55;  // degrees
};

// Takes whatever swimmer touches it out of the water.
class zkMSwimmingExitWaterTrigger : public vBehaviour {
    ENGINE_COMPONENT(zkMSwimmingExitWaterTrigger)
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

// On a projectile: the first physics step whose path crosses water splashes there once, raises the
// event and removes this component; the projectile flies on.
class zkProjectileWaterSplash : public vBehaviour {
    ENGINE_COMPONENT(zkProjectileWaterSplash)
public:
    int waterLayerMask = 16;  // layer 4
    std::vector<std::string> ignoreTags;
    float radius = 0.05f;  // kept for the scene; not read
    engine::Ref<engine::SceneObject> bulletWaterSplashFXPrefab;
    engine::Event<const engine::RaycastHit&> onCastWaterCollider;
    engine::Ref<engine::Transform> tr;
    engine::Vector3 previousPosition;  // one physics step earlier

    void Start() override;
    void PhysicsUpdate() override;
};

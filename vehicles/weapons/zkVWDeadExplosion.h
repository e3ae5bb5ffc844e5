#pragma once
// The death explosion of a vehicle (or any object with health): the first damage that arrives while
// the health reports death sets it off, once, until its owner clears isTriggered. It throws its own
// rigid body (for damage of explosiveDamageType), shows the explosion effect, raises OnExplosion, and
// takes a traffic car out of the traffic or removes a car of the car controller from the scene.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine
class vHealthController;
struct vDamage;

class zkVWDeadExplosion : public vBehaviour {
    ENGINE_COMPONENT(zkVWDeadExplosion)
public:
    float explosionForce = 700;  // of the impulse that throws the own body
    float forceDistance = 5;     // m
    float upwardsModifier = 1.5f;
    int forceLayerMask = (1 << 0) | (1 << 9) | (1 << 30);
    engine::Ref<engine::SceneObject> explosionFx;   // template of the effect
    bool setThisAsParent = true;                    // the effect follows this object
    std::string explosiveDamageType = "Explosion";  // damage that throws the body; empty: every damage
    float targetMass = 50;                          // kg of the thrown body
    engine::Event<> OnExplosion;
    engine::Ref<vHealthController> healthController;
    engine::Ref<engine::RigidBody> rb;
    bool isTriggered = false;  // it has exploded

    void Start() override;
    // Waits for the end of the first frame, then listens to the object's health.
    virtual engine::Routine StartExplosion();
    virtual void ExplodeForce();
    void OnReceiveDamage(const vDamage& damage);

private:
    void SpawnEffect();
};

#pragma once
// The impact of what the hero throws or drops (the stone and the vehicle wrecks): a traffic car it hits
// blows up and leaves the road, another body tagged as a traffic car is pushed and removed 2 s later, an
// enemy takes a blow, and the object itself goes 3 s after its first hit. The hero re-arms the two hit
// flags at each throw or drop.
#include "engine/core/Behaviour.h"
#include "kits/third_person/health/vDamage.h"

namespace engine {
class Collider;
}
class vHealthController;

class StonePhysics : public engine::Behaviour {
    ENGINE_COMPONENT(StonePhysics)
public:
    float throwForce = 10;       // push per metre of offset given to a struck body that is no traffic car
    bool hasHitObject = false;   // the first hit has been made
    bool hasHitCar = false;      // the car rule has run since the last throw or drop
    vDamage damage;              // not used

    void OnCollisionEnter(const engine::Collision& collision) override;
    // This object goes 3 s from now.
    void DestroyStone();
    void DealDamage(vHealthController& character, float amount);
    void ApplyDamage(vHealthController& target, const vDamage& blow);

private:
    void CarHit(engine::Collider& collider);
    void EnemyHit(engine::Collider& collider);
};

#include "hero/controller/StonePhysics.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/PowerStrikes.h"
#include "kits/third_person/health/vHealthController.h"
#include "modes/missions/TrafficCarSpawner.h"

namespace {

constexpr float kStoneLasts = 3;        // s after its first hit, or after a drop
constexpr float kStruckBodyLasts = 2;   // s a pushed body that is no traffic car stays

}  // namespace

// One collision runs each rule at most once: the first hit's car and enemy rules stand in for the
// re-armed car rule in that same collision. An object still in a hand (parented) strikes nothing.
void StonePhysics::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider* other = collision.collider.get();
    if (!other || transform().parent()) return;
    const engine::SceneObject& hit = other->gameObject();
    const bool car = hit.CompareTag(power_strikes::kTrafficCarTag);
    const bool enemy = hit.CompareTag(power_strikes::kEnemyTag);
    if (!hasHitObject) {
        if (car) {
            CarHit(*other);
            hasHitObject = true;
            hasHitCar = true;
        }
        if (enemy) EnemyHit(*other);
        DestroyStone();
        return;
    }
    if (!hasHitCar) {
        if (car) {
            CarHit(*other);
            hasHitCar = true;
        }
        if (enemy) EnemyHit(*other);
    }
}

void StonePhysics::CarHit(engine::Collider& collider) {
    engine::RigidBody* body = power_strikes::StruckBody(collider);
    if (!body) return;
    engine::SceneObject* car = TrafficCarOf(body->gameObject());
    if (car != &body->gameObject() || !car) {
        body->AddForce((collider.transform().position() - transform().position()) * throwForce,
                       engine::ForceMode::Impulse);
        engine::Destroy(body->gameObject(), kStruckBodyLasts);
        return;
    }
    if (engine::SceneObject* explosion = SwapForExplosion(*car)) engine::Destroy(*explosion, kStoneLasts);
}

void StonePhysics::EnemyHit(engine::Collider& collider) {
    engine::RigidBody* body = collider.attachedRigidbody();
    engine::SceneObject& enemy = body ? body->gameObject() : collider.gameObject();
    engine::Log::Info("{}", enemy.name());
    power_strikes::DamageEnemy(enemy, power_strikes::kEnemyDamage);
    hasHitObject = true;
}

void StonePhysics::DestroyStone() { engine::Destroy(gameObject(), kStoneLasts); }

void StonePhysics::DealDamage(vHealthController& character, float amount) {
    character.ChangeHealth(-amount);
}

void StonePhysics::ApplyDamage(vHealthController& target, const vDamage& blow) { target.TakeDamage(blow); }

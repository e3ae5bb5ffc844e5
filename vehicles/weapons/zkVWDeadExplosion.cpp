/*
 * Turns the death of an object with health into a single explosion. Start runs a routine that
 * finds the body and the health controller and subscribes to damage. OnReceiveDamage then does the
 * rest in order: it throws the body, raises the event, spawns the effect and lastly takes the
 * vehicle away.
 */
#include "vehicles/weapons/zkVWDeadExplosion.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/third_person/health/vHealthController.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficVehicle.h"

void zkVWDeadExplosion::Start() { StartRoutine(StartExplosion()); }

engine::Routine zkVWDeadExplosion::StartExplosion() {
    co_await engine::EndOfFrame();
    rb = gameObject().GetComponent<engine::RigidBody>();
    healthController = gameObject().GetComponent<vHealthController>();
    if (vHealthController* health = healthController.get()) {
        // Removing the listener first leaves one subscription, not two, if the routine runs again.
        health->onReceiveDamage.RemoveListener(this, &zkVWDeadExplosion::OnReceiveDamage);
        health->onReceiveDamage.AddListener(this, &zkVWDeadExplosion::OnReceiveDamage);
    }
}

void zkVWDeadExplosion::ExplodeForce() {
    if (engine::RigidBody* body = rb.get())
        body->AddExplosionForce(explosionForce, transform().position(), forceDistance, upwardsModifier,
                                engine::ForceMode::Impulse);
}

void zkVWDeadExplosion::OnReceiveDamage(const vDamage& damage) {
    const vHealthController* health = healthController.get();
    if (!health || !health->isDead || isTriggered) return;
    // Set before the event and the effect, so that damage arriving while they run cannot start a
    // second explosion.
    isTriggered = true;
    if (engine::RigidBody* body = rb.get();
        body && (explosiveDamageType.empty() || explosiveDamageType == damage.damageType)) {
        // The body is made light, free and non-kinematic before the push, because a kinematic body
        // ignores forces and an impulse is divided by the mass: 700 on 50 kg gives at most 14 m/s.
        body->SetMass(targetMass);
        body->SetDrag(1);
        body->SetAngularDrag(0);
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
        body->SetConstraints(engine::RigidbodyConstraints::None);
        ExplodeForce();
    }
    // From here on the damage type no longer matters; a death by other damage skips just the
    // throw.
    OnExplosion.Invoke();
    SpawnEffect();
    if (gameObject().GetComponent<TrafficVehicle>()) TrafficManager::RemoveVehicle(gameObject());
    if (gameObject().GetComponent<XVB_CarController>()) engine::Destroy(gameObject());
}

void zkVWDeadExplosion::SpawnEffect() {
    const engine::SceneObject* effect = explosionFx.get();
    if (!effect) return;
    engine::Transform& self = transform();
    engine::SceneObject& copy = engine::Instantiate(*effect, self.position(), self.rotation());
    copy.SetActive(true);
    // Without a parent the copy stays at the place of the explosion, even if the thrown body moves
    // on.
    if (!setThisAsParent) return;
    copy.transform().SetParent(&self, false);
    copy.transform().SetLocalPosition(engine::Vector3::zero);
    copy.transform().SetLocalRotation(engine::Quaternion::identity);
}

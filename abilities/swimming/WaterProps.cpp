/*
 * Each trigger callback looks for the swimming on the very object that touched it and acts through
 * that component, while the projectile's splash casts a line every physics step until it meets
 * water.
 */
#include "abilities/swimming/WaterProps.h"

#include <algorithm>

#include "abilities/core/zkParticlePlayer.h"
#include "abilities/swimming/zkSwimming.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void zkOxygenItem::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.gameObject();
    if (object.tag() != tagFilter) return;
    zkSwimming* swimming = object.GetComponent<zkSwimming>();
    // This test comes before the Destroy, so a swimmer with full oxygen does not use up the item.
    if (!swimming || swimming->oxygen.current >= swimming->oxygen.origin) return;
    swimming->AddOxygen(useRandom ? engine::Random::Range(value.min, value.max) : value.max);
    engine::Destroy(gameObject());
}

void zkMSwimmingExitWaterTrigger::OnTriggerEnter(engine::Collider& other) {
    if (zkSwimming* swimming = other.gameObject().GetComponent<zkSwimming>()) swimming->ExitWater();
}

void zkProjectileWaterSplash::Start() {
    tr = &transform();
    // Starting 0.1 behind gives the first cast a stretch that also covers the spawn point.
    previousPosition = tr->position() - tr->forward() * 0.1f;
}

void zkProjectileWaterSplash::PhysicsUpdate() {
    const engine::Vector3 position = tr->position();
    engine::RaycastHit hit;
    // The line reaches 0.5 past the present position, so successive casts overlap: moving from 0
    // to 1 casts 0 to 1.5, and the next step starts at 1. Trigger colliders count as hits too.
    if (engine::Physics::Linecast(previousPosition, position + tr->forward() * 0.5f, hit, waterLayerMask,
                                  engine::QueryTriggerInteraction::Collide)) {
        const std::string& tag = hit.collider->gameObject().tag();
        if (std::find(ignoreTags.begin(), ignoreTags.end(), tag) == ignoreTags.end()) {
            if (const engine::SceneObject* prefab = bulletWaterSplashFXPrefab.get()) {
                engine::SceneObject& splash = engine::Instantiate(*prefab, hit.point, engine::Quaternion::identity);
                if (zkParticlePlayer* player = splash.GetComponent<zkParticlePlayer>()) {
                    splash.SetActive(true);
                    player->Play();
                }
            }
            // Raised even when no splash prefab is set.
            onCastWaterCollider.Invoke(hit);
            engine::Destroy(*this);
            return;
        }
    }
    // Reached after a miss or an ignored tag, so the search goes on from here.
    previousPosition = position;
}

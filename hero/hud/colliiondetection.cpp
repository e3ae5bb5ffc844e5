#include "hero/hud/colliiondetection.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "hero/controller/SuperHero_CharacterController.h"

void colliiondetection::Start() {
    hero_ = gameObject().GetComponentInParent<SuperHero_CharacterController>();
    if (!hero_)
        engine::Log::Warning("colliiondetection on \"{}\": no power controller on or above it; contacts go nowhere.",
                             gameObject().name());
}

void colliiondetection::OnTriggerEnter(engine::Collider& other) {
    if (SuperHero_CharacterController* hero = hero_.get()) hero->k_OnCollisionEnter(other);
}

void colliiondetection::OnTriggerStay(engine::Collider& other) {
    if (SuperHero_CharacterController* hero = hero_.get()) hero->k_OnCollisionStay(other);
}

void colliiondetection::OnTriggerExit(engine::Collider& other) {
    if (SuperHero_CharacterController* hero = hero_.get()) hero->k_OnTriggerExit(other);
}

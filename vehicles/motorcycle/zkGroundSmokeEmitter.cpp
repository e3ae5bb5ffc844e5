/*
 * Switches an inherited emitter between full and no emission from the bike's input updates. Start
 * hooks up the update and death handlers, and OnDead detaches the update again.
 */
#include "vehicles/motorcycle/zkGroundSmokeEmitter.h"

#include "vehicles/motorcycle/zkMotorcycleEffect.h"

void zkGroundSmokeEmitter::Start() {
    if (!zkMotorcycleEffect::Attach(*this, vcInput, &zkGroundSmokeEmitter::OnUpdate)) return;
    zkMotorcycleEffect::ListenForDeath(*this, vcInput, &zkGroundSmokeEmitter::OnDead);
}

void zkGroundSmokeEmitter::OnUpdate(float /*deltaTime*/) {
    const zkMotorcycle& bike = *vcInput->vc;
    if (bike.isEngineOn) {
        isOnAction = true;
        EmitMultiply(bike.maxSpeed.current >= speedThreshold ? 1.0f : 0.0f);
    } else if (isOnAction) {
        // Emission is zeroed once when the engine goes off; isOnAction then skips further updates
        // until it runs again.
        EmitMultiply(0);
        isOnAction = false;
    }
}

void zkGroundSmokeEmitter::OnDead(engine::SceneObject* /*bike*/) {
    zkMotorcycleEffect::Leave(*this, vcInput, &zkGroundSmokeEmitter::OnUpdate);
}

/*
 * Turns the bike's throttle and speed into smoke. OnCreate gathers the child emitters, Start
 * subscribes to the input component's onUpdate, and each update reduces the bike's state to one
 * share, from which speed, size and emission are interpolated for every live emitter.
 */
#include "vehicles/motorcycle/zkExhaustManager.h"

#include "abilities/core/zkParticleEmitter.h"
#include "engine/math/Mathf.h"
#include "vehicles/motorcycle/zkMotorcycleEffect.h"

namespace {

float Interpolate(const zkFloatMinMax& range, float t) { return range.min + (range.max - range.min) * t; }

}  // namespace

void zkExhaustManager::OnCreate() {
    std::vector<zkParticleEmitter*> found;
    gameObject().GetComponentsInChildren<zkParticleEmitter>(found, true);
    exhaustEmitters.assign(found.begin(), found.end());
}

void zkExhaustManager::Start() {
    vcInput = zkMotorcycleEffect::FindInput(*this);
    if (!vcInput) return;
    // Removing the handler first keeps a repeated Start from subscribing it twice.
    vcInput->onUpdate.RemoveListener(this, &zkExhaustManager::OnUpdate);
    vcInput->onUpdate.AddListener(this, &zkExhaustManager::OnUpdate);
}

void zkExhaustManager::OnUpdate(float /*deltaTime*/) {
    const zkMotorcycle* bike = vcInput ? vcInput->vc.get() : nullptr;
    if (!bike || !bike->isEngineOn) {
        for (const auto& emitter : exhaustEmitters)
            if (emitter) emitter->Emit(0);
        return;
    }
    // At idle the smoke follows the lever; once the throttle is open, the speed.
    const float x = bike->input.z >= throttleInputThreshold ? bike->speedProportion : bike->throttleInputAbs;
    // The clamp keeps all three values inside their ranges. With the default ranges a share of 0.5
    // gives emission 27.5, size 3.75 and speed 2.25.
    const float t = engine::Mathf::Clamp01(x);
    for (const auto& ref : exhaustEmitters) {
        zkParticleEmitter* emitter = ref.get();
        if (!emitter) continue;
        emitter->SetStartSpeed(Interpolate(speedMinMax, t));
        emitter->SetStartSize(Interpolate(sizeMinMax, t));
        emitter->Emit(Interpolate(emissionMinMax, t));
    }
}

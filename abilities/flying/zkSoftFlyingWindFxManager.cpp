/*
 * Feeds the flight's speed into a particle emitter each frame: the references are found in
 * OnCreate and Start, Update maps speedProportion onto the two ranges, and OnDead silences the
 * emitter and destroys the object.
 */
#include "abilities/flying/zkSoftFlyingWindFxManager.h"

#include "abilities/core/zkParticleEmitter.h"
#include "abilities/flying/zkSoftFlying.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "kits/third_person/health/vHealthController.h"

namespace {

float Between(const zkFloatMinMax& range, float proportion) { return range.min + proportion * (range.max - range.min); }

}  // namespace

void zkSoftFlyingWindFxManager::OnCreate() { windFxEmitter = gameObject().GetComponentInChildren<zkParticleEmitter>(); }

void zkSoftFlyingWindFxManager::Start() {
    softFlying = gameObject().GetComponentInParent<zkSoftFlying>();
    healthController = gameObject().GetComponentInParent<vHealthController>();
    if (!softFlying || !healthController) {
        engine::Destroy(*this);  // no further callbacks from here on
        return;
    }
    // Removing first keeps a single registration should Start run again, so one death calls OnDead
    // once.
    healthController->onDead.RemoveListener(this, &zkSoftFlyingWindFxManager::OnDead);
    healthController->onDead.AddListener(this, &zkSoftFlyingWindFxManager::OnDead);
}

void zkSoftFlyingWindFxManager::Update() {
    zkParticleEmitter* emitter = windFxEmitter.get();
    if (!emitter) return;
    const zkSoftFlying* flight = softFlying.get();
    if (!flight || !flight->isOnAction) {
        emitter->Emit(0);
        return;
    }
    // Keeps both values within their ranges, as Between would run past max for a proportion above
    // 1.
    const float proportion = engine::Mathf::Clamp01(flight->speedProportion);
    emitter->SetStartSpeed(Between(speed, proportion));
    emitter->Emit(Between(emission, proportion));
}

void zkSoftFlyingWindFxManager::OnDead(engine::SceneObject* /*character*/) {
    if (zkParticleEmitter* emitter = windFxEmitter.get()) emitter->Emit(0);
    engine::Destroy(gameObject());
}

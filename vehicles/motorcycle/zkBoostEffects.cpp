/*
 * Binds each boost effect to a bike input in Start and then runs it from that input's updates,
 * reading the bike's isEngineOn and boostInput. When Attach fails, Start returns before it sets up
 * anything more. The flame follows the held state, while the other two keep a trigger flag that
 * turns holding into a single press.
 */
#include "vehicles/motorcycle/zkBoostEffects.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleEffect.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"

void zkBoostPlayer::Start() {
    if (!zkMotorcycleEffect::Attach(*this, vcInput, &zkBoostPlayer::OnUpdate)) return;
    zkMotorcycleEffect::ListenForDeath(*this, vcInput, &zkBoostPlayer::OnDead);
}

void zkBoostPlayer::OnUpdate(float /*deltaTime*/) {
    const zkMotorcycle& bike = *vcInput->vc;
    if (bike.isEngineOn) {
        // Remembers that the engine ran, so that the branch below stops the flame once and not on
        // each frame with the engine off.
        isOnAction = true;
        if (bike.boostInput)
            Play();
        else
            Stop();
    } else if (isOnAction) {
        Stop();
        isOnAction = false;
    }
}

void zkBoostPlayer::OnDead(engine::SceneObject* /*bike*/) {
    zkMotorcycleEffect::Leave(*this, vcInput, &zkBoostPlayer::OnUpdate);
}

void zkBoostOneShotPlayer::Start() {
    if (!zkMotorcycleEffect::Attach(*this, vcInput, &zkBoostOneShotPlayer::OnUpdate)) return;
    useAutoDestroy = false;
    onlyDeactivate = true;
    waitForAudio = true;
}

void zkBoostOneShotPlayer::OnUpdate(float /*deltaTime*/) {
    const zkMotorcycle& bike = *vcInput->vc;
    // The trigger keeps its value while the engine is off: boost held through a stop and restart
    // does not flash again.
    if (!bike.isEngineOn) return;
    if (!bike.boostInput) {
        trigger = false;
    } else if (!trigger) {
        trigger = true;
        Play();
    }
}

void zkBoostExplostionPlayer::Start() {
    if (!zkMotorcycleEffect::Attach(*this, vcInput, &zkBoostExplostionPlayer::OnUpdate)) return;
    zkMotorcycleEffect::ListenForDeath(*this, vcInput, &zkBoostExplostionPlayer::OnDead);
    // The wait is made once here, so a later change of interval has no effect.
    waitInterval = engine::WaitSeconds(interval);
}

void zkBoostExplostionPlayer::OnUpdate(float /*deltaTime*/) {
    const zkMotorcycle& bike = *vcInput->vc;
    if (!bike.isEngineOn) return;
    // The trigger is set only when a chain starts, so boost held at a standstill starts one as
    // soon as the bike rolls forward.
    if (!bike.boostInput) {
        trigger = false;
    } else if (bike.localVelocityZ > 0 && !trigger && !coroutine.running()) {
        trigger = true;
        coroutine = StartRoutine(Chain());
    }
}

engine::Routine zkBoostExplostionPlayer::Chain() {
    for (std::size_t i = 0; i < boostExplosionPlayers.size(); ++i) {
        if (zkParticlePlayer* player = boostExplosionPlayers[i].get()) player->Play();
        // Empty slots and the last player take their interval too: three entries at 0.5 s keep the
        // chain running for 1.5 s.
        co_await waitInterval;
    }
    coroutine = {};
}

void zkBoostExplostionPlayer::OnDead(engine::SceneObject* /*bike*/) {
    StopAllRoutines();
    zkMotorcycleEffect::Leave(*this, vcInput, &zkBoostExplostionPlayer::OnUpdate);
}

/*
 * Plays, scales and stops a captured set of particle systems with one sound. OnEnable must have
 * filled the lists before Play can start anything. Play can also start a routine that polls until
 * the effect has ended and then finishes the object.
 */
#include "abilities/core/zkParticlePlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"

void zkParticlePlayer::OnEnable() {
    zkParticleEmission::Capture(gameObject(), particleSystems, emissons);
    // Bounds the loop in Emit, whereas Play and Stop walk the list itself, so a change to the list
    // must update this count too.
    particleCount = static_cast<int>(particleSystems.size());
    audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void zkParticlePlayer::Emit(float multiplier) {
    for (int i = 0; i < particleCount; ++i)
        if (engine::ParticleSystem* system = particleSystems[i].get())
            zkParticleEmission::Scale(*system, emissons[i], multiplier);
}

void zkParticlePlayer::Play() {
    for (const auto& system : particleSystems) {
        if (!system) continue;
        zkParticleEmission::SetEmitting(*system, true);
        system->Play(false);
    }
    // A factor of 1 brings back the captured strength after an earlier Emit with another factor.
    Emit(1);
    PlaySound();
    if (!useAutoDestroy) return;
    // Ends the watch of an earlier Play, so that two watches do not both raise OnFinishAction.
    StopRoutine(coroutine);
    coroutine = StartRoutine(CheckIfAlive());
}

void zkParticlePlayer::Stop() {
    for (const auto& system : particleSystems) {
        if (!system) continue;
        zkParticleEmission::SetEmitting(*system, false);
        system->Stop(true);
    }
    if (audioSource) audioSource->Stop();
}

void zkParticlePlayer::PlaySound() {
    if (!audioSource) return;
    if (!audioClipList.empty()) audioSource->SetClip(audioClipList[engine::Random::Index(audioClipList.size())]);
    audioSource->Play();
}

engine::Routine zkParticlePlayer::CheckIfAlive() {
    // Waiting on one system after another lasts as long as the longest-lived one, and a reference
    // that becomes empty ends its own wait.
    for (const auto& system : particleSystems)
        while (system && system->IsAlive()) co_await delay100MS;
    if (waitForAudio)
        while (audioSource && audioSource->isPlaying()) co_await delay100MS;
    // Cleared before the event, so that a listener calling Play does not stop this routine while
    // it is still running.
    coroutine = {};
    OnFinishAction.Invoke();
    if (onlyDeactivate)
        gameObject().SetActive(false);
    else
        gameObject().world().Destroy(gameObject());
}

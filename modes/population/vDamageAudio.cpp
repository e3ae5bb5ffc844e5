/*
 * Damage plays a random clip, and death starts a timer that ends by resetting the health and
 * switching the object off.
 */
#include "modes/population/vDamageAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "kits/third_person/health/vHealthController.h"

void vDamageAudio::BindMethods(engine::MethodBinder& bind) { bind("DeathDelay", &vDamageAudio::DeathDelay); }

void vDamageAudio::Start() {
    collisionSource = gameObject().GetComponent<engine::AudioSource>();
    ai = gameObject().GetComponent<vHealthController>();
}

void vDamageAudio::OnReceiveDamage(const vDamage&) { PlayDamageAudio(); }

void vDamageAudio::PlayDamageAudio() {
    engine::AudioSource* source = collisionSource.get();
    // A hit during a playing clip gets no sound, not a delayed one. The empty check keeps Index
    // from drawing out of zero clips.
    if (damageAudioClips.empty() || !source || source->isPlaying()) return;
    source->PlayOneShot(damageAudioClips[engine::Random::Index(damageAudioClips.size())]);
}

void vDamageAudio::Dead() { Invoke("DeathDelay", kDeathDelay); }

void vDamageAudio::DeathDelay() {
    if (vHealthController* health = ai.get()) health->ResetHealth();
    gameObject().SetActive(false);
}

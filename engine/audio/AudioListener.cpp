/*
 * Reads and writes the volume and pause held by the audio system, so all listeners share them.
 * Without a system, reads give full volume and not paused, and writes do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

namespace engine {

float AudioListener::volume() {
    const AudioSystem* system = AudioSystem::Find();
    return system ? system->listenerVolume : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* system = AudioSystem::Current()) system->listenerVolume = Mathf::Clamp01(volume);
}

bool AudioListener::pause() {
    const AudioSystem* system = AudioSystem::Find();
    return system && system->listenerPaused;
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* system = AudioSystem::Current()) system->listenerPaused = paused;
}

}  // namespace engine

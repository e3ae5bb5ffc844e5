#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem* AudioSystem::Current() {
    return Engine::HasCurrent() ? &Engine::Current().Module<AudioSystem>() : nullptr;
}

AudioSystem* AudioSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<AudioSystem>() : nullptr;
}

void AudioSystem::Add(AudioSource& source) { active_.Add(source); }

void AudioSystem::Remove(AudioSource& source) { active_.Remove(source); }

void AudioSystem::AfterLateUpdate(float) {
    const float seconds = Time::unscaledDeltaTime();
    // Backwards, so that a source that ends and leaves the list swaps in one already advanced.
    for (std::size_t i = active_.size(); i-- > 0;) {
        AudioSource& source = active_[i];
        if (listenerPaused && !source.ignoreListenerPause()) continue;
        if (!source.Advance(seconds)) source.Stop();
    }
}

}  // namespace engine

#pragma once
// Advances the sounds that play, once a frame after the late callbacks, in real (unscaled) time: a
// paused game keeps its sounds unless the listener is paused. Holds the listener's volume and pause.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineModule.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineModule {
public:
    static constexpr ModuleOrder kOrder = ModuleOrder::Audio;
    // The current engine's system, created on first use; null when no engine runs.
    static AudioSystem* Current();
    // Null when no engine runs or nothing has used audio yet.
    static AudioSystem* Find();

    void AfterLateUpdate(float deltaTime) override;

    // Sources that play, wait for a delayed start or hold one-shots.
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    std::size_t activeCount() const { return active_.size(); }

    float listenerVolume = 1.0f;
    bool listenerPaused = false;

private:
    ComponentRegistry<AudioSource> active_;
};

}  // namespace engine

#pragma once
// The pack's particle player: plays every particle system of its object (and its children) with an
// optional sound, as a one-off or sustained effect, scales its strength, and can watch it until its
// particles and its sound have died out, then deactivate or destroy its object. When enabled it
// remembers the designer's emission settings and switches emission off: nothing shows until Play.
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "abilities/core/zkParticleEmission.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

class zkParticlePlayer : public zkBehaviour {
    ENGINE_COMPONENT(zkParticlePlayer)
public:
    bool useAutoDestroy = false;                   // after Play, watch the effect and finish it once it has died out
    bool onlyDeactivate = true;                    // finishing deactivates the object instead of destroying it
    std::vector<engine::AudioClip> audioClipList;  // one is chosen for each Play
    bool waitForAudio = true;                      // finishing also waits for the sound to end
    engine::Event<> OnFinishAction;                // raised once when a watched effect finishes

    // Set when enabled.
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    int particleCount = 0;
    std::vector<Emission> emissons;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Wait delay100MS = engine::WaitSeconds(0.1);  // the watch's polling interval
    engine::RoutineHandle coroutine;                     // the running watch

    // Scales the effect's strength against the captured settings (see zkParticleEmission::Scale).
    virtual void Emit(float multiplier);
    // The watch: waits until every system and (with waitForAudio) the sound have ended, then raises
    // OnFinishAction and deactivates or destroys the object.
    virtual engine::Routine CheckIfAlive();
    // Emission off and every system stopped, letting live particles finish; the sound stops. A
    // running watch goes on.
    virtual void Stop();
    // Emission on, every system playing, full strength, a sound; with useAutoDestroy the watch
    // (re)starts. Each call does all of it again.
    virtual void Play();

    void OnEnable() override;

private:
    void PlaySound();
};

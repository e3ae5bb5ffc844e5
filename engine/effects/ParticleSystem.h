#pragma once
// A particle system, headless: particles are counted, not drawn. Emitted particles live their start
// lifetime (the curve's largest value when they are emitted); emission follows the rate over time, the
// rate over distance and the bursts of each cycle, taking the middle of a random range. The systems on child objects
// are its children for the calls that take `withChildren`.
#include <array>

#include "engine/core/Component.h"
#include "engine/effects/ParticleModules.h"
#include "engine/math/Vector3.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem final : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    ParticleSystem() = default;
    // Copies the settings; the copy starts stopped, with no particles.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    ParticleMainModule& main() { return main_; }
    const ParticleMainModule& main() const { return main_; }
    ParticleEmissionModule& emission() { return emission_; }
    const ParticleEmissionModule& emission() const { return emission_; }

    // Starts a new cycle; resumes a paused system; a playing one goes on. A system that is switched off
    // (disabled, or on an inactive object) does not play.
    void Play(bool withChildren = true);
    // Ends emission; the live particles finish their lives unless told to clear them.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits that many particles now, whether the system plays or not (up to maxParticles), unless it is
    // switched off.
    void Emit(int count);

    // Emitting, or holding live particles.
    bool IsAlive(bool withChildren = true) const;
    // From Play until emission has ended and the last particle died (or Stop cleared them).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    int particleCount() const { return particleCount_; }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

    // Plays on enable when main().playOnAwake; switching off stops it and clears it.
    void OnEnable() override;
    void OnDisable() override;

    // Called by the effects system each frame with the scaled and the unscaled frame time.
    void Advance(float deltaTime, float unscaledDeltaTime);

private:
    template <class>
    friend class ComponentRegistry;

    // Particles emitted close together in time, that die together.
    struct Group {
        float lifeLeft = 0.0f;
        int count = 0;
    };
    static constexpr std::size_t kGroups = 32;
    // Emissions within this part of the lifetime share a group.
    static constexpr float kGroupSpan = 1.0f / 16.0f;

    // On this system alone, or on it and every system below it.
    template <class F>
    void ForEach(bool withChildren, F&& call);
    template <class F>
    bool Any(bool withChildren, F&& test) const;

    float cycleLength() const;
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void ClearSelf();
    void StartCycle();
    void AgeParticles(float seconds);
    void AddParticles(int count);
    void EmitOverTime(float seconds, float distance);
    void EmitBursts(float from, float to);
    void EndCycle();

    ParticleMainModule main_;
    ParticleEmissionModule emission_;

    std::array<Group, kGroups> groups_{};
    std::size_t firstGroup_ = 0;
    std::size_t groupCount_ = 0;
    int particleCount_ = 0;
    float cycleTime_ = 0.0f;
    float owedParticles_ = 0.0f;  // fractions of a particle carried between frames
    Vector3 lastPosition_;        // where the object stood at the last advance
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    RegistrySlot registrySlot_;  // in the effects system's list while enabled
};

}  // namespace engine

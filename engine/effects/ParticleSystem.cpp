/*
 * Simulates emission and lifetimes by counting particles in groups that share a remaining life.
 * Play and Stop change the state flags; Advance then moves the system on each frame, aging the
 * groups, emitting by time, distance and bursts, and closing the cycle at its end. All emission
 * passes through AddParticles, which applies the particle limit and keeps particleCount_ equal to
 * the sum of the group counts. playing_ can outlast emitting_ until the last particle is gone.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectsSystem.h"
#include "engine/math/Random.h"

namespace engine {

namespace {

// Cycles shorter than this are taken as this long, so that a looping system cannot spin.
constexpr float kShortestCycle = 0.05f;
// Lives and cycles end once this close to their end, so that summed frame times that fall a rounding
// error short do not hold them a frame longer.
constexpr float kEndSlack = 1e-5f;
// Bursts repeat at most this often.
constexpr float kShortestRepeat = 0.0001f;

// Calls `visit` on the system of every object from `node` down, depth first, until it returns true.
template <class F>
bool VisitSystems(const Transform& node, F& visit) {
    // An object's own system is visited before those of its children, and the first true return
    // ends the whole walk.
    if (ParticleSystem* system = node.gameObject().GetComponent<ParticleSystem>(); system && visit(*system))
        return true;
    for (std::size_t i = 0; i < node.childCount(); ++i)
        if (VisitSystems(*node.GetChild(i), visit)) return true;
    return false;
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), main_(other.main_), emission_(other.emission_) {}

ParticleSystem::~ParticleSystem() {
    if (EffectsSystem* effects = EffectsSystem::Find()) effects->Remove(*this);
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& call) {
    if (!withChildren) return call(*this);
    auto visit = [&](ParticleSystem& system) {
        call(system);
        return false;
    };
    VisitSystems(transform(), visit);
}

template <class F>
bool ParticleSystem::Any(bool withChildren, F&& test) const {
    return withChildren ? VisitSystems(transform(), test) : test(*this);
}

// Callers divide by this, and the lower limit keeps it above zero: a duration of 0 gives 0.05.
float ParticleSystem::cycleLength() const { return std::max(main_.duration, kShortestCycle); }

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        if (system.playing_) system.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.ClearSelf(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    return Any(withChildren, [](const ParticleSystem& system) {
        return (system.playing_ && system.emitting_) || system.particleCount_ > 0;
    });
}

void ParticleSystem::Emit(int count) {
    if (isActiveAndEnabled()) AddParticles(count);
}

void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled()) return;  // switched off: it would never run down
    // A paused system that is still playing resumes where it was; one whose play was ended by
    // Clear during the pause falls through and starts a new cycle.
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    // A system that has stopped emitting but still holds particles gets past this, and the new
    // cycle starts with them alive.
    if (playing_ && emitting_) return;
    playing_ = true;
    StartCycle();
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    // Must precede ClearSelf, which ends playing only when emission is already off.
    emitting_ = false;
    paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearSelf();
    if (particleCount_ == 0) playing_ = false;
}

void ParticleSystem::ClearSelf() {
    groupCount_ = 0;
    particleCount_ = 0;
    if (!emitting_) playing_ = false;
}

void ParticleSystem::StartCycle() {
    emitting_ = true;
    cycleTime_ = 0.0f;
    owedParticles_ = 0.0f;
    // Reset so that travel made before the cycle starts emits nothing by distance.
    lastPosition_ = transform().position();
}

void ParticleSystem::OnEnable() {
    EffectsSystem::Current()->Add(*this);
    if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    if (EffectsSystem* effects = EffectsSystem::Find()) effects->Remove(*this);
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::AddParticles(int count) {
    // Negative when maxParticles was lowered below the live count; the check below then adds
    // nothing.
    count = std::min(count, main_.maxParticles - particleCount_);
    const float lifetime = main_.startLifetime.Max(cycleTime_ / cycleLength());
    if (count <= 0 || lifetime <= 0.0f) return;
    particleCount_ += count;
    if (groupCount_ > 0) {
        Group& newest = groups_[groupCount_ - 1];
        const bool closeInTime = newest.lifeLeft >= lifetime * (1.0f - kGroupSpan) && newest.lifeLeft <= lifetime;
        // With all 32 groups taken there is no slot for another, so the emission joins the newest
        // one; otherwise the write at the end would run past the array.
        if (closeInTime || groupCount_ == kGroups) {
            newest.count += count;
            newest.lifeLeft = std::max(newest.lifeLeft, lifetime);
            return;
        }
    }
    groups_[groupCount_++] = Group{lifetime, count};
}

void ParticleSystem::AgeParticles(float seconds) {
    std::size_t kept = 0;
    // Every group is checked because lifetimes can differ between emissions, so an older group may
    // outlive a newer one. Survivors are packed towards the front in order, which keeps the newest
    // last for AddParticles.
    for (std::size_t i = 0; i < groupCount_; ++i) {
        Group group = groups_[i];
        group.lifeLeft -= seconds;
        if (group.lifeLeft > kEndSlack)
            groups_[kept++] = group;
        else
            particleCount_ -= group.count;
    }
    groupCount_ = kept;
}

void ParticleSystem::EmitOverTime(float seconds, float distance) {
    const float at = cycleTime_ / cycleLength();
    owedParticles_ += std::max(emission_.rateOverTime.Mean(at), 0.0f) * seconds;
    owedParticles_ += std::max(emission_.rateOverDistance.Mean(at), 0.0f) * distance;
    // Only whole particles are emitted. At 10 per second and 0.04 s frames the sum runs 0.4, 0.8,
    // 1.2: the third frame emits one and carries 0.2.
    const float whole = std::floor(owedParticles_);
    owedParticles_ -= whole;
    AddParticles(static_cast<int>(whole));
}

void ParticleSystem::EmitBursts(float from, float to) {
    const float cycle = cycleLength();
    for (const ParticleBurst& burst : emission_.bursts) {
        const bool repeats = burst.repeatInterval > 0.0f && burst.cycleCount != 1;
        const float interval = repeats ? std::max(burst.repeatInterval, kShortestRepeat) : 1.0f;
        // The repeats k >= 0 with burst.time + k * interval in [from, to).
        long first = std::max(0L, static_cast<long>(std::ceil((from - burst.time) / interval)));
        // With time 1, interval 0.5 and a window from 1.4 to 2.1, first is ceil(0.8) = 1 and last
        // is ceil(2.2) - 1 = 2, giving bursts at 1.5 and 2.0. The open end leaves a burst exactly
        // at `to` for the next window.
        long last = static_cast<long>(std::ceil((to - burst.time) / interval)) - 1;
        if (!repeats)
            last = std::min(last, 0L);
        else if (burst.cycleCount > 0)
            last = std::min(last, static_cast<long>(burst.cycleCount) - 1);
        for (long k = first; k <= last; ++k) {
            // Each repeat rolls on its own.
            if (burst.probability < 1.0f && Random::value() >= burst.probability) continue;
            const float at = (burst.time + static_cast<float>(k) * interval) / cycle;
            AddParticles(static_cast<int>(std::lround(burst.count.Mean(at))));
        }
    }
}

void ParticleSystem::EndCycle() {
    const float cycle = cycleLength();
    if (!main_.loop) {
        cycleTime_ = cycle;
        emitting_ = false;
        return;
    }
    // Keeps the overshoot: 5.02 in a cycle of 5 becomes 0.02, and the bursts in that first stretch
    // are emitted below, since the next frame's window starts after it.
    cycleTime_ = std::fmod(cycleTime_, cycle);
    if (cycleTime_ >= cycle - kEndSlack) cycleTime_ = 0.0f;
    if (emission_.enabled) EmitBursts(0.0f, cycleTime_);
}

void ParticleSystem::Advance(float deltaTime, float unscaledDeltaTime) {
    if (paused_) return;
    const float seconds = (main_.useUnscaledTime ? unscaledDeltaTime : deltaTime) * main_.simulationSpeed;
    if (seconds <= 0.0f) return;
    // Aged before anything is emitted, so new particles do not lose this frame's time.
    AgeParticles(seconds);
    const Vector3 position = transform().position();
    const float moved = Vector3::Distance(position, lastPosition_);
    lastPosition_ = position;
    if (playing_ && emitting_) {
        const float cycle = cycleLength();
        const float from = cycleTime_;
        cycleTime_ += seconds;
        if (emission_.enabled) {
            EmitOverTime(seconds, moved);
            EmitBursts(from, std::min(cycleTime_, cycle));
        }
        if (cycleTime_ >= cycle - kEndSlack) EndCycle();
    }
    if (playing_ && !emitting_ && particleCount_ == 0) playing_ = false;
}

}  // namespace engine

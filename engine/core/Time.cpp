/*
 * Keeps two clocks for the game, one scaled and one unscaled, and works out how many physics steps
 * fit into each frame. BeginFrame moves both clocks on, then TakePhysicsSteps lets physicsTime
 * catch up with the scaled one, so it relies on BeginFrame having run first. The static Time
 * functions only read that shared state, and its two setters refuse a value outside the bounds.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

TimeState* TimeState::current = nullptr;
const TimeState TimeState::idle;

void TimeState::BeginFrame() {
    ++frameCount;
    unscaledDeltaTime = frameStep;
    unscaledTime += frameStep;
    // The cap comes before the scale, so at scale 2 a frame may still advance up to twice
    // maximumDelta. The unscaled clock above takes the whole frame step and runs on while paused.
    deltaTime = std::min(frameStep, maximumDelta) * timeScale;
    time += deltaTime;
    // Zero means not yet seeded, so the first delta is taken whole. Afterwards a fifth of the gap
    // closes each frame: from 0.010 with a delta of 0.020 it becomes 0.012.
    smoothDeltaTime = smoothDeltaTime == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2;
}

int TimeState::TakePhysicsSteps() {
    if (timeScale <= 0) return 0;
    // A small tolerance keeps steps on whole frames when the two rates divide evenly.
    constexpr double tolerance = 1e-9;
    int steps = 0;
    // With the default values this is 16 + 1 = 17 steps.
    const int cap = static_cast<int>(maximumDelta / fixedStep) + 1;
    while (physicsTime + fixedStep <= time + tolerance && steps < cap) {
        physicsTime += fixedStep;
        ++steps;
    }
    // Drops the backlog a capped frame leaves, down to one step at most. With time at 1.0 and
    // physicsTime at 0, 17 steps of 0.02 reach 0.34, then physicsTime jumps to 0.98.
    if (steps == cap) physicsTime = std::max(physicsTime, time - fixedStep);
    return steps;
}

float Time::unscaledDeltaTime() {
    const auto& s = TimeState::Read();
    if (!s.inPhysicsStep) return static_cast<float>(s.unscaledDeltaTime);
    // Scaled seconds turned back into unscaled ones: a 0.02 step at scale 0.5 lasts 0.04. At scale
    // 0 the step itself is returned, which avoids dividing by zero.
    return static_cast<float>(s.timeScale > 0 ? s.fixedStep / s.timeScale : s.fixedStep);
}
float Time::smoothDeltaTime() { return static_cast<float>(TimeState::Read().smoothDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(TimeState::Read().fixedStep); }
float Time::fixedUnscaledDeltaTime() {
    const auto& s = TimeState::Read();
    return static_cast<float>(s.timeScale > 0 ? s.fixedStep / s.timeScale : s.fixedStep);
}
float Time::time() {
    const auto& s = TimeState::Read();
    return static_cast<float>(s.inPhysicsStep ? s.physicsTime : s.time);
}
float Time::unscaledTime() { return static_cast<float>(TimeState::Read().unscaledTime); }
double Time::timeAsDouble() { return TimeState::Read().time; }
double Time::unscaledTimeAsDouble() { return TimeState::Read().unscaledTime; }
std::int64_t Time::frameCount() { return TimeState::Read().frameCount; }
float Time::timeScale() { return static_cast<float>(TimeState::Read().timeScale); }
bool Time::inPhysicsStep() { return TimeState::Read().inPhysicsStep; }

void Time::SetTimeScale(float scale) {
    if (!TimeState::current) return;
    if (!(scale >= 0.0f && scale <= kMaximumTimeScale)) {  // NaN fails both
        Log::Warning("Time scale {} is outside 0 to {}; it stays {}.", scale, kMaximumTimeScale,
                     TimeState::current->timeScale);
        return;
    }
    TimeState::current->timeScale = scale;
}

void Time::SetFixedDeltaTime(float step) {
    if (!TimeState::current) return;
    if (!(step >= kShortestPhysicsStep && step <= kLongestPhysicsStep)) {
        Log::Warning("Physics step {} s is outside {} to {} s; it stays {} s.", step, kShortestPhysicsStep,
                     kLongestPhysicsStep, TimeState::current->fixedStep);
        return;
    }
    TimeState::current->fixedStep = step;
}

}  // namespace engine

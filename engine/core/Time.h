#pragma once
// Game time: the fixed frame of a headless run, the physics step and the time scale.
#include <cstdint>

namespace engine {

class Time {
public:
    // Inside a physics step the frame time is the step, as the physics-step callbacks expect. Inline:
    // the behaviours read it many times a frame.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static float fixedUnscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static std::int64_t frameCount();
    static float timeScale();
    static bool inPhysicsStep();

    // A value outside its bounds, or not finite, is refused with a warning and the old value stands.
    static void SetTimeScale(float scale);      // 0 (paused) to kMaximumTimeScale
    static void SetFixedDeltaTime(float step);  // kShortestPhysicsStep to kLongestPhysicsStep, in seconds

    // The game never runs faster than this; far sooner the physics steps a frame may take fall behind.
    static constexpr float kMaximumTimeScale = 100.0f;
    static constexpr float kShortestPhysicsStep = 0.0001f;  // s
    static constexpr float kLongestPhysicsStep = 1.0f;      // s
};

// The state behind Time, owned by the engine.
struct TimeState {
    double frameStep = 1.0 / 60.0;  // unscaled seconds per frame
    double fixedStep = 0.02;        // scaled seconds per physics step
    double maximumDelta = 1.0 / 3.0;
    double timeScale = 1.0;
    double time = 0;
    double unscaledTime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double smoothDeltaTime = 0;
    double physicsTime = 0;  // scaled time reached by the physics steps
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;

    void BeginFrame();
    // How many physics steps this frame needs; advances physicsTime by that many steps.
    int TakePhysicsSteps();

    static TimeState* current;
    // What Time reads while no engine runs.
    static const TimeState idle;
    static const TimeState& Read() { return current ? *current : idle; }
};

inline float Time::deltaTime() {
    const TimeState& s = TimeState::Read();
    return static_cast<float>(s.inPhysicsStep ? s.fixedStep : s.deltaTime);
}

}  // namespace engine

#pragma once
// Game time: the fixed frame of a headless run, the physics step and the time scale.
#include <cstdint>

namespace engine {

class Time {
public:
    // Inside a physics step the frame time is the step, as the physics-step callbacks expect.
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

    static void SetTimeScale(float scale);      // negative values are taken as 0
    static void SetFixedDeltaTime(float step);  // values below 0.0001 s are raised to it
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
};

}  // namespace engine

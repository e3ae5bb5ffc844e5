#pragma once
// The pack's time: the engine's time, or its unscaled time while the game is slowed or sped up and
// UseUnscaledTime is set; a slow motion that keeps the physics smooth; and where an animator layer
// is within its state's clip.
#include "engine/runtime/RunStatic.h"

namespace engine {
class Animator;
}

class zkTime {
public:
    static engine::RunStatic<bool> UseUnscaledTime;

    // The time scale is not exactly 1 and UseUnscaledTime is set.
    static bool IsUnscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float deltaTime();
    static float smoothDeltaTime();  // while unscaled, the unscaled frame time
    static float fixedDeltaTime();
    // Sets the engine's physics step.
    static void SetFixedDeltaTime(float step);
    static float time();

    // The time scale, then a physics step shortened (or lengthened) by the same factor.
    static void SetMotionTimeScale(float newTimeScale);
    // The physics step back from the current scale, then the time scale back to 1.
    static void ResetMotionTimeScale();
    // Where the layer is within its state's clip (the state it fades into during a transition),
    // 0 to 1, to `round` decimal places with halves to the even neighbour.
    static float GetNormalizedTime(const engine::Animator& animator, int layer, int round);
};

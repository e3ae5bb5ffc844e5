#pragma once
// A self-contained rope line for scenes: thrown from its hand to a point, it runs out over a short
// animation with a wave along it and a wobble that dies away as it arrives, then calls back. Its
// point count follows the length, RESOLUTION_PER_UNIT points per metre scaled by the resolution.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class zkRope : public vBehaviour {
    ENGINE_COMPONENT(zkRope)
public:
    enum class RESOLUTION : int { Low = 0, Normal = 1, High = 2, Ultra = 3 };
    static constexpr int RESOLUTION_PER_UNIT = 8;

    RESOLUTION ropeResolution = RESOLUTION::Normal;
    int currentRopeResolution = 0;   // points of the current throw
    float waveCountPerUnit = 0.85f;  // half-waves per metre
    float waveCount = 0;             // half-waves of the current throw
    float wobbleCount = 3.5f;        // half-oscillations of the wobble over the throw
    float animationSpeed = 2;        // throw progress per second
    engine::AnimationCurve waveCurve{{0, 0}, {0.3f, 1}, {0.8f, 1}, {1, 0}};  // wave weight along the rope
    float waveSizeMultiplier = 1;                                            // m
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Transform> throwTransform;
    engine::Vector3 currentRopePosition;
    engine::RoutineHandle coroutine;  // the running throw animation
    engine::Vector3 targetPosition;

    // Takes the own line, drawn in world space.
    void Start() override;
    void SetThrowTransform(engine::Transform* target);
    // Starts the throw animation toward `target`, after stopping (and clearing) a running one; the
    // callback runs when the rope has arrived.
    void ThrowRope(const engine::Vector3& target, std::function<void()> callback = {});
    // With `draw`, a straight two-point line from the hand to the target; without, no line and no target.
    void UpdateRope(bool draw);
    // Stops the throw animation and clears the line.
    void RemoveRope();

    // The point count of a throw over `distance` metres at `resolution`.
    static int PointCount(float distance, RESOLUTION resolution);

private:
    engine::Routine AnimateRope(std::function<void()> callback);
    void DrawRope(float percent);
    void ClearLine();
};

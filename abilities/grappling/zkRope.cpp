/*
 * Draws a rope that flies from the hand to a point. ThrowRope stores the target and starts
 * AnimateRope, which fixes the number of points and waves from the distance, then has DrawRope
 * place the points once a frame until the progress passes 1. UpdateRope draws a straight line
 * instead, and RemoveRope stops the animation. The line renderer found in Start and the throwing
 * hand must both be present for anything to show.
 */
#include "abilities/grappling/zkRope.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

float ResolutionFactor(zkRope::RESOLUTION resolution) {
    switch (resolution) {
        case zkRope::RESOLUTION::Low:
            return 0.5f;
        case zkRope::RESOLUTION::High:
            return 1.5f;
        case zkRope::RESOLUTION::Ultra:
            return 2.0f;
        case zkRope::RESOLUTION::Normal:
            break;
    }
    return 1.0f;
}

}  // namespace

void zkRope::Start() {
    lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetUseWorldSpace(true);
}

void zkRope::SetThrowTransform(engine::Transform* target) { throwTransform = target; }

int zkRope::PointCount(float distance, RESOLUTION resolution) {
    // The fraction is cut off twice, before and after the resolution factor: 2.4 m give 19.2, so
    // 19 points, and at High 28.5, so 28.
    const int perDistance = static_cast<int>(distance * RESOLUTION_PER_UNIT);
    return static_cast<int>(static_cast<float>(perDistance) * ResolutionFactor(resolution));
}

void zkRope::ThrowRope(const Vector3& target, std::function<void()> callback) {
    targetPosition = target;
    if (coroutine) {
        StopRoutine(coroutine);
        ClearLine();
    }
    coroutine = StartRoutine(AnimateRope(std::move(callback)));
}

void zkRope::UpdateRope(bool draw) {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    if (!draw) {
        ClearLine();
        targetPosition = Vector3::zero;
        return;
    }
    const engine::Transform* hand = throwTransform.get();
    if (!hand) return;
    line->SetPositionCount(2);
    line->SetPosition(0, hand->position());
    line->SetPosition(1, targetPosition);
}

void zkRope::RemoveRope() {
    if (coroutine) StopRoutine(coroutine);
    coroutine = {};
    ClearLine();
}

engine::Routine zkRope::AnimateRope(std::function<void()> callback) {
    const engine::Transform* hand = throwTransform.get();
    // Without a hand the distance is 0 and nothing is drawn, but the loop still runs its time and
    // the callback still comes.
    const float distance = hand ? Vector3::Distance(hand->position(), targetPosition) : 0.0f;
    currentRopeResolution = PointCount(distance, ropeResolution);
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetPositionCount(currentRopeResolution);
    waveCount = distance * waveCountPerUnit;
    float percent = 0;
    while (percent <= 1) {
        percent += engine::Time::deltaTime() * animationSpeed;
        DrawRope(percent);
        co_await engine::NextFrame();
    }
    // The last step of the loop usually overshoots 1; drawing at exactly 1 makes the wobble zero
    // and leaves the rope straight on its target.
    DrawRope(1);
    // Emptied before the callback, so a callback that throws again does not make ThrowRope stop
    // this routine and clear the line.
    coroutine = {};
    if (callback) callback();
}

void zkRope::DrawRope(float percent) {
    engine::LineRenderer* line = lineRenderer.get();
    const engine::Transform* hand = throwTransform.get();
    if (!line || !hand) return;
    const Vector3 from = hand->position();
    const Quaternion look = Quaternion::LookRotation(targetPosition - from);
    const Vector3 up = look * Vector3::up;
    const Vector3 right = look * Vector3::right;
    // Each frame closes the given share of the gap still left, so the end reaches the target
    // exactly at 1.
    currentRopePosition = Vector3::Lerp(currentRopePosition, targetPosition, Mathf::Clamp01(percent));
    // With a wobbleCount of 3.5 the sine starts at -1 for percent 0 and dies out at 0 for percent
    // 1.
    const float wobble = std::sin((1 - percent) * wobbleCount * Mathf::PI);
    const int count = Mathf::Min(currentRopeResolution, line->positionCount());
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(currentRopeResolution);
        // The sine along up and the cosine along right wind the wave around the straight line, and
        // the amplitude shrinks with the distance from the hand.
        const float amplitude = (1 - f) * waveSizeMultiplier * wobble;
        const float phase = f * waveCount * Mathf::PI;
        const float weight = waveCurve.Evaluate(f);
        line->SetPosition(i, Vector3::Lerp(from, currentRopePosition, f) + up * (amplitude * std::sin(phase) * weight) +
                                 right * (amplitude * std::cos(phase) * weight));
    }
}

void zkRope::ClearLine() {
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetPositionCount(0);
}

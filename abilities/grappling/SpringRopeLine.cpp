/*
 * Draws the rope once per late update along one of three paths, chosen by isOnAction and
 * releaseImmediately. The end point, the spring and the line's point count carry over between
 * frames. A point count of zero marks a rope not drawn yet: DrawThrown then kicks the spring and
 * sizes the line, while DrawRetracting gives up. A finished retraction sets releaseImmediately,
 * which leads the next frame to Clear; that puts the end back on the hand, where the next throw
 * starts.
 */
#include "abilities/grappling/SpringRopeLine.h"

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

void SpringRopeLine::SetThrowTransform(engine::Transform* target) { throwTransform = target; }

void SpringRopeLine::Start() {
    lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) {
        line->SetUseWorldSpace(true);
        line->SetStartWidth(ropeWidth);
        line->SetEndWidth(ropeWidth);
        line->SetPositionCount(0);
    }
    spring = zkSpring{};
}

void SpringRopeLine::LateUpdate() {
    const engine::Transform* hand = throwTransform.get();
    engine::LineRenderer* line = lineRenderer.get();
    if (!hand || !line) return;
    const float deltaTime = engine::Time::deltaTime();
    if (isOnAction)
        DrawThrown(*line, hand->position(), deltaTime);
    else if (releaseImmediately)
        Clear(*line, hand->position());
    else
        DrawRetracting(*line, hand->position(), deltaTime);
}

void SpringRopeLine::DrawThrown(engine::LineRenderer& line, const Vector3& hand, float deltaTime) {
    Vector3 target;
    if (!TargetPoint(target)) return;
    if (line.positionCount() == 0) {
        spring.SetVelocity(velocity);
        line.SetPositionCount(quality + 1);
        // Taken together with the point count, so a quality changed in mid-throw waits for the
        // next throw and the indices keep matching the line.
        releaseQuality = quality;
    }
    spring.SetDamper(damper);
    spring.SetStrength(strength);
    spring.Update(deltaTime);
    // A target on the hand gives no direction: the wave goes along world up.
    const Vector3 up = Quaternion::LookRotation(target - hand) * Vector3::up;
    // Covers a share of the remaining gap, so the end slows as it nears the target: at ropeSpeed 5
    // a 0.02 s frame closes a tenth of it. The clamp stops frames longer than 0.2 s from
    // overshooting.
    currentGrapplePosition = Vector3::Lerp(currentGrapplePosition, target, Mathf::Clamp01(deltaTime * ropeSpeed));
    DrawPoints(line, hand, up, waveCount, releaseQuality);
}

void SpringRopeLine::DrawRetracting(engine::LineRenderer& line, const Vector3& hand, float deltaTime) {
    // A line released before it was ever drawn has nothing to retract.
    if (line.positionCount() == 0 || releaseQuality <= 0) {
        releaseImmediately = true;
        return;
    }
    spring.Update(deltaTime);
    currentGrapplePosition = Vector3::Lerp(currentGrapplePosition, hand, Mathf::Clamp01(deltaTime * ropeSpeed * 2));
    const Vector3 right = Quaternion::LookRotation(currentGrapplePosition - hand) * Vector3::right;
    // Back within reach: the next frame clears the line.
    if ((currentGrapplePosition - hand).sqrMagnitude() <= kRetractedSqrDistance) {
        releaseImmediately = true;
        return;
    }
    DrawPoints(line, hand, right, 2, releaseQuality);
}

void SpringRopeLine::Clear(engine::LineRenderer& line, const Vector3& hand) {
    currentGrapplePosition = hand;
    spring.Reset();
    if (line.positionCount() != 0) line.SetPositionCount(0);
}

void SpringRopeLine::DrawPoints(engine::LineRenderer& line, const Vector3& hand, const Vector3& wave, float halfWaves,
                                int last) const {
    const int count = Mathf::Min(last, line.positionCount() - 1);
    for (int i = 0; i <= count; ++i) {
        const float t = last > 0 ? static_cast<float>(i) / static_cast<float>(last) : 0.0f;
        // For a whole number of half-waves the sine is 0 at t = 0 and t = 1, which pins the rope
        // to the hand and to its end. With 3 half-waves, t = 0.5 gives sin(1.5 pi) = -1, a full
        // swing against the wave direction.
        const float lift = waveHeight * std::sin(t * halfWaves * Mathf::PI) * spring.Value() * affectCurve.Evaluate(t);
        line.SetPosition(i, Vector3::Lerp(hand, currentGrapplePosition, t) + wave * lift);
    }
}

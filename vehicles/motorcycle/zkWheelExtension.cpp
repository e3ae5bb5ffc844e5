/*
 * Stateless calculations for a wheel: the ground entry it touches, a measure of its slide, and
 * friction values. The slide measure from GetRelativeSlipVelocity has the form the two drift
 * methods take as relativeSlipVelocity; they differ just in the lower bounds they hand to
 * DriftFriction.
 */
#include "vehicles/motorcycle/zkWheelExtension.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "vehicles/motorcycle/zkGroundData.h"

using engine::Vector3;

namespace {

// The lower bound first, so that lo wins when lo > hi.
float ClampLowFirst(float value, float lo, float hi) {
    // With bounds 1.2 and 1.0 a value of 0.75 gives 1.2. std::clamp could not be used here, as its
    // behaviour is undefined when the lower bound exceeds the upper.
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

void DriftFriction(float r, float extremumFloor, float asymptoteFloor, float minStiffness, float maxStiffness,
                   float& extremumValue, float& asymptoteValue) {
    // maxStiffness caps the extremum and minStiffness the asymptote. With r 0.4, floors of 0.5 and
    // stiffness 0.6 to 0.9, the extremum is 0.6 and the asymptote 0.55.
    extremumValue = ClampLowFirst(1 - r, extremumFloor, maxStiffness);
    asymptoteValue = ClampLowFirst(0.75f - 0.5f * r, asymptoteFloor, minStiffness);
}

}  // namespace

int zkWheelExtension::GetGroundIndex(const engine::Transform& /*transform*/, const engine::WheelHit& wheelHit,
                                     const zkGroundData* groundData) {
    const engine::Collider* collider = wheelHit.collider.get();
    // A contact point at the exact origin is taken to mean no contact. The result 0 is also the
    // first entry's index, so callers cannot tell a fallback from a match.
    if (wheelHit.point == Vector3::zero || !collider || !groundData) return 0;
    const auto& material = collider->sharedMaterial();
    if (!material) return 0;
    const auto& grounds = groundData->groundFrictions;
    for (std::size_t i = 0; i < grounds.size(); ++i)
        if (grounds[i].physicsMaterial == material) return static_cast<int>(i);
    return 0;
}

float zkWheelExtension::GetRelativeSlipVelocity(const engine::Transform& transform, const Vector3& velocity,
                                                const engine::WheelHit& wheelHit) {
    // In the wheel's own frame x is the sideways part, and squaring drops its sign: 3 across with
    // a forward slip of 0.5 gives 0.9 + 0.25 = 1.15.
    const float across = transform.InverseTransformDirection(velocity).x;
    return 0.1f * across * across + wheelHit.forwardSlip * wheelHit.forwardSlip;
}

void zkWheelExtension::UpdateFrictionCurve(const zkGroundData::GroundFrictions& /*groundFriction*/, bool isFrontWheel,
                                           bool hasHandBrakeInput, float maxForwardStiffness,
                                           float maxSidewaysStiffness, engine::WheelFrictionCurve& forward,
                                           engine::WheelFrictionCurve& sideways) {
    // Set from the maximum on each call and not scaled from the current stiffness, so repeated
    // calls under the hand brake do not keep halving it.
    const float factor = hasHandBrakeInput && !isFrontWheel ? 0.5f : 1.0f;
    forward.stiffness = factor * maxForwardStiffness;
    sideways.stiffness = factor * maxSidewaysStiffness;
}

void zkWheelExtension::GetDriftForwardFriction(const engine::Transform& /*transform*/, bool isFrontWheel,
                                               float relativeSlipVelocity, float minStiffness, float maxStiffness,
                                               float& extremumValue, float& asymptoteValue) {
    // For any slip above 0 the rear wheel gets its floors, 1.0 and 1.2, because the falling values
    // start no higher than 1 and 0.75. Just the front wheel loses forward grip as the slide grows.
    DriftFriction(relativeSlipVelocity, isFrontWheel ? 0.5f : 1.0f, isFrontWheel ? 0.5f : 1.2f, minStiffness,
                  maxStiffness, extremumValue, asymptoteValue);
}

void zkWheelExtension::GetDriftSidewaysFriction(const engine::Transform& /*transform*/, bool isFrontWheel,
                                                float relativeSlipVelocity, float minStiffness, float maxStiffness,
                                                float& extremumValue, float& asymptoteValue) {
    // The rear extremum reaches its floor at a slip of 0.625 and the asymptote at 0.75; for the
    // front wheel these are 0.6 and 0.7.
    const float floor = isFrontWheel ? 0.4f : 0.375f;
    DriftFriction(relativeSlipVelocity, floor, floor, minStiffness, maxStiffness, extremumValue, asymptoteValue);
}

#pragma once
// The pack's wheel helpers: which ground kind a wheel touches, how fast it slides, and the tyre
// friction for the hand brake and for drifting.
#include "engine/physics/WheelCollider.h"
#include "vehicles/motorcycle/zkGroundData.h"

namespace engine {
class Transform;
}

class zkWheelExtension {
public:
    // The index of the ground entry whose physics material the hit collider has; 0 in the air, for a
    // hit without a collider, or for a material in no entry.
    static int GetGroundIndex(const engine::Transform& transform, const engine::WheelHit& wheelHit,
                              const zkGroundData* groundData);
    // 0.1 x (the velocity across the wheel)^2 + (the hit's forward slip)^2.
    static float GetRelativeSlipVelocity(const engine::Transform& transform, const engine::Vector3& velocity,
                                         const engine::WheelHit& wheelHit);
    // The stiffness of both curves: the wheel's maximum, halved on a rear wheel under the hand brake.
    // The ground's own stiffness values are not used.
    static void UpdateFrictionCurve(const zkGroundData::GroundFrictions& groundFriction, bool isFrontWheel,
                                    bool hasHandBrakeInput, float maxForwardStiffness, float maxSidewaysStiffness,
                                    engine::WheelFrictionCurve& forward, engine::WheelFrictionCurve& sideways);
    // Drift grip that falls as the slide grows, each value clamped with its lower bound tested first
    // (so a bound above the stiffness range wins).
    static void GetDriftForwardFriction(const engine::Transform& transform, bool isFrontWheel,
                                        float relativeSlipVelocity, float minStiffness, float maxStiffness,
                                        float& extremumValue, float& asymptoteValue);
    static void GetDriftSidewaysFriction(const engine::Transform& transform, bool isFrontWheel,
                                         float relativeSlipVelocity, float minStiffness, float maxStiffness,
                                         float& extremumValue, float& asymptoteValue);
};

#pragma once
// The pack's vector helpers: line of sight, an upward turn, air resistance and a force check.
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
class RigidBody;
}  // namespace engine

class ZRKVector {
public:
    // A ray from myOffset (local to myTransform) toward the target: true when the first thing it meets
    // on targetLayerMask is the target or one of its children.
    static bool IsInSight(const engine::Transform* myTransform, const engine::Vector3& myOffset,
                          const engine::Transform* targetTransform, int targetLayerMask);
    // The segment between the two offset points, against every layer: true only when it meets the
    // target or one of its children first; meeting nothing is false too.
    static bool IsInLineSight(const engine::Transform* myTransform, const engine::Vector3& myOffset,
                              const engine::Transform* targetTransform, const engine::Vector3& targetOffset,
                              bool debug = false);
    // `forward` turned by upAngle degrees about the world X axis.
    static engine::Vector3 UpAngleDirection(float upAngle, const engine::Vector3& forward);
    // The drag of a sphere of `radius` moving with the body's velocity.
    static engine::Vector3 GetAirResistance(const engine::RigidBody& body, float radius, float airDensity,
                                            float dragCoefficient);
    // Zero when a component is not a number; infinite components pass.
    static engine::Vector3 VerifyForce(const engine::Vector3& force);
};

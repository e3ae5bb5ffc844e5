#pragma once
// Watches a car of the car-physics kit: the first frame it is off the ground it gives the car one
// random spin, about its right, up or forward axis, and follows the jump's height and time in the air.
// A car that has not touched the ground yet (one just put down from above) is not jumping.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine
class XVB_CarController;

class StuntDetector : public engine::Behaviour {
    ENGINE_COMPONENT(StuntDetector)
public:
    engine::Ref<XVB_CarController> car;
    engine::Ref<engine::Transform> carTransform;
    engine::Ref<engine::RigidBody> carRigidbody;
    bool enableAutoStunt = true;
    float autoTorque = 7;  // the spin's change of angular velocity
    bool isAirborne = false;
    bool hasAutoStunted = false;
    engine::Quaternion startRotation;
    float maxHeight = 0;
    float airTime = 0;  // s
    int stuntCount = 0;

    void Update() override;
    void RegisterStunt();

private:
    void AutoStunt();

    bool landed_ = false;  // on the ground at least once: leaving it from now on is a jump
};

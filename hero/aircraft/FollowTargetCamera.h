#pragma once
// The helicopter's chase camera, on the hub's `HelicopterCamera` object: every physics step it closes
// a share of the way to its place behind and above `Target` (`Offset`, in the target's level heading)
// and turns toward the target's level heading. Without a target it stays where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class FollowTargetCamera : public engine::Behaviour {
    ENGINE_COMPONENT(FollowTargetCamera)
public:
    engine::Ref<engine::Transform> Target;  // set by the hub when the helicopter ride starts
    float PositionFolowForce = 5;           // share of the way per second
    float RotationFolowForce = 5;           // rotation blend per second
    engine::Vector3 Offset{0, 4, -12};      // m: right, up and forward of the target's level heading

    void PhysicsUpdate() override;
};

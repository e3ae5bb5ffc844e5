#pragma once
// The airplane's chase camera: it follows the target at an offset in the target's frame and turns to
// look at it. Behind the target it pulls back with the target's speed; the cockpit, tail and cinematic
// keys switch to a fixed view, which holds until that key is pressed again (back to the chase view).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine

class FollowTargetCameraPlane : public engine::Behaviour {
    ENGINE_COMPONENT(FollowTargetCameraPlane)
public:
    enum class View { Chase, Cockpit, Tail, Cinematic };

    engine::Ref<engine::Transform> Target;
    float BaseDistance = 20, BaseHeight = 10;  // m
    float PositionFollowSpeed = 10, RotationFollowSpeed = 5;
    float SpeedZoomFactor = 0.1f;                      // m of distance per m/s
    float MinZoomDistance = 10, MaxZoomDistance = 50;  // m
    engine::KeyCode CockpitViewKey = engine::KeyCode::C;
    engine::KeyCode TailViewKey = engine::KeyCode::T;
    engine::KeyCode CinematicViewKey = engine::KeyCode::V;
    engine::Vector3 cockpitOffset{0, 2, 2};
    engine::Vector3 tailOffset{0, 5, -30};
    engine::Vector3 cinematicOffset{10, 15, -50};
    engine::Vector3 currentOffset;  // in the target's frame

    void Start() override;
    void Update() override;
    void PhysicsUpdate() override;

    View view() const { return view_; }

private:
    void Choose(View view);

    View view_ = View::Chase;
    engine::Ref<engine::RigidBody> targetBody_;
};

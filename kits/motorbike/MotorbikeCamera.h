#pragma once
// Stand-in for the motorbike controller package: the bike camera. A behaviour on the camera rig's
// object that follows its target from behind and above in the late phase, looking at the rider model
// when it has one (the target otherwise). Without a target it stays where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class MotorbikeCamera : public engine::Behaviour {
    ENGINE_COMPONENT(MotorbikeCamera)
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::SceneObject> riderModel;
    float distance = 5;      // m behind the target
    float height = 2;        // m above it
    float followRate = 8;    // share of the way closed per second

    void OnEnable() override { placeAtOnce_ = true; }
    void LateUpdate() override;

private:
    bool placeAtOnce_ = true;
};

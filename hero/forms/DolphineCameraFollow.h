#pragma once
// The water creatures' chase camera: late in every frame it closes a share of the way to its place
// `distance` behind and `height` above its target and turns to look along the target's facing, then by
// `rotationOffset`. The share is given per frame at kReferenceFrameRate and compounded by the frame's
// time, so that the chase is alike at any frame rate. Without a target it stays where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class DolphineCameraFollow : public engine::Behaviour {
    ENGINE_COMPONENT(DolphineCameraFollow)
public:
    static constexpr float kReferenceFrameRate = 60;  // frames per second the share is given at

    engine::Ref<engine::Transform> target;  // set by the hub
    float distance = 5;                     // m behind the target
    float height = 2;                       // m above it
    float followSpeed = 0.1f;               // share of the remaining way per reference frame, 0..1
    float rotationSpeed = 5;                // rotation blend per second
    engine::Vector3 rotationOffset;         // degrees, after looking along the target's facing

    // The share of the remaining way covered in a frame of `seconds`: followSpeed (clamped to 0..1) at
    // the reference frame rate, compounded for longer or shorter frames. Never past the place.
    float ShareOfFrame(float seconds) const;

    void LateUpdate() override;
};

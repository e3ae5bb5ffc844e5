#pragma once
// The grappling hook's line: from the throwing hand to a target transform, whose end follows the
// target while it moves. Its object also carries the audio source of the hook's sounds.
#include "abilities/grappling/SpringRopeLine.h"

class zkHookSpringRope : public SpringRopeLine {
    ENGINE_COMPONENT(zkHookSpringRope)
public:
    engine::Ref<engine::Transform> targetTransform;  // what the line's end runs to

    // Needs the throwing hand: without it an error is logged and nothing changes.
    void Throw(engine::Transform* target);
    // Lets go: cleared at the next drawing when `immediate`, otherwise retracted.
    void Release(bool immediate);

protected:
    bool TargetPoint(engine::Vector3& point) const override;
};

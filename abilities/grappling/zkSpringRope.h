#pragma once
// The grappling rope's line: from the hero's right hand to a point in the world. Its object also
// carries the audio source of the rope's sounds.
#include "abilities/grappling/SpringRopeLine.h"

class zkSpringRope : public SpringRopeLine {
    ENGINE_COMPONENT(zkSpringRope)
public:
    engine::Vector3 targetPosition;  // where the line flies to; zero for none

    // Needs the throwing hand: without it an error is logged and nothing changes. A throw at the zero
    // point keeps the release mode it had.
    void Throw(const engine::Vector3& target);
    // Lets go: cleared at the next drawing when `immediate`, otherwise retracted.
    void Release(bool immediate);

protected:
    bool TargetPoint(engine::Vector3& point) const override;
};

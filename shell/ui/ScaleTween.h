#pragma once
// Pulses its object between the scale it starts with and `targetScale`, forever, on the game's clock: the
// phase is the game time's, not the moment the object was enabled, and a paused game freezes the pulse.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class ScaleTween : public engine::Behaviour {
    ENGINE_COMPONENT(ScaleTween)
public:
    engine::Vector3 targetScale{2, 2, 2};  // the top of the pulse
    float duration = 1;                    // s from one end of the pulse to the other
    engine::Vector3 initialScale;          // run time: the local scale at start, the bottom of the pulse

    void Start() override;
    void Update() override;
};

#pragma once
// A nut of the hunt: it spins about the vertical, bobs and pulses for as long as it lies, and is collected
// when the player touches it.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class Nut : public engine::Behaviour {
    ENGINE_COMPONENT(Nut)
public:
    engine::Vector3 startScale;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The three endless animations, from where the nut lies now; once per nut, however often asked.
    void StartAnimations();

private:
    bool animated_ = false;
};

#pragma once
// A checkpoint of the airplane's course: whatever enters its trigger activates it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class Checkpoint : public engine::Behaviour {
    ENGINE_COMPONENT(Checkpoint)
public:
    engine::Event<> CheckpointActivated;

    void OnTriggerEnter(engine::Collider& other) override;
};

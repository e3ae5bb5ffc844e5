#pragma once
// The marker on every offer zone of the world (a trigger tagged "Robot"): what the zone offers. What it
// holds so far is whether the offered ride or body is in use, which keeps the marker hidden by the
// distance check (CheckDistance).
#include "engine/core/Behaviour.h"

class DummyRobots : public engine::Behaviour {
    ENGINE_COMPONENT(DummyRobots)
public:
    bool PickedUp = false;  // the offered body or ride is in use; set and cleared by the hub and the HUD
};

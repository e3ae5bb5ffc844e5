#pragma once
// The vehicle-destroying mission, flown by helicopter or driven by car. What it holds so far is whether
// the mission runs, which the hub's offer timer reads.
#include "engine/core/Behaviour.h"

class HeroHelicopterModeController : public engine::Behaviour {
    ENGINE_COMPONENT(HeroHelicopterModeController)
public:
    bool isHelicopterModeActive = false;
};

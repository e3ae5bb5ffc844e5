#pragma once
// The fish-catching mission of the water ride. What it holds so far is whether the mission runs, which
// the hub's offer timer reads.
#include "engine/core/Behaviour.h"

class HeroFishModeController : public engine::Behaviour {
    ENGINE_COMPONENT(HeroFishModeController)
public:
    bool isFishModeActive = false;
};

#pragma once
// The shark hunt by boat. What it holds so far is whether the hunt runs, which the hub's offer timer
// reads.
#include "engine/core/Behaviour.h"

class HeroBoatModeController : public engine::Behaviour {
    ENGINE_COMPONENT(HeroBoatModeController)
public:
    bool isBoatModeActive = false;
};

#pragma once
// On every fish and every shark: a body of the player entering its trigger is a bite for the fish
// mission (the creature ridden bites) and, independently, a hit for the shark hunt (the boat driven).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class HeroBoatModeController;
class HeroFishModeController;

class FishBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(FishBehavior)
public:
    engine::Ref<HeroFishModeController> fishModeController;  // the hub's, taken when it starts
    engine::Ref<HeroBoatModeController> boatModeController;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

#pragma once
// The pack's health controller: the kit's health controller, raising onChangeMaxHealth whenever the
// maximum health changes. Base of the hero's character chain and of the pack's vehicles and turret,
// and a component of its own on objects that only need health (traffic cars).
#include "engine/core/Event.h"
#include "kits/third_person/health/vHealthController.h"

class zkHealthController : public vHealthController {
    ENGINE_COMPONENT(zkHealthController)
public:
    engine::Event<float> onChangeMaxHealth;

    // The kit's change first, then the event with the maximum it applied (a negative value is
    // applied as 0 and raised as 0).
    void ChangeMaxHealth(int value) override;
};

#pragma once
// The game's component of every drivable car, the tank and the boat. What it holds so far are the
// switches the car's vehicle assistant reads when the hero sits at the wheel.
#include "engine/core/Behaviour.h"

class CarHandler : public engine::Behaviour {
    ENGINE_COMPONENT(CarHandler)
public:
    bool TankBool = false;         // the vehicle is the tank
    bool EnableCollision = false;  // its hits count (the tank's are switched on as it is boarded)
    bool EnableWeapon = false;     // it carries a gun: the hub's fire button shows while it is driven
};

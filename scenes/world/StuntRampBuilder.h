#pragma once
// The stunt ramp the car and bike HUDs put 10 m ahead of the vehicle: the ramp's template, held by the hub,
// the car HUD's "RampButton" (shown while a car is driven) and the bike HUD's "SpawnRampBike". After the
// car HUD and the hub's bike HUD.

namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

void BuildStuntRamp(engine::World& world, HeroPlayerSkinsHandler& hub);

}  // namespace scenes::world

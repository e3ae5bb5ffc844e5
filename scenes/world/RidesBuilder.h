#pragma once
// The air and sea district of RidesLayout: the sea with its walls, its water (a trigger tagged "Water"
// on the water layer) and the surface sheet the boats ride on; the helicopter pad with the flyable
// helicopters ("Helicopter_<i>", hidden until taken) and their parked models, the helicopter's chase
// camera and its canvas (the exit button "HelicopterExitButton"); the water creatures ("Dolphin",
// "Crocodile", "Shark") with their parked models, their camera and canvas ("CrocodileExitButton"); the
// boat ("Boat_0") at its marker, its buttons ("BoatButton", "BoatExitButton") and the car HUD's canvas
// it drives with; and on each playable character the place where a helicopter taken beside it stands.
// After the hub, its HUDs and the powers (the on-screen stick).
#include <span>

namespace engine {
class Transform;
class World;
}  // namespace engine
class HeroPlayerSkinsHandler;

namespace scenes::world {

struct Hero;

void BuildAirAndSea(engine::World& world, HeroPlayerSkinsHandler& hub, std::span<const Hero> characters,
                    engine::Transform& level);

}  // namespace scenes::world

#pragma once
// The drive missions' world in the driving district: the drive mission's car with its door, and the
// phone's reward cars and its car and bike picks, which the reward-vehicle spawner places beside the hero.
class HeroPlayerSkinsHandler;

namespace engine {
class World;
}

namespace scenes::world {

// Call it after the driving's HUD (BuildDriving) and before the phone (BuildPhone), which lists the
// reward cars this makes.
void BuildDriveMissions(engine::World& world, HeroPlayerSkinsHandler& hub);

}  // namespace scenes::world

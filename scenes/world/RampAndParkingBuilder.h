#pragma once
// The mega ramp and car parking: the courses, the parking levels with their starts, spots, finish and
// fail zones, the level cars' templates, and the levels' result panels and buttons; the hub holds them.
class HeroPlayerSkinsHandler;

namespace engine {
class World;
}

namespace scenes::world {

void BuildRampAndParking(engine::World& world, HeroPlayerSkinsHandler& hub);

}  // namespace scenes::world

#pragma once
// The hub's tram ride on the fun-fair's tram: the tram stop's offer zone (tagged "Robot", its marker a
// tram stop), whose "TramEnter" button takes the hero aboard, and "TramExit", which puts it down beside
// the tram; the hero's seated double, the ride's camera and the step-off point ride on the tram. After
// the fun-fair and the hub's offers.

namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

void BuildTramRide(engine::World& world, HeroPlayerSkinsHandler& hub);

}  // namespace scenes::world

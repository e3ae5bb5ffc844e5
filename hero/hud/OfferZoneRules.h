#pragma once
// How the world's offer zones open and close the gameplay hub's offers. The hero meets them with two
// detectors: its body's own trigger (the power controller's handlers) and its larger contact zone
// (colliiondetection), which runs a parallel copy of the rules. By the zone's tag: an offer zone
// ("Robot", with its DummyRobots marker) opens the panel of what it offers, sets the grant code and
// remembers the marker and the variant; a motorcycle ("MotorCycle") shows the bike's summon button
// (grant 0); a parked drivable car's door ("XVBCarDoor" or "Vehicle") shows the vehicle HUD's enter
// button for that car; a home zone ("Home") switches to the home controls. Leaving the zone closes what it
// opened. A hero that is busy with a power opens nothing. The two detectors read the same offers in
// their own order and with their own guards (which rides or bodies keep the zones shut).
namespace engine {
class Collider;
}
class HeroPlayerSkinsHandler;
class SuperHero_CharacterController;

namespace offer_zones {

enum class Detector { HeroBody, ContactZone };

// A power under way (an approach, a punch, a stone or a vehicle in hand) keeps the hero from offers.
bool Busy(const SuperHero_CharacterController& hero);

// `zone` has met the detector; `hero` (may be null) is the power controller whose state counts.
void Enter(Detector detector, HeroPlayerSkinsHandler& hub, const SuperHero_CharacterController* hero,
           engine::Collider& zone);
void Leave(Detector detector, HeroPlayerSkinsHandler& hub, engine::Collider& zone);

}  // namespace offer_zones

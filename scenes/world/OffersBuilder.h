#pragma once
// The world's offers: the offer zones of OffersLayout with their markers, which the distance check keeps
// switched on near the hero; the hero's contact zone on each playable character; and every offer and
// mission panel the hub opens, each named after its field, with its accept button ("<panel>.Accept",
// which grants the panel's code) and its close button ("<panel>.Close"), and the reload offers' buttons
// on the HUDs.

namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {


// The panels, the reload buttons and the zones; after the hub and its HUDs.
void BuildOffers(engine::World& world, HeroPlayerSkinsHandler& hub);

}  // namespace scenes::world

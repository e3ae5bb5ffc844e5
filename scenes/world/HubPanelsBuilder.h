#pragma once
// The hub's panels and sounds in the game world: the pause button and panel with the mute button, the
// loading panel, the phone panels the offer timer opens (each with its scroll view on the first child of
// its first child), the mega-ramp and car-parking offers, the music, wind and level-sound sources with
// the music clips, and the distance check over the world's offer markers.
namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

// Seconds between two ticks of the hub's offer timer: a minute, longer than any segment of the tour
// but the one that shows the ticks (each segment's checkpoint restarts the timer).
inline constexpr float kInterstitalTimer = 60;

void BuildHubPanels(engine::World& world, HeroPlayerSkinsHandler& hub);

}  // namespace scenes::world

#pragma once
// The ride offer panels: a panel per kind of ride or body on their own canvas, stepped through by the
// on-foot HUD's button and closed or accepted by the panels' own buttons.
namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

// Call it after the hub's on-foot HUD is built.
void BuildRidePanels(engine::World& world, HeroPlayerSkinsHandler& hub);

}  // namespace scenes::world

#pragma once
// Teleport and home in the game world: the hub's locations (TeleportLayout), the travel bar on the
// on-foot HUD with a button per location ("Teleport_0", "Teleport_1", ...), the home zone with its house,
// and the on-foot HUD's two control sets that the home zone swaps: `ThirdPersonControls` (the travel bar
// and the guns' controls) and `EnterHomeControls`.
namespace engine {
class Transform;
class World;
}  // namespace engine
class HeroPlayerSkinsHandler;

namespace scenes::world {

// After the hub and its on-foot HUD; the house goes under `level`.
void BuildTeleport(engine::World& world, HeroPlayerSkinsHandler& hub, engine::Transform& level);

}  // namespace scenes::world

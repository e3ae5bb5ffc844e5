#pragma once
// The guns in the game world: the gun items of GunsLayout (switched-off templates under "GunItems"),
// each playable character's inventory (its hands' equip area) with its item manager holding them, the
// hub's locks, and on the on-foot HUD's `ThirdPersonControls`: the melee and the shooting control sets
// (`PlayerMeleeControls`, `PlayerShootingControls` with `PlayerShootingButtons` and the gun's reload
// offer button), the unequip button (`UnequipWeapnsButton`), the gun panel's button (`PlayerGunsButton`)
// and the gun panel (`weaponWheel`) with a button per gun ("EquipGunGeneric_10", ...).
namespace engine {
class SceneObject;
class World;
}  // namespace engine
class HeroPlayerSkinsHandler;

namespace scenes::world {

struct Hero;

// The templates, before the characters.
engine::SceneObject& BuildGunItems(engine::World& world);
// The character's inventory and item manager, with the gun items of `items`; in its hand's place.
void AddGunInventory(engine::World& world, const Hero& character, const engine::SceneObject& items);
// The locks and the controls; after the hub, its on-foot HUD and its `ThirdPersonControls`.
void BuildGunControls(engine::World& world, HeroPlayerSkinsHandler& hub);

}  // namespace scenes::world

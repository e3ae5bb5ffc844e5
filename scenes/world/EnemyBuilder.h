#pragma once
// The enemy yard: its walkable ground, the depot with its ladder, and the enemies that patrol it,
// see the hero, chase and strike it, and can be shot down.
#include <string_view>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes::world {

void BuildEnemyYard(engine::World& world, engine::Transform& level);

// The yard's enemy of that name at its post again, as the yard was built, when it has been beaten (its
// body kept, its AI gone) or is missing; a living one is left as it is. False when the yard has no such
// enemy.
bool RestoreBeatenEnemy(engine::World& world, std::string_view name);

// A marker `height` metres above `over` (a target's aim point, an enemy), facing the way the camera
// looks, as a name tag would.
void AddMarker(engine::World& world, engine::Transform& over, float height);

}  // namespace scenes::world

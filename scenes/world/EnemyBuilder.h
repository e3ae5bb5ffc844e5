#pragma once
// The enemy yard: its walkable ground, the depot with its ladder, and the enemies that patrol it,
// see the hero, chase and strike it, and can be shot down.
#include <memory>

namespace engine {
class AnimatorController;
class Transform;
class World;
}  // namespace engine

namespace scenes::world {

void BuildEnemyYard(engine::World& world, engine::Transform& level);

// A marker `height` metres above `over` (a target's aim point, an enemy), facing the way the camera
// looks, as a name tag would.
void AddMarker(engine::World& world, engine::Transform& over, float height);

// What the kit's AI writes and plays: its locomotion floats and flags, the strike, and death.
std::shared_ptr<engine::AnimatorController> MakeAIAnimator();

}  // namespace scenes::world

#pragma once
// The enemy yard: its walkable ground, the depot with its ladder, and the enemies that patrol it,
// see the hero, chase and strike it, and can be shot down.
#include <string_view>
#include <memory>

namespace engine {
class AnimatorController;
class SceneObject;
class Transform;
class World;
}  // namespace engine
class zkControlAIMelee;

namespace scenes::world {

void BuildEnemyYard(engine::World& world, engine::Transform& level);

// The yard's enemy of that name at its post again, as the yard was built, when it has been beaten (its
// body kept, its AI gone) or is missing; a living one is left as it is. False when the yard has no such
// enemy.
bool RestoreBeatenEnemy(engine::World& world, std::string_view name);
// What an enemy's AI writes and plays: its locomotion floats and flags, the strike, death, and back
// up from death.
std::shared_ptr<engine::AnimatorController> MakeEnemyAnimator();

// An enemy's body on `enemy`: tagged "Enemy", a person's capsule on a rigid body, the animator, the
// navigation agent, the melee AI that looks for the hero and strikes it, and the ragdoll. Returns the
// AI, for the caller's sight, patrol and death settings.
zkControlAIMelee& AddEnemyBody(engine::SceneObject& enemy,
                               const std::shared_ptr<engine::AnimatorController>& animatorController);

// A marker `height` metres above `over` (a target's aim point, an enemy), facing the way the camera
// looks, as a name tag would.
void AddMarker(engine::World& world, engine::Transform& over, float height);

}  // namespace scenes::world

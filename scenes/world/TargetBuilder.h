#pragma once
// The lock-on's scene data: the target manager with its indicator container on a screen canvas, the
// indicator template a target copies, and the training dummies of the world's table. Tests build their
// targets with the same recipe.
#include "scenes/world/WorldLayout.h"

class zkTarget;
class zkTargetManager;

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes::world {

struct TargetRange {
    zkTargetManager* manager = nullptr;
    engine::SceneObject* indicatorPrefab = nullptr;  // inactive: copied by each target
};

// The manager (object "zkTargetManager"), the canvas "LockOnCanvas" with its "indicatorContainer",
// and the template "indicatorPrefab".
TargetRange BuildTargetRange(engine::World& world);

// A dummy standing at its place: its body (tagged "Enemy" for an enemy, with a person's capsule and,
// with health, a health controller) and its aim point with the target.
zkTarget& BuildTargetDummy(engine::World& world, const TargetDummy& dummy, const TargetRange& range);

}  // namespace scenes::world

#pragma once
// The guns of a gun-carrying body or ride (the robot and dinosaur suits, the helicopter): each with its
// shooting clip, its shooter weapon and its muzzle effect, handed to the body's gun component.
#include <span>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
class World;
}  // namespace engine
class RobotController;

namespace scenes::world {

struct RobotGun {
    const char* name;
    engine::Vector3 at;  // under `mount`, facing its forward
};

// Adds each gun under `mount` to `robot`; their shots meet the layers of `hitLayers`.
void AddRobotGuns(engine::World& world, RobotController& robot, engine::Transform& mount,
                  std::span<const RobotGun> guns, int hitLayers);

}  // namespace scenes::world

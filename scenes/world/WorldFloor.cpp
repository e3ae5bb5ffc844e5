/*
 * Checks the object's height at each physics update and, once it is below floorHeight, logs a
 * warning, moves it to spawnPoint and stops its rigid body if it has one.
 */
#include "scenes/world/WorldFloor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/RigidBody.h"

namespace scenes::world {

void WorldFloor::PhysicsUpdate() {
    engine::Transform& self = transform();
    const engine::Vector3 at = self.position();
    if (at.y >= floorHeight) return;
    engine::Log::Warning(
        "\"{}\" fell below the world's floor ({:.1f}, {:.1f}, {:.1f}); it is brought back to its spawn point "
        "({:.1f}, {:.1f}, {:.1f}).",
        gameObject().name(), at.x, at.y, at.z, spawnPoint.x, spawnPoint.y, spawnPoint.z);
    self.SetPosition(spawnPoint);
    if (engine::RigidBody* body = gameObject().GetComponent<engine::RigidBody>()) {
        // Otherwise the speed gained in the fall would carry on from the spawn point.
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
    }
}

}  // namespace scenes::world

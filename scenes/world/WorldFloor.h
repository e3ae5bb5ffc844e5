#pragma once
// The floor of the world: a body that gets below it (through a gap in the ground, or out of the
// world) is brought back to its spawn point, at rest, with a warning.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace scenes::world {

class WorldFloor : public engine::Behaviour {
    ENGINE_COMPONENT(WorldFloor)
public:
    float floorHeight = -50;     // metres
    engine::Vector3 spawnPoint;  // where the body comes back

    void PhysicsUpdate() override;
};

}  // namespace scenes::world

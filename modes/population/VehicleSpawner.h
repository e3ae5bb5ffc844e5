#pragma once
// The reward-vehicle spawner: it places granted vehicles beside whatever the player controls, as the
// gameplay hub points it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class VehicleSpawner : public engine::Behaviour {
    ENGINE_COMPONENT(VehicleSpawner)
public:
    engine::Ref<engine::Transform> player;  // vehicles are placed ahead of it, to its left and right
    engine::Ref<engine::SceneObject> vehiclePrefab;  // the vehicle the next spawn places, handed by the hub
};

#pragma once
// The reward-vehicle spawner: a car or a motorbike taken from the phone or an offer is placed just in
// front of whatever the player controls, at the first of three spots (ahead, to the left, to the
// right) that nothing on `obstacleLayer` blocks. At most `maxVehicles` stay; from 20 s after the start,
// once a second, those farther than `maxDistance` from the player go. The one the hero sits in is
// never taken away to make room.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class VehicleSpawner : public engine::Behaviour {
    ENGINE_COMPONENT(VehicleSpawner)
public:
    static inline engine::Ref<VehicleSpawner> Instance;

    engine::Ref<engine::SceneObject> vehiclePrefab;  // what the next spawn places (a car template, or the bike itself)
    engine::Ref<engine::Transform> player;           // vehicles are placed ahead of it, to its left and right
    float maxDistance = 100;
    int maxVehicles = 4;
    float checkInterval = 1;  // s between two sweeps
    float spawnDistance = 5;
    float sideOffset = 3;
    int obstacleLayer = 0;  // layer mask
    std::vector<engine::Ref<engine::SceneObject>> vehicles;  // oldest first

    void OnCreate() override;
    void Start() override;

    // A copy of `vehiclePrefab` (a car) at the first free spot, facing the world's forward direction.
    void SpawnVehicle();
    // The `vehiclePrefab` object itself (a motorbike) moved to the first free spot.
    void SpawnBike();
    bool IsPositionBlocked(const engine::Vector3& position) const;
    // The first free spot, or none when all three are blocked.
    std::optional<engine::Vector3> GetClearSpawnPosition() const;
    std::optional<engine::Vector3> GetClearSpawnPositionBike() const;
    void CheckAndRemoveFarVehicles();

private:
    engine::Routine ManageVehicles();
    std::optional<engine::Vector3> FirstClear(float ahead, float firstLift) const;
    void Keep(engine::SceneObject& vehicle);
    bool InUse(const engine::SceneObject& vehicle) const;
};

#pragma once
// A manual spawn point: the spawner adds one to each of its manual points at start. Each frame it
// tells whether the hub's active body is within its radius; on each crossing it has the spawner
// look again whether the body is inside any of its points.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quelvora {

class vSpawnerSettings;

class vManualPosition final : public engine::Behaviour {
    ENGINE_COMPONENT(vManualPosition)
public:
    engine::Ref<vSpawnerSettings> AISpawner;  // the spawner that added it
    bool PlayerInArea = false;
    float PlayerDist = 0;              // m
    float AIDetectPlayerRadius = 50;   // m; the spawner sets its own
    std::string TagPlayer = "Player";  // set by the spawner; the player is the hub's active body

    // Exactly on the radius nothing changes; a body already inside at start is an entry in the first frame.
    void Update() override;
};

}  // namespace Quelvora

#pragma once
// The pooling component of an object that a zone of an enemy spawner made (see vPooledObject): the
// zone's count and boss rule, the spawner's loot.
#include "engine/core/Ref.h"
#include "modes/spawner/vPooledObject.h"

namespace Quelvora {

class vZonePosition;

class vObjectPoolingZone final : public vPooledObject {
    ENGINE_COMPONENT(vObjectPoolingZone)
public:
    engine::Ref<vZonePosition> AISpawner;

    vSpawnCycle* Cycle() const override;
};

}  // namespace Quelvora

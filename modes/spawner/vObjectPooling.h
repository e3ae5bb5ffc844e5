#pragma once
// The pooling component of an object that an enemy spawner made (see vPooledObject). A wave's boss
// remembers its wave: when that wave's row asks for it, the boss's death kills every living enemy of
// the spawner, each dying (and dropping its loot) by itself.
#include "engine/core/Ref.h"
#include "modes/spawner/vPooledObject.h"

namespace Quelvora {

class vSpawnerSettings;

class vObjectPooling final : public vPooledObject {
    ENGINE_COMPONENT(vObjectPooling)
public:
    int ControlWave = 0;  // a wave boss's wave row
    engine::Ref<vSpawnerSettings> AISpawner;

    vSpawnCycle* Cycle() const override;

protected:
    void OnBossDead() override;
};

}  // namespace Quelvora

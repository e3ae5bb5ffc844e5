/*
 * Each pooling component reaches its cycle through its own AISpawner reference, and a spawner's
 * boss looks up its wave row to decide whether the other objects under Pool die with it. The
 * conversions to vSpawnCycle need the complete owner types, which the headers only declare.
 */
#include "modes/spawner/vObjectPooling.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "kits/third_person/health/vHealthController.h"
#include "modes/spawner/vObjectPoolingZone.h"
#include "modes/spawner/vSpawnerSettings.h"
#include "modes/spawner/vZonePosition.h"

namespace Quelvora {

vSpawnCycle* vObjectPooling::Cycle() const { return AISpawner.get(); }

vSpawnCycle* vObjectPoolingZone::Cycle() const { return AISpawner.get(); }

void vObjectPooling::OnBossDead() {
    const vSpawnerSettings* spawner = AISpawner.get();
    const engine::Transform* pool = Pool.get();
    if (!spawner || !pool || ControlWave < 0 || static_cast<std::size_t>(ControlWave) >= spawner->Waves.size() ||
        !spawner->Waves[static_cast<std::size_t>(ControlWave)].KillAllAiByKillingTheBoss)
        return;
    // Only health is set here: each victim's own Update then runs its OnDead, so counting and loot
    // stay per object.
    for (std::size_t i = 0; i < pool->childCount(); ++i)
        if (auto* health = pool->GetChild(i)->gameObject().GetComponent<vHealthController>();
            health && health->currentHealth > 0)
            health->ChangeHealth(0);
}

}  // namespace Quelvora

/*
 * Builds the spawner's configuration rows from values given in code. Object and transform pointers
 * go into engine::Ref members, while the zone's name and group are taken by value and moved in, so
 * a caller that passes a copy of its group pointer shares that group with the row.
 */
#include "modes/spawner/vSpawnerRows.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Quelvora {

vFsmAI::vFsmAI(engine::SceneObject* Fsmai, int Rate) : AIPrefab(Fsmai), dropRate(Rate) {}

vBoss::vBoss(engine::SceneObject* Fsmaib, int Cantb) : AIPrefab(Fsmaib), Amount(Cantb) {}

vSpanerZone::vSpanerZone(std::string nameArea, engine::Transform* transfornZonePositionSpawn, float zoneRadius,
                         bool useDifferentMaxSpawn, int zoneMaxSpawn, std::shared_ptr<vGroupAI> aIPrefab,
                         bool DeactivateBoss)
    : NameArea(std::move(nameArea)),
      TransfornZonePositionSpawn(transfornZonePositionSpawn),
      ZoneRadius(zoneRadius),
      UseDifferentMaxSpawn(useDifferentMaxSpawn),
      ZoneMaxSpawn(zoneMaxSpawn),
      AIPrefab(std::move(aIPrefab)),
      DeactivateGeneratorKillingBossZone(DeactivateBoss) {}

}  // namespace Quelvora

#include "scenes/world/WorldScene.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/world/GrapplingBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/TrafficBuilder.h"
#include "scenes/world/WorldLayout.h"
#include "shell/analytics/Ram3LevelToggle.h"

namespace scenes::world {

void PlaceBlock(engine::World& world, const Block& block, engine::Transform& parent, float pitch) {
    auto& object = world.CreateObject(block.name, &parent);
    object.SetTag(block.tag);
    object.SetLayer(block.layer);
    object.transform().SetPositionAndRotation(block.centre, engine::Quaternion::Euler(pitch, 0, 0));
    object.AddComponent<engine::BoxCollider>().SetSize(block.size);
}

void BuildGameWorld(engine::World& world) {
    world.CreateObject("Ram3LevelToggle").AddComponent<Ram3LevelToggle>();
    auto& level = world.CreateObject("Level");
    PlaceBlock(world, kGround, level.transform());
    for (const Block& block : kBoundaries) PlaceBlock(world, block, level.transform());
    for (const Block& block : kBuildings) PlaceBlock(world, block, level.transform());
    for (const SlopedBlock& ramp : kRamps) PlaceBlock(world, ramp.block, level.transform(), ramp.pitch);
    BuildGrapplingYard(world, level.transform());
    HeroOptions hero;
    hero.overrides = CountGrapplingUses;
    BuildHero(world, hero);
    BuildTraffic(world, world.FindWithTag("Player")->transform());
}

}  // namespace scenes::world

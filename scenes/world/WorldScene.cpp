#include "scenes/world/WorldScene.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/world/EnemyBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/TrafficBuilder.h"
#include "scenes/world/WorldLayout.h"
#include "shell/analytics/Ram3LevelToggle.h"

namespace scenes::world {

namespace {

void PlaceBlock(engine::World& world, const Block& block, engine::Transform& parent, float pitch = 0) {
    auto& object = world.CreateObject(block.name, &parent);
    object.SetTag(block.tag);
    object.SetLayer(block.layer);
    object.transform().SetPositionAndRotation(block.centre, engine::Quaternion::Euler(pitch, 0, 0));
    object.AddComponent<engine::BoxCollider>().SetSize(block.size);
}

}  // namespace

void BuildGameWorld(engine::World& world) {
    world.CreateObject("Ram3LevelToggle").AddComponent<Ram3LevelToggle>();
    auto& level = world.CreateObject("Level");
    PlaceBlock(world, kGround, level.transform());
    for (const Block& block : kBoundaries) PlaceBlock(world, block, level.transform());
    for (const Block& block : kBuildings) PlaceBlock(world, block, level.transform());
    for (const SlopedBlock& ramp : kRamps) PlaceBlock(world, ramp.block, level.transform(), ramp.pitch);
    BuildEnemyYard(world, level.transform());
    BuildHero(world);
    BuildTraffic(world, world.FindWithTag("Player")->transform());
}

}  // namespace scenes::world

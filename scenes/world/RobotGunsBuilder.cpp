/*
 * Hangs gun objects under a mount and registers each, with its muzzle effect, on the given
 * controller, so that a caller describes its guns as plain rows of name and place.
 */
#include "scenes/world/RobotGunsBuilder.h"

#include "engine/animation/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "hero/forms/RobotController.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "scenes/world/BodiesLayout.h"

namespace scenes::world {

void AddRobotGuns(engine::World& world, RobotController& robot, engine::Transform& mount,
                  std::span<const RobotGun> guns, int hitLayers) {
    for (const RobotGun& placed : guns) {
        engine::SceneObject& gun = world.CreateObject(placed.name, &mount);
        gun.transform().SetLocalPosition(placed.at);
        auto& clip = gun.AddComponent<engine::Animation>();
        clip.AddClip("Shoot", kGunClipSeconds, engine::WrapMode::Loop);
        clip.SetPlayAutomatically(false);
        auto& weapon = gun.AddComponent<vShooterWeapon>();
        weapon.isInfinityAmmo = false;
        weapon.hitLayer = hitLayers;
        robot.guns.emplace_back(&gun);
        engine::SceneObject& muzzle = world.CreateObject("Muzzle", &gun.transform());
        muzzle.AddComponent<engine::ParticleSystem>();
        muzzle.SetActive(false);
        // Guns and muzzles are appended in the same pass, so entry i of one list belongs to entry
        // i of the other as long as both lists started equally long.
        robot.shootingParticleSystems.emplace_back(&muzzle);
    }
}

}  // namespace scenes::world

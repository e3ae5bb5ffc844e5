#pragma once
// The vehicle weapons' scene data: the templates their shots and explosions copy, the car's roof gun,
// rocket racks and ammunition panel, the rocket turret, the flare decoy and the target car. The game
// world builds them at the places of WorldLayout.
#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "scenes/world/HeroBuilder.h"

class zkTarget;
class zkVWAITower;
class zkVWLauncher;

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes::world {

struct DrivableCar;
struct TargetRange;

// What the player's shots hit (the car's and the motorbike's guns and rockets): every layer rays see
// but the hero's.
inline constexpr int kPlayerShots = engine::Physics::DefaultRaycastLayers & ~(1 << kPlayerLayer);

// An empty object named `name` under `parent`, at `at` in the parent's space.
engine::SceneObject& Child(engine::SceneObject& parent, const char* name,
                           const engine::Vector3& at = engine::Vector3::zero);

// The switched-off templates under "WeaponTemplates".
struct WeaponTemplates {
    engine::SceneObject* explosionFx = nullptr;   // the fire of a wreck
    engine::SceneObject* bullet = nullptr;        // a car gun's bullet
    engine::SceneObject* playerRocket = nullptr;  // a homing rocket that passes the hero by
    engine::SceneObject* enemyRocket = nullptr;   // a homing rocket that hits the hero
};

WeaponTemplates BuildWeaponTemplates(engine::World& world);

// Turns `launcher` toward its target, eased at `speed`: `yaw` about the vertical within `yawLimit` degrees
// either side of `reference`'s front, and `pitch` within `pitchLimit` degrees up or down.
void SetTurning(zkVWLauncher& launcher, engine::SceneObject& reference, engine::SceneObject& yaw, float yawLimit,
                engine::SceneObject& pitch, float pitchLimit, float speed);

// On the car's roof a gun turning toward the lock-on's target ("Car Gun"), two rocket racks
// ("Car Rockets") and, on the car's canvas, the gun's ammunition panel.
void AddCarWeapons(DrivableCar& car, const WeaponTemplates& templates);

// The death explosion on a vehicle (or any object with health): the wreck's fire is the templates'.
void AddDeadExplosion(engine::SceneObject& vehicle, const WeaponTemplates& templates);

// The rocket turret at `position` facing `heading` degrees about the vertical, with its aim point for
// the lock-on.
zkVWAITower& BuildRocketTurret(engine::World& world, const engine::Vector3& position, float heading,
                               const WeaponTemplates& templates, const TargetRange& range);

// A flare decoy: a trigger sphere tagged "Flare" that draws off the rockets flying through it.
engine::SceneObject& BuildFlare(engine::World& world, const engine::Vector3& position);

// A parked car to wreck: health, a kinematic body, the death explosion and a lock-on target.
zkTarget& BuildTargetCar(engine::World& world, const char* name, const engine::Vector3& position, float heading,
                         const WeaponTemplates& templates, const TargetRange& range);

// The run's summary: under "vehicleWeapons", the ammunition left by the name of every player's launcher
// in the world (-1 for infinite); nothing without one.
void DescribeVehicleWeapons(nlohmann::json& summary);

}  // namespace scenes::world

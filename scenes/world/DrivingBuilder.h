#pragma once
#include <nlohmann/json_fwd.hpp>

// The driving's world: the traffic car's drivable counterpart and its door, the vehicle HUD's buttons
// and canvas, the distance task, the hub's bike templates and bike camera, and the fly control.
namespace engine {
class SceneObject;
class Transform;
class World;
}  // namespace engine
class HeroPlayerSkinsHandler;

namespace scenes::world {

// Gives the traffic car template its door and its drivable counterpart (a template under `templates`).
void AddDrivableCounterpart(engine::World& world, engine::SceneObject& trafficCar, engine::Transform& templates);

// Gives a drivable car of the car kit, parked on its springs, the door on its left ("XVBCarDoor") at which
// the vehicle HUD's enter button shows for it.
void AddParkedCarDoor(engine::World& world, engine::SceneObject& car);

// The HUD's and the hub's driving pieces; call it after the hub is built.
void BuildDriving(engine::World& world, HeroPlayerSkinsHandler& hub);

// The summary's `distanceTask` (metres and goal), `rewardVehicles` (how many stand) and, while the
// hero drives a car through the vehicle HUD, `vehicle` (its name and speed in km/h).
void DescribeDriving(nlohmann::json& summary);

}  // namespace scenes::world

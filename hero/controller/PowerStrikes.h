#pragma once
// What the hero's powers, its thrown objects and the animal bodies do to what they strike: the body a
// struck collider belongs to, the blow to an enemy, the explosion of a wreck and the car-entry buttons
// that go while a wreck is about.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
class RigidBody;
class SceneObject;
}  // namespace engine

namespace power_strikes {

inline constexpr int kEnemyDamage = 200;
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kTrafficCarTag = "TrafficCar";

// The collider's own rigid body, or the one on or above its grandparent; null when there is none.
engine::RigidBody* StruckBody(const engine::Collider& collider);
// The enemy melee AI on `object` takes `damage`; false when the object has none.
bool DamageEnemy(engine::SceneObject& object, int damage);
// A copy of the effect of the wreck's death explosion at the wreck, shown; it goes after a while. A wreck
// without one makes none.
void ExplodeWreck(const engine::SceneObject& wreck);
// The vehicle HUD's two car-entry buttons hidden (when the HUD is there).
void HideCarEntryButtons();
// The end of a wreck's wait: when `wreck` is still among the `waiting` ones, it explodes, leaves the list
// and goes; the car-entry buttons are hidden in every case. Wrecks gone some other way leave the list.
void ExplodeIfWaiting(std::vector<engine::Ref<engine::SceneObject>>& waiting,
                      const engine::Ref<engine::SceneObject>& wreck);

}  // namespace power_strikes

#pragma once
// Stand-in for the weapon-system package: the weapon controller of a vehicle that carries one. Each
// launch puts a copy of its projectile at its muzzle (its own object when none is given), facing the
// muzzle's way and moving at launchSpeed, while the reload time allows.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class WeaponController : public engine::Behaviour {
    ENGINE_COMPONENT(WeaponController)
public:
    engine::Ref<engine::SceneObject> projectile;  // the template launched; none: a launch is only counted
    engine::Ref<engine::Transform> muzzle;
    float launchSpeed = 60;  // m/s along the muzzle's forward direction
    float reloadTime = 0.5f;  // s between two launches

    // True when it launched.
    bool Launch();
    int launches() const { return launches_; }

private:
    float lastLaunch_ = -1e9f;
    int launches_ = 0;
};

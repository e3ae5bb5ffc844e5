/*
 * Rate-limits launches against the clock and, when one passes, sends a copy of the projectile
 * template off from the muzzle.
 */
#include "kits/weapons/WeaponController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"

bool WeaponController::Launch() {
    const float now = engine::Time::time();
    // With reloadTime 0.5, a launch at 10.0 refuses a call at 10.3 and allows one at 10.5. A
    // refused call leaves lastLaunch_ alone, so it never lengthens the wait.
    if (now - lastLaunch_ < reloadTime) return false;
    lastLaunch_ = now;
    ++launches_;
    if (!projectile) return true;
    const engine::Transform& from = muzzle ? *muzzle : transform();
    engine::SceneObject& shot = engine::Instantiate(*projectile);
    shot.transform().SetPositionAndRotation(from.position(), from.rotation());
    shot.SetActive(true);
    if (auto* body = shot.GetComponent<engine::RigidBody>()) body->SetVelocity(from.forward() * launchSpeed);
    return true;
}

#pragma once
// The rocket launcher: fires rocket weapons (zkVWRocketWeapon), each rocket aimed at the target when
// it lies within maxTargetAimAngle of angleReference's forward and straight ahead otherwise, with the
// owner's speed added; hides the fired rack's dummy rocket until it reloads, warns an enemy target's
// rocket detector, and raises OnLaunch after each volley.
#include "engine/core/Routine.h"
#include "vehicles/weapons/zkVWLauncher.h"

class zkVWRocketLauncher : public zkVWLauncher {
    ENGINE_COMPONENT(zkVWRocketLauncher)
public:
    float maxTargetAimAngle = 20;     // degrees
    float launchDelay = 0.25f;        // s, given to every weapon
    float reloadFakeRocketDelay = 1;  // s, given to every weapon
    bool notifyLaunch = true;         // tell the target's rocket detector; off for a player's launcher
    engine::RoutineHandle repeatShootCoroutine;

    using zkVWLauncher::Shoot;
    void OnCreate() override;
    // The target lies within 0 .. maxTargetAimAngle.
    bool IsInTargetAngle() const override;
    void Shoot(engine::Transform* target) override;
    // `repeatCount` volleys at the current target, `shootFrequency` seconds apart, without the
    // availability, rate and target tests, the dummy rockets and the warnings.
    virtual engine::Routine RepeatShoot(int repeatCount, float shootFrequency);
    // The target's position, and whether it lies within maxTargetAimAngle.
    bool GetAimPosition(engine::Vector3& aimPosition) const;

protected:
    void CollectWeapons(engine::Transform& holder, std::vector<engine::Ref<vShooterWeapon>>& weapons) override;

private:
    // The chosen rockets fire at the target, then the ammunition, the time of the shot and OnLaunch;
    // a volley from Shoot also hides the dummy rockets and warns the target.
    void FireVolley(engine::Transform* target, bool fromShoot);
};

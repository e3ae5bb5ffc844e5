/*
 * Makes rocket volleys of the base's shot: Shoot passes the usual tests and fires one volley,
 * RepeatShoot fires several on a timer without them. Both fill chosen_ and hand it to FireVolley
 * with no wait between, so a Shoot that comes during a repeat's wait does not mix the two volleys.
 */
#include "vehicles/weapons/zkVWRocketLauncher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/weapons/zkVWRocketDetector.h"
#include "vehicles/weapons/zkVWRocketWeapon.h"

using engine::Vector3;

void zkVWRocketLauncher::OnCreate() {
    if (isPlayer) notifyLaunch = false;
    zkVWLauncher::OnCreate();
}

void zkVWRocketLauncher::CollectWeapons(engine::Transform& holder, std::vector<engine::Ref<vShooterWeapon>>& weapons) {
    std::vector<zkVWRocketWeapon*> found;
    holder.gameObject().GetComponentsInChildren<zkVWRocketWeapon>(found);
    for (zkVWRocketWeapon* weapon : found) {
        weapon->shootFrequency = shootFrequency;
        weapon->launchDelay = launchDelay;
        weapon->reloadFakeRocketDelay = reloadFakeRocketDelay;
        weapons.emplace_back(weapon);
    }
}

bool zkVWRocketLauncher::IsInTargetAngle() const {
    const float angle = TargetAimAngle();
    // TargetAimAngle gives -1 without a target or reference; the lower bound keeps that from
    // passing as a small angle.
    return angle >= 0 && angle <= maxTargetAimAngle;
}

bool zkVWRocketLauncher::GetAimPosition(Vector3& aimPosition) const {
    const float angle = TargetAimAngle();
    // A maxTargetAimAngle of 0 turns aiming off, even for a target dead ahead.
    if (angle < 0 || maxTargetAimAngle == 0) {
        aimPosition = Vector3::zero;
        return false;
    }
    // An angle of 0 or more implies a target, so it is not tested again. At 35 degrees against a
    // limit of 20 the position is still written, with false returned.
    aimPosition = CurrentTarget()->position();
    return angle <= maxTargetAimAngle;
}

void zkVWRocketLauncher::FireVolley(engine::Transform* target, bool fromShoot) {
    const engine::RigidBody* body = senderRb.get();
    // A speed without direction, 0 when the owner has no body; the whole volley gets the same one.
    const float ownerSpeed = body ? body->velocity().magnitude() : 0.0f;
    for (const ChosenWeapon& chosen : chosen_) {
        auto& rocket = static_cast<zkVWRocketWeapon&>(*chosen.weapon);
        Vector3 aim;
        if (GetAimPosition(aim))
            rocket.Shoot(aim, ownerSpeed, sender.get(), target);
        else
            rocket.Shoot(ownerSpeed, sender.get(), target);
        if (fromShoot) {
            rocket.HideDummyUntilReloaded();
            if (zkVWRocketDetector* detector =
                    notifyLaunch && target ? target->gameObject().GetComponentInParent<zkVWRocketDetector>() : nullptr)
                detector->OnDetectedRocketLaunch(sender.get());
        }
        if (debugMode) engine::Log::Info("[{}] Weapon Holder[{}], Weapon[{}]", weaponName, chosen.holder, chosen.index);
    }
    FinishShot();
    OnLaunch.Invoke();
}

void zkVWRocketLauncher::Shoot(engine::Transform* target) {
    if (!MayShoot(target) || !GetWeaponList(chosen_)) return;
    FireVolley(target, true);
}

engine::Routine zkVWRocketLauncher::RepeatShoot(int repeatCount, float frequency) {
    for (int volley = 0; volley < repeatCount; ++volley) {
        // Three volleys 0.5 s apart fire at about 0, 0.5 and 1 s; one with nothing to fire is
        // skipped, but its wait still passes.
        if (volley > 0) co_await engine::WaitSeconds(frequency);
        if (GetWeaponList(chosen_)) FireVolley(CurrentTarget(), false);
    }
    repeatShootCoroutine = {};
}

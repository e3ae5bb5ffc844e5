/*
 * Measures the player each frame and fires on a timer while the player is targeted. Start arms the
 * turret when it finds both a launcher and a target manager; from then on Update asks FindTarget
 * before it lets the shot timer run. Enabling and disabling the turret also hook up and release
 * the launcher.
 */
#include "vehicles/weapons/zkVWAITower.h"

#include "abilities/core/ZRKVector.h"
#include "abilities/lockon/zkTarget.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "vehicles/weapons/zkVWRocketLauncher.h"

using engine::Vector3;

void zkVWAITower::Start() {
    zkHealthController::Start();
    tr = &transform();
    myTarget = gameObject().GetComponentInChildren<zkTarget>();
    if (!rocketLauncher || !zkTargetManager::Instance()) return;
    shootTimer = 0;
    HookUpLauncher();
    SetIsAvailable(true);
}

void zkVWAITower::HookUpLauncher() { rocketLauncher->SetEnable(&transform(), nullptr, true); }

void zkVWAITower::OnEnable() {
    // Before Start has made the turret available this does nothing, so the first hookup is Start's
    // and later ones come from re-enabling.
    if (IsAvailable() && rocketLauncher) HookUpLauncher();
}

void zkVWAITower::OnDisable() {
    if (zkVWRocketLauncher* launcher = rocketLauncher.get()) launcher->SetEnable(nullptr, nullptr, false);
}

bool zkVWAITower::FindTarget() {
    const zkTargetManager* manager = zkTargetManager::Instance();
    const engine::Transform* player = manager ? manager->playerTransform.get() : nullptr;
    if (!player) {
        targetDistance.current = 0;
        targetAngle.current = 0;
        SetIsOnAction(false);
        return false;
    }
    const engine::Transform& self = transform();
    const Vector3 aim = player->TransformPoint(manager->playerOffset);
    const Vector3 eye = myTarget ? myTarget->transform().localPosition() : Vector3::up;
    const bool inSight = ZRKVector::IsInLineSight(&self, eye, player, manager->playerOffset, debugMode);
    targetDistance.current = Vector3::Distance(self.position(), aim);
    // Dropping the height leaves the bearing alone: for a level turret, a player straight ahead
    // but far above still measures 0 degrees, while the distance above keeps the height.
    Vector3 flat = aim - self.position();
    flat.y = 0;
    targetAngle.current = Vector3::Angle(self.forward(), flat);
    const bool targeted = targetAngle.current <= targetAngle.origin &&
                          targetDistance.IsInRange(targetDistance.current) && (inSight || !useObscured);
    SetIsOnAction(targeted);
    return targeted;
}

void zkVWAITower::Update() {
    zkHealthController::Update();
    if (!IsAvailable() || isDead || !FindTarget()) return;
    // The timer pauses while the player is lost and is not cleared: with a frequency of 3 s, 2 s
    // targeted, a gap and 1 s more give a shot.
    shootTimer += engine::Time::deltaTime();
    zkVWRocketLauncher* launcher = rocketLauncher.get();
    if (!launcher || shootTimer < launcher->shootFrequency) return;
    shootTimer = 0;
    launcher->Shoot();
}

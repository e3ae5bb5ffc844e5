/*
 * Turns the combat state into aiming, bursts of fire and animator values. AttackTarget raises
 * isAiming and isStrafing and runs the burst timer, while UpdateAI, after the base update, works
 * out canAim and then writes the animator. The two sides meet in shared flags: AttackTarget shoots
 * only when canAim is set and IsReloading is not, and UpdateShooterAnimator refreshes IsReloading
 * from the animator tags and the manager. ExitCombat clears the aim and the rhythm.
 */
#pragma once
// Member definitions of vControlAIShooter; include only where an AI chain is instantiated.
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/math/Random.h"
#include "kits/third_person/ai/vAIShooterManager.h"
#include "kits/third_person/ai/vControlAICombatImpl.h"
#include "kits/third_person/ai/vControlAIShooter.h"
#include "kits/third_person/combat/vShooterWeapon.h"

namespace vAIDetail {

inline constexpr int kCanAim = engine::AnimatorHash("CanAim");
inline constexpr int kIsAiming = engine::AnimatorHash("IsAiming");
inline constexpr int kShotID = engine::AnimatorHash("ShotID");
inline constexpr int kUpperBodyID = engine::AnimatorHash("UpperBody_ID");
inline constexpr int kMoveSetID = engine::AnimatorHash("MoveSet_ID");
inline constexpr float kLayerBlend = 6.0f;  // share of the way to the target weight per second

}  // namespace vAIDetail

template <class Base>
void vControlAIShooter<Base>::Init() {
    Base::Init();
    if (!shooterManager) shooterManager = this->gameObject().template GetComponent<vAIShooterManager>();
}

// Remembers which controller was searched, so the name search runs again only when the animator
// gets another one. Both indices are cleared first, so a controller without these layers leaves -1
// and not an index from the previous one. The search starts at 1, leaving out the base layer.
template <class Base>
void vControlAIShooter<Base>::FindLayers(engine::Animator& animator) {
    layersOf_ = animator.runtimeAnimatorController();
    upperBodyLayer = onlyArmsLayer = -1;
    for (int layer = 1; layer < animator.layerCount(); ++layer) {
        const std::string name = animator.GetLayerName(layer);
        if (name == "UpperBody") upperBodyLayer = layer;
        if (name == "OnlyArms") onlyArmsLayer = layer;
    }
}

template <class Base>
void vControlAIShooter<Base>::UpdateAI() {
    Base::UpdateAI();
    if (!this->IsMotorReady()) return;
    // A step of 0.05 s covers 0.3 of the remaining way; the cap at 1 keeps a step longer than a
    // sixth of a second from overshooting.
    const float blend = engine::Mathf::Min(1.0f, vAIDetail::kLayerBlend * engine::Time::deltaTime());
    armAlignmentWeight = engine::Mathf::Lerp(armAlignmentWeight, isAiming && canAim ? 1.0f : 0.0f, blend);
    // Must come before UpdateShooterAnimator, which writes canAim into the animator. The arm
    // weight above still uses canAim from the previous update.
    CheckCanAiming();
    UpdateShooterAnimator();
}

template <class Base>
void vControlAIShooter<Base>::CheckCanAiming() {
    canAim = !(this->ragdolled || (!this->isStrafing && !lockAimDebug) || this->customAction || IsReloading);
    if (!canAim || !isAiming) return;
    const engine::Transform& self = this->transform();
    const engine::Vector3 toward = vAIDetail::Level(AimPosition() - self.position());
    // Inside aimTurnAngle the body stays as it is; with the default 30, a target 25 degrees aside
    // causes no turn and one 40 degrees aside does.
    if (engine::Vector3::Angle(vAIDetail::Level(self.forward()), toward) > aimTurnAngle) this->RotateTo(toward);
}

template <class Base>
void vControlAIShooter<Base>::UpdateShooterAnimator() {
    engine::Animator* animator = this->animator.get();
    if (!animator || !animator->isInitialized()) return;
    if (animator->runtimeAnimatorController() != layersOf_) FindLayers(*animator);
    auto setBool = [&](int id, std::string_view name, bool value) {
        if (animator->HasParameter(name)) animator->SetBool(id, value);
    };
    auto setInt = [&](int id, std::string_view name, int value) {
        if (animator->HasParameter(name)) animator->SetInteger(id, value);
    };
    vAIShooterManager* manager = shooterManager.get();
    vShooterWeapon* weapon = manager ? manager->CurrentWeapon() : nullptr;
    const vAnimatorStateInfos& tags = this->animatorStateInfos;
    if (weapon) {
        IsReloading = tags.HasTag("IsReloading") || manager->isReloading;
        IsEquipping = tags.HasTag("IsEquipping");
        if (isAiming && !IsReloading) {
            // The weapon's aim is enabled only once the arms are more than halfway up and the
            // upper body pose is past half of its clip with no transition running. The layer index
            // is tested before it is used, since it is -1 without that layer.
            if (!weapon->aimEnabled() && armAlignmentWeight > 0.5f && tags.HasTag("Upperbody Pose") &&
                upperBodyLayer >= 0 && !animator->IsInTransition(upperBodyLayer) &&
                animator->GetCurrentAnimatorStateInfo(upperBodyLayer).normalizedTime > 0.5f)
                weapon->EnableAim();
            setBool(vAIDetail::kCanAim, "CanAim", canAim);
            setBool(vAIDetail::kIsAiming, "IsAiming", true);
        } else {
            weapon->DisableAim();
            setBool(vAIDetail::kCanAim, "CanAim", false);
            setBool(vAIDetail::kIsAiming, "IsAiming", false);
        }
        setInt(vAIDetail::kShotID, "ShotID", manager->GetShotID());
        setInt(vAIDetail::kUpperBodyID, "UpperBody_ID", manager->GetUpperBodyID());
        setInt(vAIDetail::kMoveSetID, "MoveSet_ID", manager->GetMoveSetID());
    } else {
        IsReloading = false;
        setBool(vAIDetail::kIsAiming, "IsAiming", false);
        setBool(vAIDetail::kCanAim, "CanAim", false);
    }
    // The arms-only layer fades in for an armed AI that is neither aiming nor rolling, and fades
    // out otherwise.
    const float target = (isAiming || this->isRolling) ? 0.0f : (weapon ? 1.0f : 0.0f);
    const float blend = engine::Mathf::Min(1.0f, vAIDetail::kLayerBlend * engine::Time::deltaTime());
    onlyArmsLayerWeight = engine::Mathf::Lerp(onlyArmsLayerWeight, target, blend);
    if (onlyArmsLayer >= 0) animator->SetLayerWeight(onlyArmsLayer, onlyArmsLayerWeight);
}

// burstTimer_ starts at 0 with isShooting false, so the first call opens a burst at once. When the
// timer runs out, the flag flips and a new length is drawn: a burst of 3 s, say, then a pause of
// 2.5 s. The timer also runs while the AI cannot aim or is reloading, so that time is lost from
// the burst.
template <class Base>
void vControlAIShooter<Base>::AttackTarget() {
    isAiming = true;
    this->isStrafing = true;
    vAIShooterManager* manager = shooterManager.get();
    vShooterWeapon* weapon = manager ? manager->CurrentWeapon() : nullptr;
    // A weapon is only ever obtained through the manager, so testing weapon covers both pointers,
    // here and at the shot.
    if (weapon && !weapon->HasAmmo()) manager->ReloadWeapon();
    burstTimer_ -= engine::Time::deltaTime();
    if (burstTimer_ <= 0) {
        isShooting = !isShooting;
        burstTimer_ = isShooting ? engine::Random::Range(minTimeShooting, maxTimeShooting)
                                 : engine::Random::Range(minShotWaiting, maxShotWaiting);
    }
    if (isShooting && canAim && weapon && !IsReloading) manager->Shoot(AimPosition());
}

// Clearing both the flag and the timer makes the next fight open with a new burst instead of the
// rest of an old pause.
template <class Base>
void vControlAIShooter<Base>::ExitCombat() {
    isAiming = false;
    isShooting = false;
    burstTimer_ = 0;
    this->isStrafing = false;
    Base::ExitCombat();
}

template <class Base>
void vControlAIShooter<Base>::ResetBehaviour() {
    Base::ResetBehaviour();
    ExitCombat();
    if (vAIShooterManager* manager = shooterManager.get()) manager->RefreshWeaponAiming();
}

/*
 * Turns the "Shoot" button and the movement axes into gun fire, muzzle effects and body clips.
 * Start looks up the joystick and one animation per gun; Update then reads the input each frame
 * and passes it to Animate, FireBothGuns and ShowMuzzles. The isShooting flag links the frames: a
 * press or hold sets it, Animate reads it at the start of the next Update, and the release clears
 * it.
 */
#include "hero/forms/RobotController.h"

#include <cstddef>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "hero/hud/PalomirJoystick.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/weapons/WeaponController.h"

namespace {

// Names both the input button and the guns' clip, so a change here needs both to be renamed.
constexpr const char* kShoot = "Shoot";
constexpr const char* kWalk = "Walk";
constexpr const char* kIdle = "Idle";
constexpr std::size_t kFiringGuns = 2;  // the first two guns fire

}  // namespace

void RobotController::Start() {
    if (engine::SceneObject* model = robot.get()) {
        if (robotAnimation) robotAnimation = model->GetComponent<engine::Animation>();
        if (robotAnimatior) robotAnimatior = model->GetComponent<engine::Animator>();
    }
    joystick = PalomirJoystick::Instance;
    if (!joystick) engine::Log::Error("Joystick instance is not found.");
    ShowMuzzles(false);
    // One entry per gun, empty until found. A gun that is missing keeps its empty entry, so index
    // i means the same gun in both lists, and the loops over the clips skip it.
    gunAnimations.assign(guns.size(), {});
    for (std::size_t i = 0; i < guns.size(); ++i) {
        const engine::SceneObject* gun = guns[i].get();
        if (!gun) {
            engine::Log::Error("RobotController on \"{}\": the gun at index {} is not assigned.", gameObject().name(), i);
            continue;
        }
        gunAnimations[i] = gun->GetComponent<engine::Animation>();
        if (!gunAnimations[i]) engine::Log::Error("No Animation component found on gun at index {}.", i);
    }
}

// The clips run before "Shoot" is read: a press shows its shooting clip from the next frame. The frame
// "Shoot" goes down fires the guns twice (the press and the hold); a launcher goes once per press.
void RobotController::Update() {
    const float h = engine::VirtualInput::GetAxis("Horizontal");
    const float v = engine::VirtualInput::GetAxis("Vertical");
    Animate(h != 0 || v != 0);
    if (engine::VirtualInput::GetButtonDown(kShoot)) {
        isShooting = true;
        ShowMuzzles(true);
        if (WeaponController* launcher = weapon.get())
            launcher->Launch();
        else
            FireBothGuns();
    }
    if (engine::VirtualInput::GetButton(kShoot)) {
        isShooting = true;
        ShowMuzzles(true);
        // With a launcher set, holding the button fires nothing; otherwise it would launch again
        // on every frame of the hold.
        if (!weapon) FireBothGuns();
    }
    if (engine::VirtualInput::GetButtonUp(kShoot)) {
        isShooting = false;
        for (const engine::Ref<engine::Animation>& clip : gunAnimations)
            if (clip && clip->IsPlaying(kShoot)) clip->Stop(kShoot);
        ShowMuzzles(false);
    }
}

void RobotController::Animate(bool moving) {
    if (isShooting) {
        for (const engine::Ref<engine::Animation>& clip : gunAnimations)
            if (clip && !clip->IsPlaying(kShoot)) clip->Play(kShoot);
        // The legs are left alone while shooting: their clip and "isWalking" stay as they were
        // until the button is released.
        return;
    }
    if (engine::Animation* legs = robotAnimation.get()) {
        const char* clip = moving ? kWalk : kIdle;
        // Started only when it is not already playing, so that a clip is not begun afresh each
        // frame. The same check guards the guns' clips above.
        if (!legs->IsPlaying(clip)) {
            legs->Play(clip);
            if (!moving) engine::Log::Info("Idle");
        }
    }
    if (engine::Animator* animator = robotAnimatior.get()) animator->SetBool("isWalking", moving);
}

// Only guns that are there fire: a body with fewer than two, or an unset one, fires what it has.
void RobotController::FireBothGuns() {
    for (std::size_t i = 0; i < guns.size() && i < kFiringGuns; ++i)
        if (auto* weapon = guns[i] ? guns[i]->GetComponent<vShooterWeapon>() : nullptr) weapon->Shoot(&transform());
}

void RobotController::ShowMuzzles(bool shown) {
    for (const engine::Ref<engine::SceneObject>& muzzle : shootingParticleSystems)
        if (muzzle) muzzle->SetActive(shown);
}

#pragma once
// Stand-in for the third-person controller package: the shooter AI, on top of the combat AI. In
// reach of its target it strafes and aims, and shoots with a rhythm: bursts that last between
// minTimeShooting and maxTimeShooting seconds, each followed by a pause of minShotWaiting to
// maxShotWaiting seconds (the settings are read at every burst and pause, so changing them changes
// the rhythm from the next one on). An empty gun is reloaded. Each AI update it also tells whether
// it can aim, turns toward an aim too far to the side, and writes the aim into the animator.
// Member definitions are in vControlAIShooterImpl.h.
#include "engine/core/Ref.h"
#include "kits/third_person/ai/vControlAICombat.h"

namespace engine {
class AnimatorController;
}
class vAIShooterManager;

template <class Base>
class vControlAIShooter : public Base {
public:
    vControlAIShooter() { this->attackDistance = 10.0f; }

    // The shooting rhythm, seconds.
    float minTimeShooting = 2.0f;
    float maxTimeShooting = 4.0f;
    float minShotWaiting = 2.0f;
    float maxShotWaiting = 4.0f;

    float aimTurnAngle = 30.0f;                     // degrees off the aim before the AI turns toward it
    bool lockAimDebug = false;                      // may aim without strafing
    engine::Ref<vAIShooterManager> shooterManager;  // found on the object when the AI starts

    bool isAiming = false;
    bool canAim = false;
    bool isShooting = false;  // within a burst
    bool IsReloading = false;
    bool IsEquipping = false;
    float armAlignmentWeight = 0;  // how far the arms have come up to the aim, 0..1
    float onlyArmsLayerWeight = 0;
    int upperBodyLayer = -1;  // the animator's layers "UpperBody" and "OnlyArms"; -1 without them
    int onlyArmsLayer = -1;

    void Init() override;
    // The combat AI's update, then the aim test and the animator.
    void UpdateAI() override;
    void AttackTarget() override;
    void ExitCombat() override;
    void ResetBehaviour() override;

    // The "CanAim", "IsAiming", id parameters and the arms-only layer, from the aim and the gun.
    virtual void UpdateShooterAnimator();
    // Not while ragdolled, in a custom action, reloading, or neither strafing nor lockAimDebug.
    virtual void CheckCanAiming();
    engine::Vector3 AimPosition() const { return this->TargetPoint(); }

private:
    void FindLayers(engine::Animator& animator);

    float burstTimer_ = 0;  // left of the burst or of the pause
    const engine::AnimatorController* layersOf_ = nullptr;
};

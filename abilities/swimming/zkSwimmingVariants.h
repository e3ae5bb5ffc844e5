#pragma once
// Swimming for a hero with weapons. The melee form (on the pack's melee input) wades: the hero walks
// slower, with the wading move set, while the water reaches its body but it does not swim; it swims
// slower with a weapon in hand, can lock melee attacks or put the weapons away while swimming, and
// moves the inventory view's camera while swimming. The shooter form (on the pack's shooter input)
// also locks shooting in some swim states, turns a swimmer that aims without moving toward its aim,
// puts the throwables away, and picks the shooter input's hand-IK adjustment for each swim pose.
// A hero carries one of the three swimming classes.
#include <string>

#include "abilities/swimming/zkSwimming.h"
#include "engine/math/AnimationCurve.h"
#include "kits/third_person/character/vMovementSpeed.h"

namespace engine {
class Camera;
}
class vDrawHideMeleeWeapons;
class vMeleeManager;
class vShooterManager;
class vThrowManager;
class zkDrawHideShooterWeapons;
class zkMeleeCombatInput;
class zkShooterMeleeInput;

class zkSwimmingMelee : public zkSwimming {
    ENGINE_COMPONENT(zkSwimmingMelee)
public:
    // None: weapons usable while swimming; SwimMove: attacks locked while the swimmer moves; Always:
    // weapons put away and locked for the whole swim.
    enum class LockWeaponMode : int { None = 0, SwimMove = 1, Always = 2 };

    engine::Vector3 inventoryCameraLocalPosition{0.8f, 1, 3.4f};  // while swimming
    engine::Vector3 inventoryCameraLocalEuler{0, 190, 0};         // degrees, while swimming
    engine::Ref<engine::Camera> inventoryCamera;                  // the inventory view's, found at start
    engine::Vector3 oldInventoryCameraPosition;
    engine::Vector3 oldInventoryCameraEuler;
    LockWeaponMode lockWeaponMode = LockWeaponMode::None;
    int bigHitReactionID = 5;  // kept for the scene; not read
    float holdingWeaponSpeedMultiplier = 0.8f;
    bool useWaterWalk = true;
    int waterWalkMoveSetID = 0;
    float startWaterWalkWaterDepth = 0.3f;  // m of water at the feet from which the hero wades
    // Factors of the walk, run, sprint and crouch speeds, and of the turn speed, over the depth ratio.
    engine::AnimationCurve waterWalkMoveSpeedCurve{{0.0f, 1.0f, 0.0f, -1.25f}, {1.0f, 0.25f, 0.0f, 0.25f}};
    engine::AnimationCurve waterWalkRotateSpeedCurve{{0.0f, 1.0f, 0.0f, -1.25f}, {1.0f, 0.5f, 0.0f, 0.5f}};
    vMovementSpeed oldFreeMoveSpeed;  // the controller's records before wading, taken at start
    vMovementSpeed oldStrafeMoveSpeed;
    bool isWaterMove = false;     // wading
    float maxWaterWalkDepth = 0;  // m at which the depth ratio reaches 1
    float waterWalkDepthRatio = 0;
    engine::Ref<zkMeleeCombatInput> meleeCombatInput;
    engine::Ref<vMeleeManager> meleeManager;
    engine::Ref<vDrawHideMeleeWeapons> drawHideWeapons;

    engine::Routine StartAbility() override;
    void Update() override;
    void SetTargetSpeed() override;
    void SetDrowning() override;
    void EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) override;
    void ExitActionState() override;
    // A weapon is in hand.
    virtual bool HasWeapon();
    // Writes into `current` the saved record `original` with its speeds and turn rate scaled by the
    // wading curves at `ratio`, each to 2 decimals.
    void SetWaterWalkSpeedByRatio(const vMovementSpeed& original, vMovementSpeed& current, float ratio);

private:
    void UpdateWaterWalk();
    void EndWaterWalk(zkMeleeCombatInput& input);
    void SetMeleeLock(bool locked);
};

class zkSwimmingShooter : public zkSwimmingMelee {
    ENGINE_COMPONENT(zkSwimmingShooter)
public:
    // The shooter input's hand-IK adjustments, by pose and aim.
    std::string ikAboveWaterIdle = "AboveWaterIdle";
    std::string ikAboveWaterIdleAiming = "AboveWaterIdleAiming";
    std::string ikAboveWaterSwim = "AboveWaterSwim";
    std::string ikAboveWaterSwimAiming = "AboveWaterSwimAiming";
    std::string ikUnderWaterIdle = "UnderWaterIdle";
    std::string ikUnderWaterIdleAiming = "UnderWaterIdleAiming";
    std::string ikUnderWaterSwim = "UnderWaterSwim";
    std::string ikUnderWaterSwimAiming = "UnderWaterSwimAiming";
    std::string ikSwimUpIdle = "SwimUpIdle";
    std::string ikSwimUpAiming = "SwimUpAiming";
    std::string ikSwimDownIdle = "SwimDownIdle";
    std::string ikSwimDownAiming = "SwimDownAiming";
    std::string currentIKAdjust;               // the adjustment last asked for
    bool instantAimRotationOnSwimIdle = true;  // turns at the controller's own rate, else at rotationSpeed
    engine::Ref<zkShooterMeleeInput> shooterMeleeInput;
    engine::Ref<vShooterManager> shooterManager;
    engine::Ref<zkDrawHideShooterWeapons> drawHideShooterWeapons;
    engine::Ref<vThrowManager> throwManager;
    bool oldThrowManagerVisible = false;

    engine::Routine StartAbility() override;
    void Update() override;
    // A swimmer that aims while floating still turns toward its view; otherwise the swim's turn.
    void UpdateRotation() override;
    void SetDrowning() override;
    void EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) override;
    void ExitActionState() override;
    bool HasWeapon() override;
    // The hands' IK is ignored while swimming with a gun and not aiming.
    virtual bool TargetIgnoreIK();
    // The adjustment for the swim pose while swimming with a gun; empty otherwise.
    virtual const std::string& TargetIKAdjust();

private:
    bool Aiming() const;
    bool throwManagerHidden_ = false;  // put away when the swim started, to be given back at its end
    void UpdateShooterLock(zkShooterMeleeInput& input);
    void UpdateIKAdjust(zkShooterMeleeInput& input);
};

#pragma once
// The base of the vehicle-mounted launchers (and the turret's): it groups the weapons placed under its
// holder transforms, chooses which of them fire on each shot (one at a time round the holders, one
// of each holder, or all), limits the rate of fire, counts the ammunition and turns the turret parts
// toward the target. A player's launcher aims at the lock-on's current target, another at the player.
//
// Its availability follows its ammunition: it is judged again at every shot, each frame while it is
// switched on and whenever its owner switches it, so that weapons refilled from outside (the
// gameplay hub's grants) fire again, and every holder's count follows its weapons.
#include <string>
#include <vector>

#include "abilities/core/zkValueTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine
class vShooterWeapon;

class zkVWLauncher : public vBehaviour {
public:
    enum class LaunchMethod : int { OneByOne = 0, Pair = 1, All = 2 };
    enum class RotationMode : int { Instant = 0, Lerp = 1 };
    static constexpr int INFINITE_AMMO = -1;

    // The weapons under one holder transform.
    struct VWHolder {
        std::vector<engine::Ref<vShooterWeapon>> weaponList;
        int weaponIndex = 0;  // the next weapon to try
        bool isInfinityAmmo = false;
        int totalAmmo = 0;   // at wake-up; -1 infinite
        int remainAmmo = 0;  // -1 infinite

        VWHolder() = default;
        explicit VWHolder(std::vector<engine::Ref<vShooterWeapon>> weapons);
        // The sum of the weapons' present ammunition, or -1 with a weapon of infinite ammunition.
        void SetRemainAmmo();
        vShooterWeapon* GetWeapon() const;
    };

    // A turret part that turns about `axis` toward the target within rotationAngle.
    struct VWModuleRotator {
        engine::Ref<engine::Transform> rotator;
        engine::Vector3 axis{0, 1, 0};
        zkFloatMinMax rotationAngle{-360, 360, 0};  // the allowed range (degrees); current: the last angle
        engine::Quaternion originRotation;          // the rest pose, taken on wake-up
        engine::Quaternion originLocalRotation;
    };

    struct VWHolderContainer {
        engine::Ref<engine::Transform> holder;
    };

    bool isPlayer = true;  // aims at the lock-on's current target; false: at the player
    std::string weaponName;
    LaunchMethod launchMethod = LaunchMethod::OneByOne;
    float shootFrequency = 0.1f;  // s between shots; also given to every weapon
    bool needTarget = false;      // shoots only with a target
    std::vector<engine::Ref<engine::Transform>> weaponHolderContainerList;
    RotationMode rotationMode = RotationMode::Instant;
    float rotationSpeed = 3;                        // with Lerp
    float resetSpeed = 5;                           // back toward the rest pose
    engine::Ref<engine::Transform> angleReference;  // forward reference of the aim angles
    VWModuleRotator horizontalRotator;
    VWModuleRotator verticalRotator{{}, {1, 0, 0}, {-360, 360, 0}, {}, {}};
    engine::Event<> OnLaunch;  // after each rocket volley
    bool debugMode = false;    // a line per fired weapon

    bool isAvailable = false;  // it has ammunition (or infinite)
    bool isOnAction = false;   // switched on by its owner
    std::vector<VWHolder> weaponHolderList;
    int weaponHolderIndex = 0;  // the holder the next shot starts from
    bool isInfinityAmmo = false;
    int totalAmmo = 0;   // -1 infinite
    int remainAmmo = 0;  // -1 infinite
    engine::Ref<engine::RigidBody> senderRb;
    engine::Ref<engine::Transform> sender;
    float shootTimestamp = 0;  // s
    bool isInHorizontalTargetAngle = false, isInVerticalTargetAngle = false;

    // Any weapon of any holder has ammunition.
    virtual bool HasAmmo() const;
    // Degrees between the direction to the target and angleReference's forward; -1 without either.
    virtual float TargetAimAngle() const;
    // The turret parts reach the target this frame.
    virtual bool IsInTargetAngle() const;
    // The holders' weapons, the rest poses of the turret parts, the ammunition.
    void OnCreate() override;
    // The ammunition, then the turret parts.
    void Update() override;
    virtual void UpdateTotalAmmo();
    virtual void UpdateTotalRemainAmmo();
    // Every holder's and the launcher's present ammunition, and the availability that follows.
    void RefreshAmmo();
    // The owner switches the launcher on (with itself and its body as the sender) or off.
    virtual void SetEnable(engine::Transform* owner, engine::RigidBody* ownerBody, bool enable);
    // At the current target.
    void Shoot();
    virtual void Shoot(engine::Transform* target) = 0;
    virtual void ResetHorizontalRotator();
    virtual void ResetVerticalRotator();
    // The lock-on's current target (a player's launcher) or the player; none without a target
    // manager.
    engine::Transform* CurrentTarget() const;

protected:
    struct ChosenWeapon {
        vShooterWeapon* weapon;
        int holder;
        int index;
    };

    // The weapons of this launcher's kind under a holder, each given the launcher's settings.
    virtual void CollectWeapons(engine::Transform& holder, std::vector<engine::Ref<vShooterWeapon>>& weapons) = 0;
    // The weapons of one shot, by launchMethod, into `chosen`; false when none.
    bool GetWeaponList(std::vector<ChosenWeapon>& chosen);
    // The tests every shot passes: available, switched on, a target when one is needed, and the
    // rate of fire.
    bool MayShoot(const engine::Transform* target);
    // After the weapons of a shot have fired.
    void FinishShot();
    engine::Vector3 ReferenceForward() const;

    std::vector<ChosenWeapon> chosen_;  // the weapons of the present shot

private:
    void AimHorizontal(const engine::Vector3& target);
    void AimVertical(const engine::Vector3& target);
    void Turn(VWModuleRotator& part, float angle);
    void ReturnToRest(VWModuleRotator& part);
};

#pragma once
// A lock-on target: the aim point of something that can be targeted, a child of that character or
// object. It registers with the scene's target manager while enabled, makes its own indicator from a
// template and feeds it the target's name, health and damage, and on its character's death leaves the
// manager and goes (its object too, unless pooled). The manager writes its measurements each search.
#include <string>

#include "abilities/lockon/zkIndicator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class vHealthController;
struct vDamage;

enum class TargetType : int { Enemy = 0, NoneEnemy = 1 };

// Where a target lies relative to the lock-on camera's view (zkTargetManager::TargetDirection); `All`
// is never assigned.
enum class TargetDirection : int { Front = 0, Back = 1, Left = 2, Right = 3, All = 4 };

class zkTarget : public vBehaviour {
    ENGINE_COMPONENT(zkTarget)
public:
    bool useWithPoolingSystem = false;  // a dead target keeps its object
    bool useManualRegister = false;     // enabling does not register it
    std::string targetName;             // shown on the indicator
    TargetType targetType = TargetType::Enemy;
    engine::Ref<engine::SceneObject> indicatorPrefab;
    engine::Ref<zkIndicator> indicator;
    bool useOnSelectedIndicator = true;
    bool useOnScreenIndicator = true;
    bool useOffScreenIndicator = true;
    bool useObscured = false;  // a wall between the player and this target keeps it from being chosen
    bool debugMode = true;     // its lifecycle steps go to the log at the debug level

    // Written by the manager.
    bool isLocked = false;
    float angle = 0;        // degrees from the view direction on the ground plane, 0..180
    float signedAngle = 0;  // the same, positive to the left
    float distance = 0;     // m from the player to trRoot
    bool isOnScreen = false;
    bool isObscured = false;
    TargetDirection targetDirection = TargetDirection::Front;
    engine::Vector3 screenPosition;  // pixels, z the depth; or the border point while off screen

    engine::Ref<engine::Transform> tr;      // the aim point
    engine::Ref<engine::Transform> trRoot;  // the character: the health controller's object
    engine::Ref<vHealthController> healthController;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Waits for the end of the first frame; a target in a scene without a manager removes itself.
    virtual engine::Routine StartTarget();
    // Makes the indicator if there is none, binds to the health controller and registers.
    virtual void Initialize();
    // Both health bars full at the character's maximum health.
    virtual void SetHealth();

    void SetName(const std::string& name);
    // Shows the one form and hides the other two; a form this target does not use stays hidden.
    void ToggleIndicator(zkIndicator::IndicatorType indicatorType);
    // From `minDistance` on: the distance in whole metres ("1,234m") and the icon red while locked,
    // white otherwise. Below it the distance text is off.
    void SetDistance(float minDistance);
    void OnDamage(const vDamage& damage);
    void ChangeTargetType(TargetType newTargetType);
    // From a scene event: 0 Enemy, 1 NoneEnemy; another value is refused with a warning.
    void ChangeTargetType(int newTargetType);
    // The character died.
    void RemoveTarget(engine::SceneObject* character);

    // trRoot, or the aim point for a target without a health controller.
    engine::Transform* Root() const;

private:
    void Trace(const char* step) const;
    void BindDamage(bool bind);

    char distanceText_[64] = {};
};

// "###,##0m": whole metres, halves away from zero, digits grouped by threes with "," whatever the
// machine's locale. Writes into `out` (64 bytes hold any float); returns the length. Not finite: "".
int FormatTargetDistance(float metres, char (&out)[64]);

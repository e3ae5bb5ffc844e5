#pragma once
// An automatic rocket turret with health: it fires its rocket launcher at the player while the player
// is in front of it (within targetAngle of its forward direction), within targetDistance and, with
// useObscured, in its line of sight. Its launcher aims at the player (isPlayer off) and turns the
// turret parts.
#include "abilities/core/zkHealthController.h"
#include "abilities/core/zkValueTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class zkTarget;
class zkVWRocketLauncher;

class zkVWAITower : public zkHealthController {
    ENGINE_COMPONENT(zkVWAITower)
public:
    zkFloatMinMax targetDistance{10, 100, 0};  // m: the firing range; current: the last distance
    zkFloatOrigin targetAngle{90, 0};          // degrees off forward at most; current: the last angle
    bool useObscured = true;                   // needs a clear line of sight
    engine::Ref<zkVWRocketLauncher> rocketLauncher;
    bool debugMode = false;
    bool isAvailable = false;
    bool isOnAction = false;  // the player is targeted
    engine::Ref<engine::Transform> tr;
    float shootTimer = 0;            // s since the last shot
    engine::Ref<zkTarget> myTarget;  // the turret's own aim point, among its children

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    virtual bool IsOnAction() const { return isOnAction; }
    virtual void SetIsOnAction(bool value) {
        if (value != isOnAction) isOnAction = value;
    }

    // The health controller's start, then the launcher's hookup; without a launcher or a lock-on
    // target manager the turret stays unavailable.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The health controller's recovery, then the shot once a shoot frequency has passed with the
    // player targeted.
    void Update() override;
    // Measures the player (distance, angle, line of sight) and says whether the turret targets it.
    bool FindTarget();

private:
    void HookUpLauncher();
};

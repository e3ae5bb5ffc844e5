#pragma once
// A gun-carrying body (the robot and dinosaur suits): plays its walk and idle by the stick, the guns'
// shooting clips and muzzle effects, and fires both guns while "Shoot" is held, or, on a body with a
// launcher, launches it once per press. Walking itself is the body's third-person movement under the suit.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Animator;
class SceneObject;
}  // namespace engine
class PalomirJoystick;
class WeaponController;

class RobotController : public engine::Behaviour {
    ENGINE_COMPONENT(RobotController)
public:
    engine::Ref<engine::SceneObject> robot;              // the body's model
    engine::Ref<engine::Animation> robotAnimation;       // "Walk" and "Idle"
    engine::Ref<engine::Animator> robotAnimatior;        // "isWalking"
    std::vector<engine::Ref<engine::SceneObject>> guns;  // each with a shooter weapon; the first two fire
    std::vector<engine::Ref<engine::Animation>> gunAnimations;  // one per gun, "Shoot"
    engine::Ref<PalomirJoystick> joystick;
    std::vector<engine::Ref<engine::SceneObject>> shootingParticleSystems;  // muzzle effects
    bool isShooting = false;  // "Shoot" is held
    engine::Ref<WeaponController> weapon;  // when set, a press launches it in place of the guns

    void Start() override;
    void Update() override;

private:
    void Animate(bool moving);
    void FireBothGuns();
    void ShowMuzzles(bool shown);
};

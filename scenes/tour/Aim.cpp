#include "scenes/tour/Aim.h"

#include <cmath>
#include <vector>

#include "abilities/core/zkThirdPersonInput.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/health/vHealthController.h"

namespace scenes {

namespace {

// Degrees from the vertical axis (yaw) and below the level (pitch) of `direction`.
float YawOf(const engine::Vector3& d) { return std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg; }
float PitchOf(const engine::Vector3& d) {
    return -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
}

// Where the camera should look for a shot of the hero's gun to meet `target`.
engine::Vector3 AimPointFor(const engine::SceneObject& hero, const engine::Vector3& target) {
    const auto* shooter = hero.GetComponent<vShooterManager>();
    const vShooterWeapon* weapon = shooter ? shooter->CurrentWeapon() : nullptr;
    if (!weapon) return target;
    const engine::Vector3 muzzle = weapon->Muzzle().position();
    return muzzle + (target - muzzle).normalized() * weapon->range;
}

// The first active object of that name that is not dead (a target shot dead may stand a while).
const engine::SceneObject* Target(engine::World& world, std::string_view name) {
    std::vector<vHealthController*> healths;
    world.FindObjectsOfType(healths);
    for (const vHealthController* health : healths)
        if (!health->isDead && health->gameObject().name() == name) return &health->gameObject();
    return world.Find(name);
}

}  // namespace

bool AimAt(engine::World& world, std::string_view object) {
    const engine::SceneObject* target = Target(world, object);
    engine::SceneObject* hero = world.FindWithTag("Player");
    const auto* input = hero ? hero->GetComponent<zkThirdPersonInput>() : nullptr;
    vThirdPersonCamera* camera = input ? input->tpCamera.get() : nullptr;
    if (!target || !camera) {
        engine::Log::Warning("Aim at \"{}\": {}; the camera stays.", object,
                             target ? "there is no hero with a camera" : "there is no such object");
        return false;
    }
    const engine::Transform& view = camera->transform();
    const engine::Vector3 look = AimPointFor(*hero, target->transform().position()) - view.position();
    // The angles the camera turns to, less its own offsets.
    const engine::Vector3& offset = camera->currentState.rotationOffSet;
    camera->mouseX = YawOf(look) - camera->offsetMouse.x - offset.y;
    camera->mouseY = PitchOf(look) - camera->offsetMouse.y - offset.x;
    return true;
}

}  // namespace scenes

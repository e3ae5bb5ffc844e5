/*
 * Takes the AI's weapons from its hand bones and keeps its own tag among the ignored ones.
 */
#include "abilities/core/zkAIShooterManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "kits/third_person/combat/vShooterWeapon.h"

namespace {

vShooterWeapon* WeaponIn(engine::Animator& animator, engine::HumanBodyBones hand) {
    engine::Transform* bone = animator.GetBoneTransform(hand);
    // A rig without that hand bone yields no weapon.
    return bone ? bone->gameObject().GetComponentInChildren<vShooterWeapon>(true) : nullptr;
}

}  // namespace

void zkAIShooterManager::Init() {
    engine::SceneObject& self = gameObject();
    if (engine::Animator* animator = self.GetComponent<engine::Animator>()) {
        // Both fields are overwritten, so a weapon assigned earlier is dropped when the hand holds
        // none.
        rWeapon = WeaponIn(*animator, engine::HumanBodyBones::RightHand);
        lWeapon = WeaponIn(*animator, engine::HumanBodyBones::LeftHand);
    }
    // Looking the tag up first keeps a repeated Init from adding it twice.
    if (std::find(ignoreTags.begin(), ignoreTags.end(), self.tag()) == ignoreTags.end())
        ignoreTags.push_back(self.tag());
}

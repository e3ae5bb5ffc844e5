#include "vehicles/motorcycle/zkMotorcycleRiderMelee.h"

#include "abilities/core/zkMeleeCombatInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"
#include "kits/third_person/combat/vMeleeCombatAnimator.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vMeleeWeapon.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"

using State = zkMotorcycleRider::MotorcycleRidingState;

namespace {

bool Shown(const engine::Ref<vMeleeWeapon>& weapon) { return weapon && weapon->gameObject().activeInHierarchy(); }

}  // namespace

engine::Routine zkMotorcycleRiderMelee::StartRider() {
    co_await zkMotorcycleRiderBasic::StartRider();
    if (!IsAvailable()) co_return;
    meleeCombatInput = dynamic_cast<zkMeleeCombatInput*>(tpInput.get());
    meleeManager = gameObject().GetComponent<vMeleeManager>();
    drawHideMeleeWeapons = gameObject().GetComponent<vDrawHideMeleeWeapons>();
}

bool zkMotorcycleRiderMelee::HasLeftHandWeapon() const { return meleeManager && Shown(meleeManager->leftWeapon); }

bool zkMotorcycleRiderMelee::HasRightHandWeapon() const { return meleeManager && Shown(meleeManager->rightWeapon); }

bool zkMotorcycleRiderMelee::InAttack() const {
    const engine::Animator* animator = HeroAnimator();
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsTag(vMeleeCombatAnimator::kAttackTag);
}

void zkMotorcycleRiderMelee::PlaceLimbs(bool freeLeftHand) {
    if (!IsAvailable() || !isOnAction || RiderState() != State::Riding || !vcBikeInput || !vcBikeInput->vc) return;
    engine::Animator* animator = HeroAnimator();
    if (!animator) return;
    const zkMotorcycle& bike = *vcBikeInput->vc;
    const bool leftOnGrip = bike.ikLeftHand && !freeLeftHand;
    const bool rightOnGrip = bike.ikRightHand && !HasRightHandWeapon();
    PlaceLimb(*animator, engine::AvatarIKGoal::LeftHand, bike.ikLeftHand.get(), leftOnGrip ? 1.0f : 0.0f);
    PlaceLimb(*animator, engine::AvatarIKGoal::RightHand, bike.ikRightHand.get(), rightOnGrip ? 1.0f : 0.0f);
    // Feet on the pegs with the throttle open or through an attack; otherwise the animation's own pose.
    const float feet = inputSmooth.z >= 0.1f || InAttack() ? 1.0f : 0.0f;
    if (bike.ikLeftFoot) PlaceLimb(*animator, engine::AvatarIKGoal::LeftFoot, bike.ikLeftFoot.get(), feet);
    if (bike.ikRightFoot) PlaceLimb(*animator, engine::AvatarIKGoal::RightFoot, bike.ikRightFoot.get(), feet);
}

void zkMotorcycleRiderMelee::OnIK(int /*layerIndex*/) { PlaceLimbs(HasLeftHandWeapon()); }

void zkMotorcycleRiderMelee::EnterActionState() {
    const bool seated = isOnAction;
    zkMotorcycleRiderBasic::EnterActionState();
    if (vMeleeManager* manager = meleeManager.get(); manager && !seated) {
        oldHitRecoilLayer = manager->hitProperties.hitRecoilLayer;
        manager->hitProperties.hitRecoilLayer = 0;
    }
}

void zkMotorcycleRiderMelee::ExitActionState(bool byRagdoll) {
    // Only a rider that was seated saved the mask: leaving twice must not clear it.
    const bool seated = isOnAction;
    zkMotorcycleRiderBasic::ExitActionState(byRagdoll);
    if (vMeleeManager* manager = meleeManager.get(); manager && seated)
        manager->hitProperties.hitRecoilLayer = oldHitRecoilLayer;
}

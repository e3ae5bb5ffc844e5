/*
 * Wraps the base climb with rules for starting from other abilities and for sharing the hero with
 * a grappling rope. An animator bool is the record of whether a climb is on: EnterClimb raises it,
 * ExitClimb lowers it, and the rope checks read it. While the rope is active during a climb,
 * Update and OnIK leave out the base and keep the climber still. Character switches are taken and
 * returned through the controller's hold.
 */
#include "abilities/core/zkFreeClimb.h"

#include "abilities/core/ChainedActions.h"
#include "engine/animation/Animator.h"
#include "kits/third_person/character/vAnimatorParameters.h"

namespace {

constexpr float kRopeTakeOverDrop = 1.8f;

// The abilities a climb may start from, and ends in this order.
constexpr ChainRule<zkFreeClimb> kChainedActions[] = {
    {ChainedAbilities::GrapplingHook, &zkFreeClimb::allowFromGrapplingHook},
    {ChainedAbilities::GrapplingRope, &zkFreeClimb::allowFromGrapplingRope},
    {ChainedAbilities::SoftFlying, &zkFreeClimb::allowFromSoftFlying},
    {ChainedAbilities::Swimming, &zkFreeClimb::allowFromSwimming},
};

}  // namespace

bool zkFreeClimb::IsFreeClimb() const {
    const engine::Animator* animator = tpInput ? tpInput->animator() : nullptr;
    // A missing or uninitialised animator reads as not climbing.
    return animator && animator->isInitialized() && animator->GetBool(isFreeClimbHash);
}

void zkFreeClimb::SetIsFreeClimb(bool value) {
    engine::Animator* animator = tpInput ? tpInput->animator() : nullptr;
    if (animator && animator->isInitialized()) animator->SetBool(isFreeClimbHash, value);
}

bool zkFreeClimb::RopeHoldsClimb() const {
    const zkThirdPersonController* motor = Controller();
    return motor && motor->IsGrapplingRopeOnAction() && IsFreeClimb();
}

void zkFreeClimb::Update() {
    if (!RopeHoldsClimb()) {
        Base::Update();
        return;
    }
    // The rope moves the hero now, so the stored input and the animator's two input floats are
    // zeroed to keep old values from playing on.
    input = engine::Vector2::zero;
    // Needs no null check: RopeHoldsClimb is true only if IsFreeClimb found an initialised
    // animator.
    engine::Animator* animator = tpInput->animator();
    animator->SetFloat(vAnimatorParameters::Hash(vAnimatorParameters::InputHorizontal), 0.0f);
    animator->SetFloat(vAnimatorParameters::Hash(vAnimatorParameters::InputVertical), 0.0f);
}

void zkFreeClimb::OnIK(int layerIndex) {
    engine::Animator* animator = tpInput ? tpInput->animator() : nullptr;
    if (animator && RopeHoldsClimb()) {
        animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f);
        animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, ikLeftHandPosition);
        return;
    }
    Base::OnIK(layerIndex);
    // Remembered on each pass without the rope, so that once the rope takes over the left hand
    // stays pinned where the climb last had it.
    if (animator) ikLeftHandPosition = animator->GetIKPosition(engine::AvatarIKGoal::LeftHand);
}

bool zkFreeClimb::FreeClimbStartCondition() const {
    const zkThirdPersonController* motor = Controller();
    return motor && MayStartFrom(*this, *motor, kChainedActions);
}

void zkFreeClimb::CheckChainedAction() {
    if (zkThirdPersonController* motor = Controller()) EndChained(*this, *motor, kChainedActions);
}

void zkFreeClimb::EnterClimb() {
    // Refused before anything changes, so a failed start leaves the bool and the other abilities
    // alone.
    if (!FreeClimbStartCondition()) return;
    // Raised before the chained ability is ended, so whatever that ending triggers already sees a
    // climb; the base climb starts last.
    SetIsFreeClimb(true);
    CheckChainedAction();
    Base::EnterClimb();
}

void zkFreeClimb::ExitClimb() { ExitClimb(false); }

void zkFreeClimb::ExitClimb(bool /*exitOnGround*/) {
    // With neither a drag nor a climb on there is nothing to end. A drag alone is enough to go on,
    // as it can exist before the bool is raised.
    if (!dragInfo.inDrag && !IsFreeClimb()) return;
    Base::ExitClimb();
    // Lowered after the base exit, which therefore still runs with the climb marked as on.
    SetIsFreeClimb(false);
    const zkThirdPersonController* motor = Controller();
    // Applies just when an allowed rope is active at the exit: an oldInput.y of 10 becomes 8.2.
    if (motor && motor->IsGrapplingRopeOnAction() && allowFromGrapplingRope) oldInput.y -= kRopeTakeOverDrop;
}

void zkFreeClimb::TakeCharacter(zkThirdPersonController& controller) {
    HeroHold& hold = controller.hold;
    // Acquired before any switch is set, with a callback that ends this climb when the hold is to
    // pass to another. The callback receives a plain Component, hence the cast back.
    hold.Acquire(
        *this, [](engine::Component& climb) { static_cast<zkFreeClimb&>(climb).Interrupt(); },
        RunsBeside<zkFreeClimb, kChainedActions>);
    for (HeroSwitch held : {HeroSwitch::LockMovement, HeroSwitch::LockRotation, HeroSwitch::DisableAnimations,
                            HeroSwitch::DisableCheckGround, HeroSwitch::LockBasicInput})
        hold.Set(*this, held, true);
    // Kept out of the loop because this switch is turned off while the others are turned on.
    hold.Set(*this, HeroSwitch::UseGravity, false);
}

// Releases under the same owner that TakeCharacter used, so the two must keep passing this
// ability.
void zkFreeClimb::GiveCharacterBack(zkThirdPersonController& controller) { controller.hold.Release(*this); }

void zkFreeClimb::Interrupt() { ExitClimb(false); }

/*
 * Adds a ground condition to ladder entry, takes the hero through the controller's hold, and lines
 * a moving match target up with the hero's height. The input check comes first and hands over to
 * the base class, whose entry sets the state that the match target step reads. Taking and giving
 * back the hero both go through the same hold, with this component as the owner.
 */
#include "abilities/core/zkLadderAction.h"

#include <typeinfo>

#include "abilities/core/zkTriggerLadderAction.h"
#include "engine/core/Transform.h"

void zkLadderAction::EnterLadderInput() {
    const zkThirdPersonController* controller = Controller();
    // With no controller the ground limit is skipped and the base class decides alone.
    if (useOnlyOnGrounded && controller &&
        !(controller->isGrounded && !controller->isJumping && !controller->isRolling))
        return;
    Base::EnterLadderInput();
}

void zkLadderAction::TakeCharacter(zkThirdPersonController& controller, zkThirdPersonInput& /*input*/) {
    HeroHold& hold = controller.hold;
    // The callback receives a plain Component; the cast back is valid because this component is
    // the owner passed in the same call.
    hold.Acquire(*this, [](engine::Component& ladder) { static_cast<zkLadderAction&>(ladder).ExitLadder(); });
    for (HeroSwitch held : {HeroSwitch::LockBasicInput, HeroSwitch::LockMovement, HeroSwitch::LockRotation,
                            HeroSwitch::DisableCheckGround, HeroSwitch::IsKinematic})
        hold.Set(*this, held, true);
}

void zkLadderAction::GiveCharacterBack() {
    if (zkThirdPersonController* controller = Controller()) controller->hold.Release(*this);
}

void zkLadderAction::TriggerEnterLadder() {
    Base::TriggerEnterLadder();
    vTriggerLadderAction* ladder = ladderAction.get();
    // The exact type comparison makes the static_cast below valid, and it also leaves out classes
    // derived from zkTriggerLadderAction.
    if (!ladder || !enterLadderStarted || typeid(*ladder) != typeid(zkTriggerLadderAction)) return;
    const auto& trigger = static_cast<const zkTriggerLadderAction&>(*ladder);
    engine::Transform* match = trigger.enterMatchTarget.get();
    // Without a match target of its own the trigger's transform stands in, and it must not move.
    if (trigger.isStaticEnterMatchTarget || !match) return;
    const engine::Vector3 at = match->position();
    // Only the height changes: a hero at height 2 with an offset of 0.5 puts the target at 2.5.
    match->SetPosition({at.x, transform().position().y + trigger.enterMatchTargetYOffset, at.z});
}

// The hero's power buttons, their charges and the ability and attack panels. A power button uses its
// power through the hero's power controller while a charge is left; with none it opens the recharge
// offer, whose accept button runs the grant dispatcher with grant code 6.
#include <fmt/format.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "engine/scenes/Scenes.h"
#include "hero/hub/HubShow.h"
#include "hero/hub/PowerCharges.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

namespace {

using Hub = HeroPlayerSkinsHandler;

constexpr int kRechargeGrant = 6;  // the grant dispatcher refills every charge
constexpr int kUnlockGrant = 5;    // the grant dispatcher opens the selected power

// The power controller's operation each power button calls; null for a power whose operation the
// controller does not have yet.
using PowerOperation = void (SuperHero_CharacterController::*)();
// The index is the power number that UsePower also looks up in hub::kCharges, so both tables must
// keep one order. Entries missing at the end would be null pointers, which UsePower reports in the
// log instead of calling.
constexpr PowerOperation kPowerOperations[hub::kPowers] = {
    &SuperHero_CharacterController::ApplyForwardForceToNearbyVehiclesButton,
    &SuperHero_CharacterController::ForceAppliedUpwardDirectionButton,
    &SuperHero_CharacterController::ApplyForForceToNearbyVehiclesButton,
    &SuperHero_CharacterController::PickUpStone,
    &SuperHero_CharacterController::PicVehicleFollow,
    &SuperHero_CharacterController::PunchBoolFollow,
};

void DesignEvent(const std::string& name) {
    if (KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get()) analytics->Analytics_DesignEvent(name);
}

// Empty slots are skipped, so a callback gets the object but not its power number.
template <class Each>
void ForEachPowerButton(const Hub& hub, Each each) {
    for (const Hub::ObjectRef& button : hub._AbilitiesButon.AbilititesButtons)
        if (button) each(*button);
}

void SetButtonsInteractable(const Hub& hub, bool interactable) {
    ForEachPowerButton(hub, [&](engine::SceneObject& object) {
        if (auto* button = object.GetComponent<engine::Button>()) button->SetInteractable(interactable);
    });
}

void SetButtonAnimators(const Hub& hub, bool on) {
    ForEachPowerButton(hub, [&](engine::SceneObject& object) {
        if (auto* animator = object.GetComponent<engine::Animator>()) animator->SetEnabled(on);
    });
}

}  // namespace

// Restart schedules WaitRestart by its text name, so the spelling there and the one here must
// match.
void HeroPlayerSkinsHandler::BindPowerMethods(engine::MethodBinder& bind) {
    bind("EnableAbilityAnimator", &Hub::EnableAbilityAnimator);
    bind("DisableAbilityAnimator", &Hub::DisableAbilityAnimator);
    bind("WaitRestart", &Hub::WaitRestart);
}

// The number indexes both tables without a check, so callers must pass 0 to hub::kPowers - 1; the
// button methods below pass 0 to 5. Using a power lowers no count here: SpendCharge does that.
// With a count of 1 the operation runs; with 0 the recharge offer opens and the hero's controller
// is not called.
void HeroPlayerSkinsHandler::UsePower(int power) {
    const hub::Charge& charge = hub::kCharges[power];
    if (this->*charge.count <= 0) {
        // RewardCount holds one grant code at a time, and AbiltitesScroller writes the unlock code
        // to the same field, so whichever ran last leaves its code there.
        RewardCount = kRechargeGrant;
        AbiltitesRecount = power;
        hub::SetShown(AbilitiesRecountPannel, true);
        // AbilityCounter is also the picker's choice in AbiltitesScroller, so opening the offer
        // moves that choice to the pressed power.
        AbilityCounter = power;
        if (engine::Image* image = AbiltiesRecountImage.get();
            image && static_cast<std::size_t>(power) < AbiltiesSprite.size())
            image->SetSprite(AbiltiesSprite[static_cast<std::size_t>(power)]);
    } else if (SuperHero_CharacterController* powers = _SuperHeroController.get()) {
        // The parentheses around powers->*operation in the call are required, because a call binds
        // tighter than ->*.
        if (const PowerOperation operation = kPowerOperations[power])
            (powers->*operation)();
        else
            engine::Log::Warning("HeroPlayerSkinsHandler: the power {} (\"{}\") cannot be used yet; nothing happens.",
                                 power, charge.key);
    } else {
        engine::Log::Warning("HeroPlayerSkinsHandler: no power controller on the active body; the power {} is not "
                             "used.",
                             power);
    }
    // The pressed power's index, on both paths.
    DesignEvent(fmt::format("AbilititesButton{}", power));
}

// The literal in each of these six must match that power's place in kPowerOperations; power 2
// reaches the third entry, ApplyForForceToNearbyVehiclesButton.
void HeroPlayerSkinsHandler::ApplyForwardForceToNearbyVehiclesButton() { UsePower(0); }
void HeroPlayerSkinsHandler::ForceAppliedUpwardDirectionButton() { UsePower(1); }
void HeroPlayerSkinsHandler::ApplyForForceToNearbyVehiclesButton() { UsePower(2); }
void HeroPlayerSkinsHandler::PickUpStone() { UsePower(3); }
void HeroPlayerSkinsHandler::PicVehicleFollow() { UsePower(4); }
void HeroPlayerSkinsHandler::PunchBoolFollow() { UsePower(5); }

// This method and the three after it forward to the hero's controller without looking at charges,
// and do nothing while there is no controller.
void HeroPlayerSkinsHandler::CancelPunchVehicle() {
    if (SuperHero_CharacterController* powers = _SuperHeroController.get()) powers->CancelPunchVehicle();
}

void HeroPlayerSkinsHandler::StartSprint() {
    if (SuperHero_CharacterController* powers = _SuperHeroController.get()) powers->StartSprint();
}

void HeroPlayerSkinsHandler::StopSprint() {
    if (SuperHero_CharacterController* powers = _SuperHeroController.get()) powers->StopSprint();
}

void HeroPlayerSkinsHandler::ChekMovmentDelay() {
    if (SuperHero_CharacterController* powers = _SuperHeroController.get()) powers->ChekMovmentDelay();
}

// The number is checked before it is used as an index. A count of 3 becomes 2, is stored under the
// charge's key and shown as "2"; a count of 0 stays 0 but is still stored and shown, so the field,
// the preference and the label agree.
void HeroPlayerSkinsHandler::SpendCharge(int power) {
    if (power < 0 || power >= hub::kPowers) {
        engine::Log::Warning("HeroPlayerSkinsHandler: there is no power {}; no charge is spent.", power);
        return;
    }
    const hub::Charge& charge = hub::kCharges[power];
    // A reference, so the decrement changes the hub's own counter, the one UsePower tests.
    int& count = this->*charge.count;
    if (count > 0) --count;
    engine::Preferences::SetInt(charge.key, count);
    if (engine::Text* text = (this->*charge.text).get()) text->SetText(std::to_string(count));
}

void HeroPlayerSkinsHandler::AbilityPannelOpen() {
    hub::SetShown(PlayerAbilitiesPannel, true);
    hub::SetShown(PlayerAttackPannel, false);
    hub::SetShown(PlayerAbilititesButton, false);
    // The list's size fixes how many prices are read: three entries load AbilityPrice0 to
    // AbilityPrice2. Each opening reads them again, so a price stored in between is picked up.
    std::vector<int>& prices = _AbilitiesButon.AbilititesPrice;
    for (std::size_t i = 0; i < prices.size(); ++i)
        prices[i] = engine::Preferences::GetInt(fmt::format("AbilityPrice{}", i));
}

void HeroPlayerSkinsHandler::AbilityPannelClose() {
    hub::SetShown(PlayerAbilitiesPannel, false);
    hub::SetShown(PlayerAttackPannel, false);
    hub::SetShown(PlayerAbilititesButton, true);
}

void HeroPlayerSkinsHandler::AttackPannelOpen() {
    hub::SetShown(PlayerAttackPannel, true);
    hub::SetShown(PlayerAbilitiesPannel, false);
}

void HeroPlayerSkinsHandler::AttackPannelClose() {
    hub::SetShown(PlayerAbilitiesPannel, false);
    hub::SetShown(PlayerAttackPannel, false);
    hub::SetShown(PlayerAttackButton, true);
}

// Hides the whole list before the range test, so a bad index leaves no button shown and logs a
// warning; index 6 in a list of 6 does that.
void HeroPlayerSkinsHandler::ShowOnly(const Objects& buttons, int shown) {
    for (const ObjectRef& button : buttons) hub::SetShown(button, false);
    if (shown >= 0 && static_cast<std::size_t>(shown) < buttons.size())
        hub::SetShown(buttons[static_cast<std::size_t>(shown)], true);
    else
        engine::Log::Warning("HeroPlayerSkinsHandler: there is no button {} of {} to show.", shown, buttons.size());
}

// The index is stored first because ShowOnly and the event read it back from AbilityCounter. An
// index without a sprite leaves the picture as it was; ShowOnly checks the index against the
// button list separately.
void HeroPlayerSkinsHandler::AbiltitesScroller(int Index) {
    AbilityCounter = Index;
    RewardCount = kUnlockGrant;
    if (engine::Image* image = AbiltiesImage.get(); image && Index >= 0 && static_cast<std::size_t>(Index) < AbiltiesSprite.size())
        image->SetSprite(AbiltiesSprite[static_cast<std::size_t>(Index)]);
    DropWhatIsHeld();
    ShowOnly(_AbilitiesButon.AbilititesButtons, AbilityCounter);
    AbilityPannelClose();
    if (SuperHero_CharacterController* powers = _SuperHeroController.get()) powers->StopDelayStonePick();
    DesignEvent(fmt::format("Abilitites{}", AbilityCounter));
}

void HeroPlayerSkinsHandler::AttacksScroller(int Index) {
    DropWhatIsHeld();
    AttackCounter = Index;
    ShowOnly(_AttacksButon.AbilititesButtons, AttackCounter);
    AttackPannelClose();
}

// Opens no panel itself: it drops what the hero holds and hides the power buttons, and
// DisableGamePlayButtons reuses it for that.
void HeroPlayerSkinsHandler::EnableWeaponsPannel() {
    DropWhatIsHeld();
    for (const ObjectRef& button : _AbilitiesButon.AbilititesButtons) hub::SetShown(button, false);
}

void HeroPlayerSkinsHandler::DisableGamePlayButtons() { EnableWeaponsPannel(); }

void HeroPlayerSkinsHandler::DisableAbilityIntraction() { SetButtonsInteractable(*this, false); }
void HeroPlayerSkinsHandler::EnableAbilityIntracton() { SetButtonsInteractable(*this, true); }
void HeroPlayerSkinsHandler::DisableAbilityAnimator() { SetButtonAnimators(*this, false); }
void HeroPlayerSkinsHandler::EnableAbilityAnimator() { SetButtonAnimators(*this, true); }

void HeroPlayerSkinsHandler::Restart() {
    hub::SetShown(LoadingPannel, true);
    // The load waits 2 s behind the loading panel; WaitRestart then does the actual scene change.
    Invoke("WaitRestart", 2);
    DesignEvent("Restart");
}

void HeroPlayerSkinsHandler::WaitRestart() {
    PauseMediumBanner = false;
    engine::Scenes::LoadScene(hub::kGameScene);
}
